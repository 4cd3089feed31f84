#include "load/roster.h"

#include <chrono>
#include <map>

#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "platform/core/content.h"
#include "platform/core/tile_map.h"
#include "platform/core/version.h"
#include "platform/core/world.h"
#include "server/lobby/new_character.h"
#include "shared/items/equipment.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/scripted_items_data.h"
#include "shared/model/constants.h"
#include "shared/network/cryptography_service.h"
#include "shared/player/game_formula.h"
#include "shared/skills/damage_skill_model.h"
#include "shared/skills/skills_data.h"

namespace morvane::load {
namespace {

constexpr WeaponType kClasses[] = {WeaponType::Sword, WeaponType::Axe, WeaponType::Spear,
                                   WeaponType::Mace,  WeaponType::Bow, WeaponType::Staff};
constexpr int kLevelsAboveMonsters = 4;
constexpr int kSkillLevel = 3;
constexpr uint64_t kCoins = 1'000'000;
constexpr int kPotionStacks = 3;

struct HuntingGround {
  Vec2 position;
  int level;
};

void SpendPoints(Character& character, WeaponType weapon) {
  const int levels = character.Level - 1;
  const bool casts = weapon == WeaponType::Staff || weapon == WeaponType::Mace;
  (weapon == WeaponType::Staff ? character.Intelligence : casts ? character.Mind : character.Strength) += 2 * levels;
  (casts ? character.Strength : character.Agility) += levels;
  character.Agility += levels;
  character.Vitality += levels;
}

// Of what it can wear, each slot gets the piece that drops last.
void Equip(Character& character, WeaponType weapon) {
  const WearerStats wearer{.level = character.Level,
                           .strength = character.Strength,
                           .agility = character.Agility,
                           .intelligence = character.Intelligence,
                           .wisdom = character.Mind};
  auto definitions = ScriptedItemsData::Instance().GetNormalEquipmentWithLimitedDropLevel(0, character.Level);
  std::ranges::stable_sort(definitions, {}, &Item::MinDropLevel);
  for (const Item* definition : definitions) {
    const GameItem item = GameItemMapper::Map(*definition);
    const bool suits = item.IsWeapon() ? item.WeaponType() == weapon : item.IsSetPiece();
    if (!suits || !CanBeEquiped(item, wearer)) continue;
    const CharacterEquipmentType slot = GetEquipmentType(item).value();
    character.Equipment.at(slot.Id) = StoredItemMapper::ToSlot(item, slot);
  }
}

void LearnDamageSkills(Character& character, WeaponType weapon) {
  CharacterProfession& profession = *std::ranges::find(character.Professions, weapon, &CharacterProfession::WeaponType);
  profession.Level = character.Level;
  profession.Experience = GameFormula::ExperienceToLevelProfession(character.Level - 1);
  const auto tree = CharacterSkillType::GetActiveByWeaponType(weapon.Id).value();
  for (const CharacterSkillType type : tree) {
    const auto* skill = SkillsData::Instance().Find<DamageSkillModel>(type.Id);
    if (skill && skill->GetLevelRequirement(kSkillLevel) <= profession.Level) {
      character.Skills.push_back({type, kSkillLevel});
    }
  }
}

CharacterMapRegion RegionNamed(std::string_view name) {
  for (const CharacterMapRegion region : CharacterMapRegion::GetAll()) {
    if (region.Name == name) return region;
  }
  throw ContentError(fmt::format("There is no region {}", name));
}

// By region. Only the monsters of the open field name a habitat.
std::map<std::string, std::vector<HuntingGround>> HuntingGrounds() {
  const Content content(FindContentFolder());
  const Properties scene = content.ReadJson(fmt::format("scenes/{}.json", BaseConstants::StartingMap));
  std::map<std::string, std::vector<HuntingGround>> grounds;
  for (const std::string& path : scene.Get<std::vector<std::string>>("maps")) {
    const auto map = content.Map(path, false);
    for (const Properties& placed : map->objects) {
      const Properties values = content.WithBase(placed);
      if (!values.Has("habitat") || values.Get("isDummy", false)) continue;
      grounds[map->region].push_back({values.Get<Vec2>("position"), values.Get<int>("maxLevel")});
    }
  }
  return grounds;
}

}  // namespace

Character Adventurer(int number, int level, Vec2 position) {
  const WeaponType weapon = kClasses[static_cast<size_t>(number) % std::size(kClasses)];
  Character character = NewCharacter({}, fmt::format("Bot{}", number), weapon.Id, "male_1");
  character.X = position.x;
  character.Y = position.y;
  character.Level = level;
  character.Experience = GameFormula::ExperienceToLevel(level - 1);
  character.Gold = kCoins;
  SpendPoints(character, weapon);
  Equip(character, weapon);
  LearnDamageSkills(character, weapon);
  for (const char* name : {"Potion", "Ether"}) {
    GameItem stack = GameItemMapper::MapByName(name);
    stack.amount = stack.MaxStack();
    character.Inventory.insert(character.Inventory.end(), kPotionStacks, StoredItemMapper::ToRow(stack));
  }
  return character;
}

std::vector<Character> FieldAdventurers(int count) {
  const auto regions = HuntingGrounds();
  std::vector<Character> characters;
  size_t regionsLeft = regions.size();
  for (const auto& [region, grounds] : regions) {
    const size_t share = (static_cast<size_t>(count) - characters.size()) / regionsLeft--;
    for (size_t i = 0; i < share; ++i) {
      const HuntingGround& ground = grounds[i * grounds.size() / share];
      const int number = static_cast<int>(characters.size());
      characters.push_back(Adventurer(number, ground.level + kLevelsAboveMonsters, ground.position));
      characters.back().Region = RegionNamed(region);
    }
  }
  return characters;
}

void StoreRoster(const DatabaseSettings& database, std::span<Character> characters) {
  World world(Role::Server, std::make_shared<const Content>(FindContentFolder()));
  world.SetUtcNow(std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()));
  const World::Scope scope(world);
  world.Shared<DatabaseSettings>() = database;
  world.Create<MongoDbDataContext>();

  WriteBatch batch;
  for (Character& character : characters) {
    Account account;
    account.Login = character.Name;
    account.Email = character.Name + "@example.org";
    account.Salt = character.Name;
    account.Password = CryptographyService::GenerateHash(kBotPassword, account.Salt);
    batch.Create(account);
    character.AccountId = account.Id;
    batch.Create(character);
  }
  batch.Commit();
}

}  // namespace morvane::load
