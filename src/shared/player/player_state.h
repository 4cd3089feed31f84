// Everything about a player that the server sends to the clients, in wire order.
#pragma once

#include <cstdint>
#include <string>

#include "shared/entities/game_entity.h"
#include "shared/items/game_item.h"
#include "shared/model/equiped_skills.h"
#include "shared/model/game_friend.h"
#include "shared/model/game_guild.h"
#include "shared/model/game_profession.h"
#include "shared/model/game_skill.h"
#include "shared/model/party.h"
#include "shared/model/player_enums.h"

namespace morvane {

class Player;

// The server's components write the members; everyone else reads them, mostly through the accessors below.
// Each member says who is sent it: by default everyone in sight, since others' clients draw the player, its bars and
// its name plate from them; what is only the player's business reaches its own client, and the trade's its partner.
class PlayerState : public GameEntity {
 public:
  ~PlayerState() override;

 private:
  // A private group says which of the server's features writes it, through PlayerWrites; a protected one is
  // Player's, changed through its operations.
  friend struct PlayerWrites;
  // Relays the changes of the storage's coins and the active set to its client's views.
  friend class Player;
  // The test that pins the wire gives every member a value of its own, and the tests' fixture puts the state where a
  // case begins.
  friend struct PlayerWireRows;
  friend struct TestState;

  // The trade's.
  Synced<std::string> _tradeRequestFrom{*this, Audience::Owner};  // who asked to trade, then the partner
  Synced<morvane::TradeStatus> _tradeStatus{*this, Audience::OwnerAndPeer};
  Synced<uint64_t> _tradeOfferCoins{*this, Audience::OwnerAndPeer};
  // The party's.
  Synced<morvane::Party> _party{*this, PartSeenByOthers<morvane::Party>{&PartyAsOthersSeeIt}};
  Synced<std::string> partyInvitationFrom{*this, Audience::Owner};
  // The guild's, with the guild below.
  Synced<std::string> guildInvitationFrom{*this, Audience::Owner};

 protected:
  // Player's: ServerAddCoins and ServerRemoveCoins; and the save batch's.
  Synced<uint64_t> _coins{*this, Audience::Owner};

 private:
  // The storage's.
  Synced<uint64_t> _storageCoins{*this, Audience::Owner};
  // The equipment's.
  Synced<EquipmentSet> _activeSetNumber{*this};  // 0 until the character is loaded
  // The guild's.
  Synced<GameGuild> _guild{
      *this, PartSeenByOthers<GameGuild>{[this](const GameGuild& guild) { return GuildAsOthersSeeIt(guild); }}};

 protected:
  // Player's: SetOutlawPoints and ServerSetStatus.
  Synced<uint8_t> _outlawLevel{*this};
  Synced<morvane::Status> _status{*this};

 private:
  // The experience's: it gains, and a death loses.
  Synced<int64_t> _experience{*this, Audience::Owner};
  // The experience gives them with each level; the attributes' commands spend them and give them back.
  Synced<int32_t> _points{*this, Audience::Owner};

 protected:
  // Player's.
  Synced<int32_t> _mana{*this};

 private:
  // The attributes' commands'.
  Synced<int32_t> _strength{*this};
  Synced<int32_t> _agility{*this};
  Synced<int32_t> _vitality{*this};
  Synced<int32_t> _intelligence{*this};
  Synced<int32_t> _wisdom{*this};
  // The equipment's, and the loader's.
  Synced<std::string> _playerSpriteName{*this};
  // The potions'.
  Synced<float> _potionNextTimeUse{*this, Audience::Owner};
  Synced<float> _etherNextTimeUse{*this, Audience::Owner};
  // The equipment's.
  Synced<float> _switchSetNextTimeUse{*this, Audience::Owner};
  // The attack's.
  Synced<bool> _isAutoAttackOn{*this, Audience::Owner};
  Synced<bool> _pvpOn{*this};

 protected:
  // Player's: SetSkillAnimationWaitingTo.
  Synced<double> _skillAnimationWaitingTo{*this, Audience::Owner};  // holds the player still until then

