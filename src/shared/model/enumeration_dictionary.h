// The English texts that players read for the members of the item catalogues.
#pragma once

#include <string>

#include "shared/model/item_types.h"
#include "shared/model/rarity_type.h"

namespace morvane {

namespace EnumerationDictionary {

// Throws std::out_of_range for a member that has no text.
template <class Catalogue>
std::string GetDisplayValueById(int id) = delete;

template <>
std::string GetDisplayValueById<WeaponType>(int id);
template <>
std::string GetDisplayValueById<RarityType>(int id);
template <>
std::string GetDisplayValueById<ItemType>(int id);
template <>
std::string GetDisplayValueById<ArmorType>(int id);
template <>
std::string GetDisplayValueById<ArmorSubType>(int id);
template <>
std::string GetDisplayValueById<UsableItemType>(int id);

}  // namespace EnumerationDictionary

}  // namespace morvane
