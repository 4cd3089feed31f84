/*
 * LoadPlayer fills a player from the stored character and the account's storage, and the two
 * Prepare functions write the player back over copies of those documents. The helpers come in
 * pairs, one for each direction, so a field added to one side needs its counterpart on the other.
 * Lists whose rows have a key refuse a second row with the same key, and a row that cannot be
 * loaded ends the whole load with an exception.
 */
#include "server/player/player_documents.h"

#include "database/mappers/stored_item_mapper.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "server/player/game_skill_mapper.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

// Loading and saving both go through this table, so a place on the bar means the same field in
// either direction. Its order is the order of the bar.
constexpr std::optional<CharacterSkillType> CharacterEquipedSkills::*kSkillSlots[] = {
    &CharacterEquipedSkills::SkillOne, &CharacterEquipedSkills::SkillTwo, &CharacterEquipedSkills::SkillThree,
    &CharacterEquipedSkills::SkillFour, &CharacterEquipedSkills::SkillFive};

// Keeping one of two rows would drop the other at the next save.
template <class Key, class Value>
void AddOnce(SyncedMap<Key, Value>& map, const Key& key, Value value) {
  // Two rows for the same skill, for instance, stop the load here, and the stored document stays
  // as it is.
  if (map.Contains(key)) throw std::runtime_error(fmt::format("The key {} is stored twice", key));
  map.Set(key, std::move(value));
}

// Says which stored item it was, for an operator to mend.
template <class Row, class Load>
void LoadItem(std::string_view place, const Row& row, Load load) {
  try {
    load();
  } catch (const std::exception& failure) {
    // The identifier is optional in the row, and 0 is printed when there is none.
    throw std::runtime_error(fmt::format("the {} holds the item {}, which cannot be loaded: {}", place,
                                         row.ScriptedItemId.value_or(0), failure.what()));
  }
}

void LoadItems(std::string_view place, SyncedList<GameItem>& items, const std::vector<CharacterInventory>& rows) {
  for (const CharacterInventory& row : rows) {
    // Rows without an item are skipped and the rest close up: item, empty, item become entries 0
    // and 1.
    if (row.HoldsItem()) LoadItem(place, row, [&] { items.Add(StoredItemMapper::ToItem(row)); });
  }
}

void LoadEquipment(SyncedMap<uint8_t, GameItem>& equipment, const std::vector<CharacterEquipment>& rows) {
  for (const CharacterEquipment& row : rows) {
    // AddOnce runs inside LoadItem, so a slot that is stored twice is reported together with its
    // item.
    LoadItem("equipment", row,
             [&] { AddOnce(equipment, row.CharacterEquipmentType.Id, StoredItemMapper::ToItem(row)); });
  }
}

void LoadProfessions(SyncedMap<uint8_t, GameProfession>& professions, const std::vector<CharacterProfession>& rows) {
  for (const CharacterProfession& row : rows) {
    // Level and points are cut to 16 bits, so the stored values must lie between 0 and 65535.
    const GameProfession profession{.level = static_cast<uint16_t>(row.Level),
                                    .experience = row.Experience,
                                    .points = static_cast<uint16_t>(row.Points)};
    AddOnce(professions, row.WeaponType.Id, profession);
  }
}

void LoadSkills(SyncedMap<uint8_t, GameSkill>& skills, const std::vector<CharacterSkill>& rows, double now) {
  for (const CharacterSkill& row : rows) AddOnce(skills, row.CharacterSkillType.Id, GameSkillMapper::Map(row, now));
}

void LoadEquipedSkills(SyncedMap<uint8_t, EquipedSkills>& bars, const std::vector<CharacterEquipedSkills>& rows) {
  for (const CharacterEquipedSkills& row : rows) {
    // A place with nothing stored becomes None, since the bar has a value in every place.
    const auto skillIn = [&](auto slot) { return (row.*slot).value_or(CharacterSkillType::None).Id; };
    AddOnce(bars, row.WeaponType.Id, {Select(kSkillSlots, skillIn)});
  }
  // Only a character with no bar at all gets an empty one for each weapon type. Where some are
  // stored, nothing is added to them.
  if (!rows.empty()) return;
  for (const WeaponType weaponType : WeaponType::GetAll()) bars.Set(weaponType.Id, EquipedSkills::EmptySlots());
}

