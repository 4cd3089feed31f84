// Puts an entity's state where a test case begins, past the rules of the operations that would lead there: each
// gives the member itself, so `TestState::Hp(player) = 1` is what the server alone could write.
#pragma once

#include "shared/player/player.h"

namespace morvane {

// Each accessor returns a reference to the member, so a write skips whatever checks and follow-up
// the entity's own operations have, and the reference is good only while the entity lives. Pass
// the server's copy, as from TestClient::OnServer, to change what the server works with.
struct TestState {
  static Synced<std::string>& Nickname(GameEntity& entity) { return entity._nickName; }
  static Synced<int32_t>& Level(GameEntity& entity) { return entity._level; }
  // Writing 0 here does not go through DealDamage, so use PlayerTest::Kill for a death by damage.
  static Synced<int32_t>& Hp(GameEntity& entity) { return entity._hp; }
  static SyncedMap<BuffType, BuffModel>& Buffs(GameEntity& entity) { return entity.buffs; }
  // A plain double, not a Synced value, so a write stays in the copy it is made on.
  static double& LastTimeHitted(GameEntity& entity) { return entity._lastTimeHitted; }
  // A cast is spread over this name, its start and its end; setting one leaves the other two as
  // they were.
  static Synced<std::string>& CastingSkillName(GameEntity& entity) { return entity._castingSkillName; }
  static Synced<double>& CastingSkillStart(GameEntity& entity) { return entity._castinSkillStart; }
  static Synced<double>& CastingSkillEnd(GameEntity& entity) { return entity._castinSkillEnd; }
  static SyncedMap<DebuffType, DebuffModel>& Debuffs(GameEntity& entity) { return entity.debuffs; }

  // Separate from Level. TestServer::Store makes the two agree, but here a test has to set both
  // itself.
  static Synced<int64_t>& Experience(Player& player) { return player._experience; }
  static Synced<int32_t>& Points(Player& player) { return player._points; }
  static Synced<int32_t>& Mana(Player& player) { return player._mana; }
  static Synced<int32_t>& Attribute(Player& player, Stat stat) { return player.Attribute(stat); }

  // The main quest's state is several independent values, so marking it done, for example, leaves
  // its progress and acceptance unchanged.
  static Synced<uint8_t>& MainQuestProgress(Player& player) { return player._mainQuestProgress; }
  static Synced<bool>& MainQuestDone(Player& player) { return player._isMainQuestDone; }
  static Synced<bool>& MainQuestAccepted(Player& player) { return player._isMainQuestAccepted; }
  static Synced<uint8_t>& MainQuestFirstProgress(Player& player) { return player._mainQuestFirstProgress; }
  static Synced<uint8_t>& MainQuestSecondProgress(Player& player) { return player._mainQuestSecondProgress; }
  // A float, unlike the cast times: near 100,000 its neighbouring values lie 1/128 apart, so an
  // exact comparison with a double can fail.
  static Synced<float>& PotionNextTimeUse(Player& player) { return player._potionNextTimeUse; }
  static Synced<float>& EtherNextTimeUse(Player& player) { return player._etherNextTimeUse; }
  static Synced<double>& SkillAnimationWaitingTo(Player& player) { return player._skillAnimationWaitingTo; }
  static Synced<std::string>& PartyInvitationFrom(Player& player) { return player.partyInvitationFrom; }
  static Synced<std::string>& GuildInvitationFrom(Player& player) { return player.guildInvitationFrom; }

  static SyncedMap<uint8_t, GameProfession>& Professions(Player& player) { return player._professions; }
  static SyncedMap<uint8_t, GameSkill>& Skills(Player& player) { return player._skills; }
  static SyncedMap<uint8_t, EquipedSkills>& SkillBars(Player& player) { return player._equipedSetOfSkills; }
  static SyncedMap<uint8_t, uint8_t>& ShownSkillBar(Player& player) { return player._activeSetOfSkills; }
  static SyncedMap<uint8_t, float>& PassivesInForce(Player& player) { return player._activePassiveSkills; }

  static CharacterMapRegion& MapRegion(Player& player) { return player._region; }
  // Independent of Storage and StorageCoins, whose accessors do not set it.
  static bool& StorageRequiresSave(Player& player) { return player._storageRequiredSave; }
  static bool& MovementSlowedDown(Player& player) { return player._isMovementSlowDown; }
  // The type needs its namespace, because inside this struct the plain name means this function.
  static Synced<morvane::Party>& Party(Player& player) { return player._party; }
  static Synced<GameGuild>& Guild(Player& player) { return player._guild; }
  static Synced<uint8_t>& OutlawLevel(Player& player) { return player._outlawLevel; }
  // Holds net ids, so add a player's GetNetId() and not a name.
  static SyncedList<NetId>& Outlaws(Player& player) { return player._outlaws; }
  static Synced<bool>& PvpOn(Player& player) { return player._pvpOn; }
  static Synced<std::string>& PlayerSpriteName(Player& player) { return player._playerSpriteName; }
  static SyncedMap<std::string, GameFriend>& FriendsList(Player& player) { return player._friendsList; }

  // Unsigned, so taking 6 from 5 wraps round to 18,446,744,073,709,551,615 instead of going below
  // zero.
  static Synced<uint64_t>& Coins(Player& player) { return player._coins; }
  static Synced<uint64_t>& StorageCoins(Player& player) { return player._storageCoins; }
  static Synced<EquipmentSet>& ActiveSet(Player& player) { return player._activeSetNumber; }
  // Nothing in this accessor holds the list to BaseConstants::InventorySlots.
  static SyncedList<GameItem>& Inventory(Player& player) { return player._inventory; }
  static SyncedList<GameItem>& Storage(Player& player) { return player._storage; }
};

}  // namespace morvane
