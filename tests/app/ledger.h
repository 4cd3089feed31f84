// The audit of a database: reads every document, and adds up the coins and items wherever they lie.
#pragma once

#include <map>
#include <set>

#include "database/repositories.h"

namespace morvane {

// A copy, as of one instant, of an embedded database that a server may be writing to. Throws when the file is damaged.
std::shared_ptr<DocumentStore> SnapshotOf(const std::filesystem::path& file);

struct Ledger {
  // Throws StoreError for a document that does not read.
  explicit Ledger(const std::shared_ptr<DocumentStore>& store);

  std::vector<Account> accounts;
  std::vector<Character> characters;
  std::vector<AccountStorage> storages;
  std::vector<MarketItem> listings;
  std::vector<MarketSellCoins> proceeds;
  // How many there are of "coins" and of each "item <id> +<level>".
  std::map<std::string, uint64_t> totals;
};

}  // namespace morvane
