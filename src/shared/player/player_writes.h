// The way by which the server's components, its loader and the passives' rule write a player's state: each gives
// the member itself. Everyone else reads the state through Player's accessors and changes it through its operations;
// no client code writes it, since the server's next change would undo what it wrote.
#pragma once

#include "shared/player/player.h"

namespace morvane {

// Each function hands back a reference to the member, so assigning through it changes the player
// in place. The deduced auto& keeps the member's own type, which means that a caller who stores
// the result must bind it with auto& too: a plain auto would ask for a copy, and writes to a copy
// would not reach the player. Deduction needs the complete Player, hence the full include in place
// of a forward declaration. Since the parameter is a non-const Player&, code that holds only a
// const Player cannot write through here.
struct PlayerWrites {
  static auto& NickName(Player& player) { return player._nickName; }
  static auto& Level(Player& player) { return player._level; }
  static auto& Hp(Player& player) { return player._hp; }
  static auto& ServerTarget(Player& player) { return player._serverTarget; }
  static auto& TradeRequestFrom(Player& player) { return player._tradeRequestFrom; }
  static auto& TradeStatus(Player& player) { return player._tradeStatus; }
  static auto& TradeOfferCoins(Player& player) { return player._tradeOfferCoins; }
  static auto& Party(Player& player) { return player._party; }
  static auto& PartyInvitationFrom(Player& player) { return player.partyInvitationFrom; }
  static auto& GuildInvitationFrom(Player& player) { return player.guildInvitationFrom; }
  static auto& Coins(Player& player) { return player._coins; }
  static auto& StorageCoins(Player& player) { return player._storageCoins; }
  static auto& ActiveSet(Player& player) { return player._activeSetNumber; }
  static auto& Guild(Player& player) { return player._guild; }
  static auto& Experience(Player& player) { return player._experience; }
  static auto& Points(Player& player) { return player._points; }
  static auto& Mana(Player& player) { return player._mana; }
  static auto& Strength(Player& player) { return player._strength; }
  static auto& Agility(Player& player) { return player._agility; }
  static auto& Vitality(Player& player) { return player._vitality; }
  static auto& Intelligence(Player& player) { return player._intelligence; }
  static auto& Wisdom(Player& player) { return player._wisdom; }
  // The one entry that picks its member at run time: the statistic passed in decides which value
  // comes back. The return type is spelled out, so a change of what Player::Attribute returns
  // shows up here as a compile error and not in the callers.
  static Synced<int32_t>& Attribute(Player& player, Stat stat) { return player.Attribute(stat); }
  static auto& PlayerSpriteName(Player& player) { return player._playerSpriteName; }
  static auto& PotionNextTimeUse(Player& player) { return player._potionNextTimeUse; }
  static auto& EtherNextTimeUse(Player& player) { return player._etherNextTimeUse; }
  static auto& SwitchSetNextTimeUse(Player& player) { return player._switchSetNextTimeUse; }
  static auto& AutoAttackOn(Player& player) { return player._isAutoAttackOn; }
  static auto& PvpOn(Player& player) { return player._pvpOn; }
  static auto& MainQuestProgress(Player& player) { return player._mainQuestProgress; }
  static auto& MainQuestDone(Player& player) { return player._isMainQuestDone; }
  static auto& MainQuestAccepted(Player& player) { return player._isMainQuestAccepted; }
  static auto& MainQuestFirstProgress(Player& player) { return player._mainQuestFirstProgress; }
  static auto& MainQuestSecondProgress(Player& player) { return player._mainQuestSecondProgress; }
  static auto& Outlaws(Player& player) { return player._outlaws; }
  static auto& Inventory(Player& player) { return player._inventory; }
  static auto& Storage(Player& player) { return player._storage; }
  static auto& FriendRequests(Player& player) { return player._friendRequests; }
  static auto& FriendsList(Player& player) { return player._friendsList; }
  static auto& Equipment(Player& player) { return player._equipment; }
  static auto& Professions(Player& player) { return player._professions; }
  static auto& Skills(Player& player) { return player._skills; }
  static auto& SkillBars(Player& player) { return player._equipedSetOfSkills; }
  // LoadPassiveSkill clears this map and fills it again from the learned skills and the weapons,
  // keyed by skill type id. A value set here by other code therefore lasts only until the next
  // such reload; a lasting change has to be made in what the reload reads.
  static auto& PassivesInForce(Player& player) { return player._activePassiveSkills; }
  static auto& TradeOfferItems(Player& player) { return player._tradeOfferItems; }
  static auto& TradeChatMessages(Player& player) { return player._tradeChatMessages; }
  static auto& Map(Player& player) { return player._map; }
  static auto& MapRegion(Player& player) { return player._region; }
  static auto& StorageRequiresSave(Player& player) { return player._storageRequiredSave; }
  // Gives the field that holds a skill type, not a skill model.
  static auto& ChaseSkill(Player& player) { return player._chaseCharacterSkillType; }
};

}  // namespace morvane
