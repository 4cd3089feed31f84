// A stored character: all that survives its leaving the world.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/documents/character_records.h"
#include "database/documents/entity.h"
#include "platform/core/text.h"
#include "shared/model/character_main_quest.h"
#include "shared/model/character_map_region.h"

namespace morvane {

struct Character : Entity {
  std::string Name;
  ObjectId AccountId;
  StoredTime LoginTime = kMinimumDate;
  Text Sprite;
  float X = 0;
  float Y = 0;
  std::string Map;
  std::int32_t Level = 0;
  std::int32_t Strength = 0;
  std::int32_t Agility = 0;
  std::int32_t Vitality = 0;
  std::int32_t Intelligence = 0;
  std::int32_t Mind = 0;
  std::int32_t Points = 0;
  std::int64_t Experience = 0;
  std::uint8_t ActiveSetNumber = 0;
  std::int32_t Hp = 0;
  std::int32_t Mana = 0;
  std::uint64_t Gold = 0;
  std::string SpawnMap;
  float SpawnX = 0;
  float SpawnY = 0;
  bool Online = false;
  Text Server;  // the address of the server on which it last entered the world
  Text Guild;
  std::int32_t OutlawPoints = 0;
  std::optional<CharacterMapRegion> Region;
  std::optional<morvane::CharacterMainQuest> CharacterMainQuest;  // absent until the first save
  std::vector<CharacterInventory> Inventory;
  std::vector<CharacterEquipment> Equipment;
  std::vector<CharacterProfession> Professions;
  std::vector<CharacterSkill> Skills;
  std::vector<CharacterEquipedSkills> EquipedSkillsSets;
  std::optional<std::vector<Friend>> Friends;              // absent until the first save
  std::optional<std::vector<ObjectId>> MarketItemsOnSale;  // part of the format, never used
  MORVANE_DOCUMENT(Character, Name, AccountId, LoginTime, Sprite, X, Y, Map, Level, Strength, Agility, Vitality,
                   Intelligence, Mind, Points, Experience, ActiveSetNumber, Hp, Mana, Gold, SpawnMap, SpawnX, SpawnY,
                   Online, Server, Guild, OutlawPoints, Region, CharacterMainQuest, Inventory, Equipment, Professions,
                   Skills, EquipedSkillsSets, Friends, MarketItemsOnSale)
};

}  // namespace morvane
