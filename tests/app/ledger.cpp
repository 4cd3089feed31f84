#include "app/ledger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "database/mappers/game_market_item_mapper.h"
#include "database/mappers/stored_item_mapper.h"
#include "platform/store/bson_codec.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/sqlite_store.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

std::string Entry(const GameItem& item) { return fmt::format("{} x{}", IdentityOf(item), item.amount); }

template <class Row>
std::vector<std::string> Entries(const std::vector<Row>& rows) {
  return Select(rows, [](const Row& row) { return Entry(StoredItemMapper::ToItem(row)); });
}

void CountItem(Counts& counts, const GameItem& item, int64_t amount) {
  if (amount != 0) Add(counts, {{IdentityOf(item), amount}});
}

// Undoes Entry().
void CountEntry(Counts& counts, std::string_view entry) {
  const size_t times = entry.rfind(" x");
  Add(counts, {{std::string(entry.substr(0, times)), std::stoll(std::string(entry.substr(times + 2)))}});
}

}  // namespace

std::string IdentityOf(const GameItem& item) {
  return fmt::format("item {} r{} o{} a{} +{} life {}", item.scriptedItemId, item.rarity,
                     fmt::join(item.equipmentOptions, ","), item.additionalOption, item.itemLevel, item.petLife);
}

void Add(Counts& counts, const Counts& more, int64_t sign) {
  for (const auto& [what, count] : more) {
    if ((counts[what] += sign * count) == 0) counts.erase(what);
  }
}

Holdings Holdings::Stored(const Character& character, const AccountStorage& storage) {
  Holdings holdings{.inventory = Entries(character.Inventory),
                    .storage = Entries(storage.AccountStorageItems),
                    .coins = character.Gold,
                    .storageCoins = storage.Coins};
  for (const CharacterEquipment& slot : character.Equipment) {
    if (slot.HoldsItem())
      holdings.equipment[slot.CharacterEquipmentType.Id] = IdentityOf(StoredItemMapper::ToItem(slot));
  }
  return holdings;
}

Holdings Holdings::Shown(const Player& player) {
  Holdings holdings{.inventory = Select(player.Inventory(), Entry),
                    .storage = Select(player.Storage(), Entry),
                    .coins = player.Coins(),
                    .storageCoins = player.StorageCoins()};
  for (const auto& [slot, item] : player.Equipment()) {
    if (item.scriptedItemId > 0) holdings.equipment[slot] = IdentityOf(item);
  }
  return holdings;
}

Counts Holdings::Count() const {
  Counts counts;
  for (const auto& entry : inventory) CountEntry(counts, entry);
  for (const auto& entry : storage) CountEntry(counts, entry);
  for (const auto& [slot, identity] : equipment) Add(counts, {{identity, 1}});
  Add(counts, {{"coins", static_cast<int64_t>(coins + storageCoins)}});
  return counts;
}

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
  for (const Character& character : characters) Add(totals, Holdings::Stored(character, {}).Count());
  for (const AccountStorage& storage : storages) Add(totals, Holdings::Stored({}, storage).Count());
  for (const MarketItem& listing : listings) {
    const GameItem item = GameMarketItemMapper::Map(listing).GameItem();
    CountItem(totals, item, item.amount);
  }
  for (const MarketSellCoins& waiting : proceeds) Add(totals, {{"coins", static_cast<int64_t>(waiting.Amount)}});
}

Holdings Ledger::HoldingsOf(std::string_view name) const {
  const Character& character = *std::ranges::find(characters, name, &Character::Name);
  const auto storage = std::ranges::find(storages, character.AccountId, &AccountStorage::AccountId);
  return Holdings::Stored(character, storage == storages.end() ? AccountStorage() : *storage);
}

}  // namespace morvane
