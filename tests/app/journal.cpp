#include "app/journal.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "shared/player/player.h"

namespace morvane {

std::string_view NameOf(Transfer transfer) {
  static constexpr std::string_view kNames[] = {"trade",    "list",     "buy",     "take back", "collect", "store",
                                                "withdraw", "merchant", "enchant", "craft",     "loot"};
  return kNames[static_cast<size_t>(transfer)];
}

bool IsStoredAtOnce(Transfer transfer) { return transfer <= Transfer::Collect; }

bool FollowsOwnRules(Transfer transfer) { return transfer >= Transfer::Merchant; }

bool CanChange(Transfer transfer, const Counts& change) {
  const auto coins = change.find("coins");
  const int64_t paid = coins == change.end() ? 0 : coins->second;
  const auto items = [&](auto sign) {
    return std::ranges::all_of(change, [&](const auto& each) { return each.first == "coins" || sign(each.second); });
  };
  const bool hasItems = change.size() > (paid != 0 ? 1U : 0U);
  const auto positive = [](int64_t count) { return count > 0; };
  switch (transfer) {
    case Transfer::List: return paid == 0 && hasItems && items([](int64_t count) { return count < 0; });
    case Transfer::TakeBack: return paid == 0 && hasItems && items(positive);
    case Transfer::Buy: return paid < 0 && hasItems && items(positive);
    case Transfer::Collect: return paid > 0 && !hasItems;
    // Within one account.
    case Transfer::Store:
    case Transfer::Withdraw: return change.empty();
    default: return true;
  }
}

std::string Journal::Story() const {
  std::string story;
  for (const Entry& entry : _entries) {
    story += fmt::format("{}: {}\n", entry.cause ? NameOf(*entry.cause) : "-", entry.change);
  }
  return story;
}

void Journal::Begin(const Player& self) {
  *this = {};
  _entries.push_back({Holdings::Shown(self), {}});
}

void Journal::Note(const Player& self, std::optional<Transfer> cause) {
  if (!HasBegun()) return Begin(self);
  Holdings now = Holdings::Shown(self);
  const Entry& last = _entries.back();
  if (now == last.holdings) return;

  Counts change = now.Count();
  Add(change, last.holdings.Count(), -1);
  Counts made = last.made;
  if (!cause) {
    _unexplained.push_back(fmt::format("{}", change));
  } else {
    // A hunter's potions run out too; only a gain is loot.
    const bool gained = std::ranges::any_of(change, [](const auto& each) { return each.second > 0; });
    if (*cause != Transfer::Loot || gained) _done.insert(*cause);
    if (FollowsOwnRules(*cause)) Add(made, change);
  }
  _entries.push_back({std::move(now), std::move(made), cause, change});
  if (cause && IsStoredAtOnce(*cause)) _lastStoredAtOnce = _entries.size() - 1;
}

}  // namespace morvane
