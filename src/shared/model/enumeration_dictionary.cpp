/*
 * Turns a catalogue identifier into its display text. Each specialisation hands Get its texts and
 * the identifier of the first, so position alone links a text to its member: inserting one in the
 * middle shifts all that follow.
 */
#include "shared/model/enumeration_dictionary.h"

#include <stdexcept>

namespace morvane {

namespace EnumerationDictionary {
namespace {

// The texts belong to consecutive identifiers from `firstId` on.
std::string Get(int id, int firstId, std::initializer_list<const char*> texts) {
  // The lower bound is tested first, which keeps the difference from going negative. With firstId
  // 1 and seven texts, 7 passes as index 6, while 0 and 8 throw.
  if (id < firstId || id - firstId >= std::ssize(texts))
    throw std::out_of_range("No display text for the id " + std::to_string(id));
  return texts.begin()[id - firstId];
}

}  // namespace

template <>
std::string GetDisplayValueById<WeaponType>(int id) {
  return Get(id, 1, {"Sword", "Axe", "Spear", "Mace", "Bow", "Crossbow", "Staff"});
}

template <>
std::string GetDisplayValueById<RarityType>(int id) {
  return Get(id, 0, {"Normal", "Magic", "Rare", "Epic", "Legendary"});
}

template <>
std::string GetDisplayValueById<ItemType>(int id) {
  return Get(id, 1, {"Gold", "Weapon", "Armor", "Orb", "Usable"});
}

template <>
std::string GetDisplayValueById<ArmorType>(int id) {
  return Get(id, 1, {"Helmet", "Armor", "Pants", "Gloves", "Boots", "Shield"});
}

template <>
std::string GetDisplayValueById<ArmorSubType>(int id) {
  return Get(id, 0, {"", "Cloth", "Light", "Heavy"});
}

template <>
std::string GetDisplayValueById<UsableItemType>(int id) {
  return Get(id, 0, {"", "Potion", "Hi-Potion", "Max-Potion", "Ether", "Hi-Ether", "Max-Ether"});
}

}  // namespace EnumerationDictionary

}  // namespace morvane
