/*
 * Builds a complete level 1 character in memory from an account, a name, a sprite and a weapon
 * type. GetStartingState finds the weapon type's row of attributes and weapon, and NewCharacter
 * copies it and adds the places, equipment slots and skill records. Nothing is written to the
 * database here.
 */
#include "server/lobby/new_character.h"

#include "platform/core/vec2.h"
#include "shared/items/item_constants.h"
#include "shared/items/item_identifiers.h"
#include "shared/model/constants.h"
#include "shared/model/player_enums.h"

namespace morvane {
namespace {

using namespace ItemConstants;

struct StartingClass {
  WeaponType weaponType;
  std::string_view weapon;
  int32_t strength, agility, vitality, intelligence, mind;
};

// clang-format off
constexpr StartingClass kClasses[] = {
  {WeaponType::Sword, StartingSwordWeaponName,  26, 22, 25, 10, 10},
  {WeaponType::Axe,   StartingAxeWeaponName,    28, 20, 25, 10, 10},
  {WeaponType::Spear, StartingSpearWeaponName,  24, 24, 25, 10, 10},
  {WeaponType::Mace,  StartingMaceWeaponName,   20, 20, 20, 10, 23},
  {WeaponType::Bow,   StartingBowWeaponName,    22, 25, 20, 15, 10},
  {WeaponType::Staff, StartingStaffWeaponName,  18, 18, 15, 30, 12},
};
// clang-format on

constexpr Vec2 kBeach{-3.5f, -0.5f};
constexpr Vec2 kTownSquare{82, -62.5f};

}  // namespace

StartingState GetStartingState(uint8_t weaponTypeId) {
  // Rows are matched by the type's own Id, so their order does not matter. The Id of Bow gives 22,
  // 25, 20, 15 and 10.
  for (const StartingClass& row : kClasses) {
    if (row.weaponType.Id != weaponTypeId) continue;
    return {ItemIdentifiers::Of(row.weapon), row.strength, row.agility, row.vitality, row.intelligence, row.mind};
  }
  return {};
}

Character NewCharacter(ObjectId accountId, std::string name, uint8_t weaponTypeId, std::string sprite) {
  // An id without a row is not refused here: the character is still built, with zero attributes.
  const StartingState start = GetStartingState(weaponTypeId);
  Character character;
  character.Name = std::move(name);
  character.AccountId = accountId;
  character.Sprite = std::move(sprite);
  character.Level = 1;
  character.ActiveSetNumber = static_cast<uint8_t>(EquipmentSet::One);
  character.Strength = start.strength;
  character.Agility = start.agility;
  character.Vitality = start.vitality;
  character.Intelligence = start.intelligence;
  character.Mind = start.mind;
  character.X = kBeach.x;
  character.Y = kBeach.y;
  // The spawn point is not where the character first stands: it starts at -3.5, -0.5 and has 82,
  // -62.5 as its spawn, on the same map.
  character.SpawnX = kTownSquare.x;
  character.SpawnY = kTownSquare.y;
  character.Map = character.SpawnMap = BaseConstants::StartingMap;
  character.Region = CharacterMapRegion::ValleyOfZaver;

  // Each slot gets an entry, but only the weapon's gets an item here; back() is the entry just
  // pushed.
  for (const CharacterEquipmentType slot : CharacterEquipmentType::GetAll()) {
    character.Equipment.push_back({.CharacterEquipmentType = slot});
    if (slot == CharacterEquipmentType::Weapon) character.Equipment.back().ScriptedItemId = start.weaponId;
  }
  for (const WeaponType weaponType : WeaponType::GetAll()) {
    character.Professions.push_back({.Level = 1, .Points = 1, .WeaponType = weaponType});
    character.EquipedSkillsSets.push_back({.WeaponType = weaponType});
  }
  return character;
}

}  // namespace morvane
