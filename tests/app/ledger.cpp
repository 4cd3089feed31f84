#include "app/ledger.h"

#include <fmt/core.h>

#include "platform/store/bson_codec.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/sqlite_store.h"

namespace morvane {

std::shared_ptr<DocumentStore> SnapshotOf(const std::filesystem::path& file) {
  SqliteConnection sql(file);
  sql.Script("PRAGMA busy_timeout = 60000");
  if (auto check = sql.Query("PRAGMA integrity_check"); check.Next() && check.Bytes(0) != "ok") {
    throw StoreError(check.Bytes(0));
  }
  std::vector<StoreWrite> inserts;
  for (auto rows = sql.Query("SELECT collection, bson FROM documents"); rows.Next();) {
    inserts.push_back(StoreWrite::Insert(rows.Bytes(0), DecodeBson(rows.Bytes(1))));
  }
  const auto copy = OpenMemoryStore();
  copy->WriteAll(inserts);
  return copy;
}

Ledger::Ledger(const std::shared_ptr<DocumentStore>& store)
    : accounts(DocumentQuery<Account>(store).ToList()),
      characters(DocumentQuery<Character>(store).ToList()),
      storages(DocumentQuery<AccountStorage>(store).ToList()),
      listings(DocumentQuery<MarketItem>(store).ToList()),
      proceeds(DocumentQuery<MarketSellCoins>(store).ToList()) {
  const auto count = [&](const auto& rows) {
    for (const auto& row : rows) {
      totals[fmt::format("item {} +{}", std::optional<int>(row.ScriptedItemId).value(), row.ItemLevel)] += row.Amount;
    }
  };
  for (const Character& character : characters) {
    totals["coins"] += character.Gold;
    count(character.Inventory);
  }
  for (const AccountStorage& storage : storages) {
    totals["coins"] += storage.Coins;
    count(storage.AccountStorageItems);
  }
  for (const MarketSellCoins& waiting : proceeds) totals["coins"] += waiting.Amount;
  count(listings);
}

}  // namespace morvane
