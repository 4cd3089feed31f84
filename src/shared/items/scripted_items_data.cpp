/*
 * Builds the catalogue in its constructor and answers look-ups from it afterwards. The identifiers
 * are checked and the table is sized first, because Add indexes it without a bounds check; then
 * the definitions are loaded, each beside its flat record, and the missing rarities are added.
 * Look-ups by identifier go through Find, which uses the identifier and then the rarity as
 * positions.
 */
#include "shared/items/scripted_items_data.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "shared/items/item_definitions.h"
#include "shared/items/scripted_item_mapper.h"
#include "shared/model/collections.h"

namespace morvane {

const ScriptedItemsData& ScriptedItemsData::Instance() {
  static const ScriptedItemsData instance;
  return instance;
}

ScriptedItemsData::ScriptedItemsData() {
  const auto& identifiers = ItemIdentifiers::Identifiers();
  std::set<int32_t> distinct;
  for (const auto& [name, id] : identifiers) distinct.insert(id);
  // The set drops repeats, so 100 names with 98 distinct identifiers report a difference of 2.
  if (distinct.size() != identifiers.size()) {
    throw std::logic_error(
        fmt::format("ItemIdentifiers.Identifiers - several identifiers are the same. Difference: [{}]",
                    identifiers.size() - distinct.size()));
  }
  // The set is ordered, so its last element is the largest identifier: 3 and 7 give slots 0 to 7.
  // It needs at least one identifier.
  _variants.resize(*distinct.rbegin() + 1);
  LoadItems();
}

void ScriptedItemsData::LoadItems() {
  using namespace ItemDefinitions;
  for (const auto load : {GetMiscItems, GetEnchantingItems, GetPotions, GetJewelery, GetWeapons, GetArmors, GetPets,
                          GetWings, GetQuestItems}) {
    for (auto& definition : load()) {
      // Taken before the move; the object itself stays where it is, so the pointer remains good.
      // Only loaded definitions get into _items, not the copies made below.
      _items.push_back(definition.get());
      Add(std::move(definition));
    }
  }

  // The Magic and Rare variants are made here once, so that a look-up never copies.
  for (auto& variants : _variants) {
    if (variants.size() < 2) continue;
    for (const auto rarity : {RarityType::Magic, RarityType::Rare}) {
      // The first entry loaded is the model, so loaders must give the Normal definition before the
      // others.
      auto copy = variants.front().definition->GetCopy();
      copy->Rarity = rarity;
      Add(std::move(copy));
    }
    // Find uses the rarity identifier as an index, so the order has to match and no rarity may be
    // absent.
    std::ranges::sort(variants, {}, [](const Entry& entry) { return entry.definition->Rarity.value().Id; });
  }
}

void ScriptedItemsData::Add(std::unique_ptr<Item> definition) {
  auto& variants = _variants[definition->Id];
  // Made before the move, which leaves definition null.
  const auto record = ScriptedItemMapper::Map(*definition);
  variants.push_back({std::move(definition), record});
}

bool ScriptedItemsData::Contains(int32_t id) const {
  // A slot can be empty: an identifier that no loader defined counts as unknown.
  return id > 0 && id < std::ssize(_variants) && !_variants[id].empty();
}

const ScriptedItemsData::Entry& ScriptedItemsData::Find(int32_t id, uint8_t rarityId) const {
  if (!Contains(id)) throw std::out_of_range("NoMatch");
  const auto& variants = _variants[id];
  return variants.size() == 1 ? variants.front() : variants.at(RarityType::FromId(rarityId).Id);
}

const Item& ScriptedItemsData::GetNormalById(int32_t id) const { return Get(id, RarityType::Ids::Normal); }

const Item& ScriptedItemsData::GetByName(std::string_view name) const {
  return GetNormalById(ItemIdentifiers::Of(name));
}

const Item& ScriptedItemsData::Get(int32_t id, uint8_t rarityId) const { return *Find(id, rarityId).definition; }

const ScriptedItemDto& ScriptedItemsData::GetRecord(int32_t id, uint8_t rarityId) const {
  return Find(id, rarityId).record;
}

std::vector<const Item*> ScriptedItemsData::GetNormalEquipmentWithLimitedDropLevel(int32_t minLevel,
                                                                                   int32_t maxLevel) const {
  return GetEquipmentWithLimitedDropLevel(minLevel, maxLevel, RarityType::Normal);
}

std::vector<const Item*> ScriptedItemsData::GetEquipmentWithLimitedDropLevel(int32_t minLevel, int32_t maxLevel,
                                                                             RarityType rarityType) const {
  return Where(_items, [&](const Item* item) {
    // Any minLevel above -100 leaves out the weapons that are only crafted.
    return item->MinDropLevel >= minLevel && item->MinDropLevel <= maxLevel && item->Rarity == rarityType &&
           (item->IsWeapon() || item->IsArmor() || item->IsJewelery());
  });
}

}  // namespace morvane