void LoadFriendList(SyncedMap<std::string, GameFriend>& friends, const PlayerRegistry& online,
                    const std::vector<Friend>& rows) {
  for (const Friend& row : rows) {
    const Player* friendOnline = online.Find(row.Name);
    // Only the name is stored. Level and region are those of the moment and known just for friends
    // who are online; the others keep the defaults.
    AddOnce(friends, row.Name,
            friendOnline ? GameFriend{row.Name, friendOnline->Level(), friendOnline->Region(), true}
                         : GameFriend{row.Name});
  }
}

// A place stored before the maps changed may lie in water or in a wall, where a body could not stir or only
// drift out one way: it wakes on the nearest open floor.
Vec2 OpenFloorNear(const Player& player, Vec2 stored) {
  // The body's radius counts, so a point that is open itself but too close to a wall is moved as
  // well.
  return player.GetWorld().GetPhysics().PushOut(stored, player.BodyRadius());
}

// Whoever was saved inside an event wakes up in town: that event is long over.
// Places the player and says in which region it woke.
CharacterMapRegion LoadPlace(Player& player, const Character& character) {
  // A character without a stored region counts as being in the town's.
  const CharacterMapRegion region = character.Region.value_or(CharacterMapRegion::ValleyOfZaver);
  const bool inEvent = region.IsEvent();
  // Position and region must change together: an event's coordinates would mean some other place
  // in the town's region.
  player.SetPosition(
      OpenFloorNear(player, inEvent ? Vec2(character.SpawnX, character.SpawnY) : Vec2(character.X, character.Y)));
  return inEvent ? CharacterMapRegion::ValleyOfZaver : region;
}

CharacterMainQuest StoredMainQuest(const Player& player) {
  // The identifier picks the quest, and the four fields below put the player's own progress into
  // it.
  CharacterMainQuest quest = CharacterMainQuest::FromId(player.MainQuestProgress());
  quest.IsDone = player.MainQuestIsDone();
  quest.IsAccepted = player.MainQuestIsAccepted();
  quest.FirstProgress = player.MainQuestFirstProgress();
  quest.SecondProgress = player.MainQuestSecondProgress();
  return quest;
}

CharacterEquipment StoredSlot(const std::pair<uint8_t, GameItem>& entry) {
  return StoredItemMapper::ToSlot(entry.second, CharacterEquipmentType::FromId(entry.first));
}

CharacterProfession StoredProfession(const std::pair<uint8_t, GameProfession>& entry) {
  const auto& [weaponType, profession] = entry;
  return {profession.level, profession.experience, profession.points, WeaponType::FromId(weaponType)};
}

CharacterEquipedSkills StoredSkillSet(const std::pair<uint8_t, EquipedSkills>& entry) {
  // Names the weapon type; the loop fills the five skills.
  CharacterEquipedSkills row{WeaponType::FromId(entry.first)};
  // `at` throws if the bar has fewer places than the table, instead of reading past its end.
  for (size_t slot = 0; slot < std::size(kSkillSlots); ++slot)
    row.*kSkillSlots[slot] = CharacterSkillType::FromId(entry.second.skills.value().at(slot));
  return row;
}

}  // namespace