 private:
  // The main quest's.
  Synced<uint8_t> _mainQuestProgress{*this, Audience::Owner};
  Synced<bool> _isMainQuestDone{*this, Audience::Owner};
  Synced<bool> _isMainQuestAccepted{*this, Audience::Owner};
  Synced<uint8_t> _mainQuestFirstProgress{*this, Audience::Owner};
  Synced<uint8_t> _mainQuestSecondProgress{*this, Audience::Owner};
  // The outlaws'.
  SyncedList<NetId> _outlaws{*this, Audience::Owner};  // recent attackers, who may be struck back

 protected:
  // Player's: ServerAddItem, ServerTakeItem and those beside them; and the save batch's.
  SyncedList<GameItem> _inventory{*this, Audience::OwnerAndPeer};

 private:
  // The storage's.
  SyncedList<GameItem> _storage{*this, Audience::Owner};
  // The friends'; the loader fills the list from the stored character.
  SyncedList<NetId> _friendRequests{*this, Audience::Owner};
  SyncedMap<std::string, GameFriend> _friendsList{*this, Audience::Owner};

 protected:
  // Player's: ServerWear and ServerTakeOff.
  SyncedMap<uint8_t, GameItem> _equipment{
      *this, EntriesSeenByOthers<uint8_t, GameItem>{
                 [this](uint8_t slot, const auto&) { return IsShownToOthers(slot); }}};  // by CharacterEquipmentType

 private:
  // Trained by the experience; the attributes' commands spend their points and reset them.
  SyncedMap<uint8_t, GameProfession> _professions{*this, Audience::Owner};  // by WeaponType

 protected:
  // Learnt and forgotten by the attributes' commands; their cooldowns are Player's operations.
  SyncedMap<uint8_t, GameSkill> _skills{*this, Audience::Owner};  // by CharacterSkillType

 private:
  // The skill bar's.
  SyncedMap<uint8_t, EquipedSkills> _equipedSetOfSkills{*this, Audience::Owner};  // by WeaponType

 protected:
  // Player's: ServerUpdateActiveSkills shows the bar of the active weapon.
  SyncedMap<uint8_t, uint8_t> _activeSetOfSkills{*this, Audience::Owner};  // the skill in each slot of the bar, or 0
  // Written as the weapons change by the passives' rule of the skills; Player counts its changes.
  SyncedMap<uint8_t, float> _activePassiveSkills{*this};  // by CharacterSkillType

 private:
  // The trade's.
  SyncedList<uint8_t> _tradeOfferItems{*this, Audience::OwnerAndPeer};  // inventory indexes
  SyncedList<std::string> _tradeChatMessages{*this, Audience::OwnerAndPeer};

 public:
  const std::string& TradeRequestFrom() const { return _tradeRequestFrom; }
  morvane::TradeStatus TradeStatus() const { return _tradeStatus; }
  uint64_t TradeOfferCoins() const { return _tradeOfferCoins; }
  const morvane::Party& Party() const { return _party; }
  // Who invited the player, or empty.
  const std::string& PartyInvitationFrom() const { return partyInvitationFrom; }
  const std::string& GuildInvitationFrom() const { return guildInvitationFrom; }
  uint64_t Coins() const { return _coins; }
  uint64_t StorageCoins() const { return _storageCoins; }
  EquipmentSet ActiveEquipmentSet() const { return _activeSetNumber; }
  const GameGuild& Guild() const { return _guild; }
  uint8_t OutlawLevel() const { return _outlawLevel; }
  morvane::Status Status() const { return _status; }
  int64_t Experience() const { return _experience; }
  int32_t Points() const { return _points; }
  int32_t Mana() const { return _mana; }
  int32_t Strength() const { return _strength; }
  int32_t Agility() const { return _agility; }
  int32_t Vitality() const { return _vitality; }
  int32_t Intelligence() const { return _intelligence; }
  int32_t Wisdom() const { return _wisdom; }
  const std::string& PlayerSpriteName() const { return _playerSpriteName; }
  // Despite their names, the network times from which the next one may be drunk.
  double PotionLastTimeUsed() const { return _potionNextTimeUse.Get(); }
  double EtherLastTimeUsed() const { return _etherNextTimeUse.Get(); }
  float SwitchSetNextTimeUse() const { return _switchSetNextTimeUse; }
  bool IsAutoAttack() const { return _isAutoAttackOn; }
  bool IsPvpOn() const { return _pvpOn; }
  double SkillAnimationWaitingTo() const { return _skillAnimationWaitingTo; }
  uint8_t MainQuestProgress() const { return _mainQuestProgress; }
  bool MainQuestIsDone() const { return _isMainQuestDone; }
  bool MainQuestIsAccepted() const { return _isMainQuestAccepted; }
  uint8_t MainQuestFirstProgress() const { return _mainQuestFirstProgress; }
  uint8_t MainQuestSecondProgress() const { return _mainQuestSecondProgress; }

