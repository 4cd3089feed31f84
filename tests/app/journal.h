// What a bot was shown of its own goods in one life, and which of the changes the game's own rules made, since those
// alone may make or destroy an item or a coin.
#pragma once

#include <optional>
#include <set>

#include "app/ledger.h"

namespace morvane {

enum class Transfer { Trade, List, Buy, TakeBack, Collect, Store, Withdraw, Merchant, Enchant, Craft, Loot };
inline constexpr int kTransfers = 11;

std::string_view NameOf(Transfer transfer);
// Stored before the player is shown it.
bool IsStoredAtOnce(Transfer transfer);
// Makes or destroys goods, and is stored with the character's next save.
bool FollowsOwnRules(Transfer transfer);

// Whether one such transfer can change what a player holds so.
bool CanChange(Transfer transfer, const Counts& change);

class Journal {
 public:
  struct Entry {
    Holdings holdings;
    // What the rules made and destroyed from the start of the life up to this entry.
    Counts made;
    std::optional<Transfer> cause;
    Counts change;
  };
  // Each entry's cause and change, for a message.
  std::string Story() const;

  // Each life begins with what its bot is shown on entering.
  void Begin(const Player& self);
  // Notes what the bot is shown now. `cause` is the transfer that it waits for, if any.
  void Note(const Player& self, std::optional<Transfer> cause);

  bool HasBegun() const { return !_entries.empty(); }
  const std::vector<Entry>& Entries() const { return _entries; }
  // The entry that followed the last transfer stored at once, or 0.
  size_t LastStoredAtOnce() const { return _lastStoredAtOnce; }
  // What the bot was shown as done in this life.
  const std::set<Transfer>& Done() const { return _done; }
  // Changes that no transfer of the bot's own explains.
  const std::vector<std::string>& Unexplained() const { return _unexplained; }

  // What the bot waits for now; also kept after the connection ends.
  std::optional<Transfer> awaited;

 private:
  std::vector<Entry> _entries;
  size_t _lastStoredAtOnce = 0;
  std::set<Transfer> _done;
  std::vector<std::string> _unexplained;
};

}  // namespace morvane
