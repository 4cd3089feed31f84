// The item catalogue: every definition, built once and the same on server and client.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "shared/items/item.h"
#include "shared/items/scripted_item_dto.h"

namespace morvane {

class ScriptedItemsData {
 public:
  static const ScriptedItemsData& Instance();

  bool Contains(int32_t id) const;

  // These throw std::out_of_range for an unknown item.
  const Item& GetNormalById(int32_t id) const;
  const Item& GetByName(std::string_view name) const;

  // Magic and Rare give the Normal values under the requested rarity. An item with a single definition keeps that
  // definition's rarity, whatever is requested.
  const Item& Get(int32_t id, uint8_t rarityId) const;
  const ScriptedItemDto& GetRecord(int32_t id, uint8_t rarityId) const;

  const std::vector<const Item*>& GetAll() const { return _items; }

  // Weapons, armour and jewellery whose drop level lies in the range, both ends included.
  std::vector<const Item*> GetNormalEquipmentWithLimitedDropLevel(int32_t minLevel, int32_t maxLevel) const;
  std::vector<const Item*> GetEquipmentWithLimitedDropLevel(int32_t minLevel, int32_t maxLevel,
                                                            RarityType rarityType) const;

 private:
  struct Entry {
    std::unique_ptr<const Item> definition;
    ScriptedItemDto record;
  };

  ScriptedItemsData();
  void LoadItems();
  void Add(std::unique_ptr<Item> definition);
  const Entry& Find(int32_t id, uint8_t rarityId) const;

  // By item identifier: a single entry, or one for each rarity in the order of their identifiers.
  std::vector<std::vector<Entry>> _variants;
  std::vector<const Item*> _items;
};

}  // namespace morvane
