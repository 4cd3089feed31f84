/*
 * Carries an item's state, its comparison and its form on the wire. Seven fields make up the item,
 * and the catalogue record attached to them is a shortcut that is neither compared nor sent.
 * WriteGameItem(), ReadGameItem() and operator== each list those fields, so a new one has to be
 * added to all three. Prices are left to ItemPriceFormula.
 */
#include "shared/items/game_item.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "shared/items/item_price_formula.h"
#include "shared/items/scripted_item_mapper.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

std::string GetFullname(const GameItem& item) {
  const auto prefix = item.GetAdditionalOption().GetPrefixName();
  auto name = prefix.empty() ? std::string(item.Name()) : fmt::format("{} {}", prefix, item.Name());
  // A name N at level 3 with the prefix P reads "P N +3"; at level 0 it is "P N".
  return item.itemLevel == 0 ? name : fmt::format("{} +{}", name, item.itemLevel);
}

// No field is labelled on the wire, so the order and widths here must match ReadGameItem()
// exactly.
void WriteGameItem(Writer& writer, const GameItem& item) {
  writer.Write(item.scriptedItemId);
  writer.Write(item.rarity);
  writer.Write(item.equipmentOptions.ToArray());
  writer.Write(item.additionalOption);
  writer.Write(item.itemLevel);
  writer.Write(item.amount);
  writer.Write(item.petLife);
}

GameItem ReadGameItem(Reader& reader) {
  GameItem item;
  item.scriptedItemId = reader.Read<int32_t>();
  item.rarity = reader.Read<uint8_t>();
  item.equipmentOptions = reader.Read<Array<uint8_t>>();
  item.additionalOption = reader.Read<uint8_t>();
  item.itemLevel = reader.Read<uint8_t>();
  item.amount = reader.Read<uint8_t>();
  item.petLife = reader.Read<uint16_t>();
  try {
    // Must follow the reads, as the lookup works from the fields. Its std::logic_error becomes a
    // WireError, so callers see an unknown item as bad input.
    item.MapScriptedItem();
  } catch (const std::logic_error&) {
    throw WireError(fmt::format("No item has identifier {} and rarity {}", item.scriptedItemId, item.rarity));
  }
  return item;
}

}  // namespace

const GameItem& GameItem::Empty() {
  static const GameItem empty;
  return empty;
}

// The identifier stays 0, so IsEmpty() is true of coins and they compare equal to Empty(); the
// attached record alone sets them apart.
GameItem GameItem::Coins() {
  GameItem coins;
  coins.SetScriptedItem(ScriptedItemMapper::MapCoins());
  return coins;
}

bool GameItem::operator==(const GameItem& other) const {
  const auto fields = [](const GameItem& item) {
    return std::tie(item.scriptedItemId, item.rarity, item.equipmentOptions, item.additionalOption, item.itemLevel,
                    item.amount, item.petLife);
  };
  return fields(*this) == fields(other);
}

const ScriptedItemDto& GameItem::LookUpScriptedItem() const { return ScriptedItemMapper::Map(*this); }

std::string GameItem::FullName() const { return GetFullname(*this); }

bool GameItem::CanBeOffhand() const {
  const auto type = WeaponType();
  return !TwoHand() && (type == WeaponType::Sword || type == WeaponType::Axe || type == WeaponType::Mace);
}

std::optional<std::vector<EquipmentOptionType>> GameItem::GetEquipmentOptionTypes() const {
  if (!equipmentOptions.has_value()) return std::nullopt;
  return Select(equipmentOptions, EquipmentOptionType::FromId);
}

void GameItem::SetOptions(const std::optional<std::vector<EquipmentOptionType>>& equipmentOptionTypes) {
  // Goes through the overload for identifiers, which also sets the rarity.
  if (equipmentOptionTypes) SetOptions(OptionIds(Select(*equipmentOptionTypes, &EquipmentOptionType::Id)));
}

void GameItem::SetOptions(const OptionIds& equipmentOptionTypesIds) {
  if (!equipmentOptionTypesIds.has_value()) return;
  equipmentOptions = equipmentOptionTypesIds;
  // Has to come after the assignment, because the rarity is counted from the new options.
  SetRarity();
}

void GameItem::SetRarity() {
  // Options beyond the Legendary count do not raise the rarity any further.
  rarity = static_cast<uint8_t>(std::min<size_t>(equipmentOptions.size(), RarityType::Ids::Legendary));
}

void GameItem::SetAdditionalOption(std::optional<AdditionalOption> option) {
  if (option) additionalOption = option->Id;
}

GameItem GameItem::Update(uint8_t level) const {
  // The copy keeps the attached record, and its requirements and damage follow the new level
  // because they are worked out on each read. The level is a byte: LevelUp() from 255 gives 0.
  GameItem copy = *this;
  copy.itemLevel = level;
  return copy;
}

int32_t GameItem::GetBuyPrice() const { return ItemPriceFormula::GetPrice(*this); }

int32_t GameItem::GetSellPrice() const { return ItemPriceFormula::GetSellPrice(*this); }

void Wire<GameItem>::Write(Writer& writer, const GameItem& item) { WriteGameItem(writer, item); }

GameItem Wire<GameItem>::Read(Reader& reader) { return ReadGameItem(reader); }

}  // namespace morvane