// An exception may leave the player half filled, so such a player must not be used or saved: what
// had not been loaded yet would be missing from the document.
void LoadPlayer(Player& player, const Character& character, const AccountStorage& storage) {
  // LoadPlace also sets the position; only the region comes back from it.
  PlayerWrites::MapRegion(player) = LoadPlace(player, character);
  PlayerWrites::Map(player) = character.Map;
  PlayerWrites::NickName(player) = character.Name;
  PlayerWrites::Hp(player) = character.Hp;
  PlayerWrites::Mana(player) = character.Mana;
  PlayerWrites::Level(player) = character.Level;
  PlayerWrites::Strength(player) = character.Strength;
  PlayerWrites::Agility(player) = character.Agility;
  PlayerWrites::Vitality(player) = character.Vitality;
  PlayerWrites::Intelligence(player) = character.Intelligence;
  // The document calls this attribute Mind; PrepareCharacterToSave makes the same change of name
  // the other way.
  PlayerWrites::Wisdom(player) = character.Mind;
  PlayerWrites::Points(player) = character.Points;
  PlayerWrites::Experience(player) = character.Experience;
  PlayerWrites::Coins(player) = character.Gold;
  PlayerWrites::ActiveSet(player) = EquipmentSet{character.ActiveSetNumber};
  PlayerWrites::PlayerSpriteName(player) = character.Sprite.value_or("");
  // These belong to the account and come from its storage, apart from the character's own coins
  // above.
  PlayerWrites::StorageCoins(player) = storage.Coins;
  player.SetOutlawPoints(character.OutlawPoints);

  LoadItems("inventory", PlayerWrites::Inventory(player), character.Inventory);
  LoadItems("storage", PlayerWrites::Storage(player), storage.AccountStorageItems);
  LoadEquipment(PlayerWrites::Equipment(player), character.Equipment);
  LoadProfessions(PlayerWrites::Professions(player), character.Professions);
  // The cooldowns start again from the present network time, so the time spent away does not
  // shorten them.
  LoadSkills(PlayerWrites::Skills(player), character.Skills, player.NetworkTime());
  LoadEquipedSkills(PlayerWrites::SkillBars(player), character.EquipedSkillsSets);
  // The list is optional in the document; without it the player's friends are left untouched.
  if (character.Friends)
    LoadFriendList(PlayerWrites::FriendsList(player), Player::OnlinePlayers(player.GetWorld()), *character.Friends);
  // A character without a stored quest keeps the values that the player was created with.
  if (const auto& quest = character.CharacterMainQuest) {
    PlayerWrites::MainQuestProgress(player) = quest->Id;
    PlayerWrites::MainQuestDone(player) = quest->IsDone;
    PlayerWrites::MainQuestAccepted(player) = quest->IsAccepted;
    PlayerWrites::MainQuestFirstProgress(player) = quest->FirstProgress;
    PlayerWrites::MainQuestSecondProgress(player) = quest->SecondProgress;
  }
  // Comes last, when the attributes, the worn items and the skills are all in place.
  player.ServerStatsChanged();
}

// Takes the document by value and overwrites what play can change. The rest, such as the name and
// the spawn point, is returned as it came, so the caller must pass the character's full document
// and not an empty one.
Character PrepareCharacterToSave(const Player& player, Character character) {
  character.X = player.Position().x;
  character.Y = player.Position().y;
  character.Map = player.Map();
  // An event's region is stored as it is; LoadPlace turns it into the town when the character is
  // loaded.
  character.Region = player.MapRegion();
  character.Level = player.Level();
  character.Experience = player.Experience();
  character.Hp = player.Hp();
  character.Mana = player.Mana();
  character.Gold = player.Coins();
  character.Points = player.Points();
  character.Strength = player.Strength();
  character.Agility = player.Agility();
  character.Vitality = player.Vitality();
  character.Intelligence = player.Intelligence();
  character.Mind = player.Wisdom();
  character.ActiveSetNumber = static_cast<uint8_t>(player.ActiveEquipmentSet());
  character.Sprite = player.PlayerSpriteName();
  character.Guild = player.Guild().name;
  character.OutlawPoints = player.OutlawPoints();
  // Written even if the document had no quest before, so the next load finds one.
  character.CharacterMainQuest = StoredMainQuest(player);

  character.Inventory = Select(player.Inventory(), StoredItemMapper::ToRow);
  character.Equipment = Select(player.Equipment(), StoredSlot);
  character.Professions = Select(player.Professions(), StoredProfession);
  // The lists are rebuilt from the player and replace the stored ones whole, so a row that is
  // missing from the player disappears from the document.
  character.Skills = Select(player.Skills(), [&](const auto& entry) {
    return GameSkillMapper::ToRow(entry.first, entry.second, player.NetworkTime());
  });
  // Level, region and presence are left out, since LoadFriendList looks them up again.
  character.Friends = Select(player.FriendsList(), [](const auto& entry) { return Friend{entry.first}; });
  character.EquipedSkillsSets = Select(player.EquipedSetOfSkills(), StoredSkillSet);
  return character;
}

// As with the character, the document passed in supplies every field that is not set here.
AccountStorage PrepareStorageToSave(const Player& player, AccountStorage storage) {
  storage.Coins = player.StorageCoins();
  // The same row mapper as for the inventory, which is why LoadItems can read both.
  storage.AccountStorageItems = Select(player.Storage(), StoredItemMapper::ToRow);
  return storage;
}

}  // namespace morvane