  const auto& Outlaws() const { return _outlaws; }
  const auto& Inventory() const { return _inventory; }
  const auto& Storage() const { return _storage; }
  const auto& FriendRequests() const { return _friendRequests; }
  const auto& FriendsList() const { return _friendsList; }
  const auto& Equipment() const { return _equipment; }
  const auto& Professions() const { return _professions; }
  const auto& Skills() const { return _skills; }
  const auto& EquipedSetOfSkills() const { return _equipedSetOfSkills; }
  const auto& ActiveSetOfSkills() const { return _activeSetOfSkills; }
  const auto& ActivePassiveSkills() const { return _activePassiveSkills; }
  const auto& TradeOfferItems() const { return _tradeOfferItems; }
  const auto& TradeChatMessages() const { return _tradeChatMessages; }
  // For a view to follow what changes, which it may not change.
  auto& PartyChanged() { return _party.Changed.Hook(); }
  auto& GuildChanged() { return _guild.Changed.Hook(); }
  auto& PlayerSpriteNameChanged() { return _playerSpriteName.Changed.Hook(); }
  auto& FriendsListChanged() { return _friendsList.Callback.Hook(); }
  auto& InventoryChanged() { return _inventory.Callback.Hook(); }
  auto& StorageChanged() { return _storage.Callback.Hook(); }
  auto& EquipmentChanged() { return _equipment.Callback.Hook(); }
  auto& TradeOfferItemsChanged() { return _tradeOfferItems.Callback.Hook(); }
  auto& TradeChatMessagesChanged() { return _tradeChatMessages.Callback.Hook(); }
  auto& ProfessionsChanged() { return _professions.Callback.Hook(); }
  auto& SkillsChanged() { return _skills.Callback.Hook(); }

  // The statistic that a known `stat` names.
  int32_t Statistic(Stat stat) const;

  bool InParty() const { return _party->partyId != 0; }
  bool IsInParty() const { return InParty(); }
  bool InGuild() const { return !_guild->IsEmpty(); }
  bool IsTrading() const { return Status() == morvane::Status::TRADING; }
  bool InventoryHaveSlots(int number) const { return _inventory.Count() + number <= BaseConstants::InventorySlots; }

  // Each is the empty item for an empty slot, and valid until the equipment changes.
  const GameItem& Weapon() const;
  const GameItem& Offhand() const;
  const GameItem& SubWeapon() const;
  const GameItem& SubOffhand() const;
  const GameItem& Pet() const;
  const GameItem& Wings() const;
  const GameItem& Worn(uint8_t slotId) const;
  const GameItem& GetEquipmentSetWeapon(EquipmentSet set) const;
  const GameItem& ActiveWeapon() const { return Worn(ActiveWeaponSlot()); }
  const GameItem& ActiveOffhand() const { return Worn(ActiveOffhandSlot()); }
  uint8_t ActiveWeaponSlot() const;
  uint8_t ActiveOffhandSlot() const;

 protected:
  PlayerState();

  // The attribute that a known `stat` names.
  Synced<int32_t>& Attribute(Stat stat);

 private:
  static Synced<int32_t> PlayerState::*AttributeMember(Stat stat);
  // What another player's client shows: whether the player is in a party, the guild's name and the player's rank,
  // and the weapons of the set in hand.
  static morvane::Party PartyAsOthersSeeIt(const morvane::Party& party);
  GameGuild GuildAsOthersSeeIt(const GameGuild& guild) const;
  bool IsShownToOthers(uint8_t equipmentSlot) const;
};

}  // namespace morvane
