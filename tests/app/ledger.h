// The audit of a database: reads every document, and counts the coins and items wherever they lie, each item by all
// that makes it what it is.
#pragma once

#include <map>
#include <set>

#include "database/repositories.h"

namespace morvane {

class Player;
struct GameItem;

// How many there are of "coins" and of each item identity; or, as a difference, how many came and went.
using Counts = std::map<std::string, int64_t>;

// "item <id> r<rarity> o<options> a<additional option> +<level> life <pet life>": what a copy has to keep.
std::string IdentityOf(const GameItem& item);
void Add(Counts& counts, const Counts& more, int64_t sign = 1);

// What one account's character holds, as it is stored or as its own client is shown it.
struct Holdings {
  // "<identity> x<amount>", in order.
  std::vector<std::string> inventory, storage;
  // By slot, of those that hold an item.
  std::map<int, std::string> equipment;
  uint64_t coins = 0, storageCoins = 0;

  static Holdings Stored(const Character& character, const AccountStorage& storage);
  static Holdings Shown(const Player& player);
  Counts Count() const;
  bool operator==(const Holdings&) const = default;
};

// A copy, as of one instant, of an embedded database that a server may be writing to. Throws when the file is damaged.
std::shared_ptr<DocumentStore> SnapshotOf(const std::filesystem::path& file);

struct Ledger {
  // Throws StoreError for a document that does not read.
  explicit Ledger(const std::shared_ptr<DocumentStore>& store);

  // Of the character of this name.
  Holdings HoldingsOf(std::string_view name) const;

  std::vector<Account> accounts;
  std::vector<Character> characters;
  std::vector<AccountStorage> storages;
  std::vector<MarketItem> listings;
  std::vector<MarketSellCoins> proceeds;
  Counts totals;
};

}  // namespace morvane
