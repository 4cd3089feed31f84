/*
 * Reads a player's synced members by statistic or equipment slot, and cuts down what other
 * players' clients receive. The active set number decides both which weapon slots count as active
 * and which of them others are shown. The party and guild filters build reduced copies, so the
 * player's own values stay whole.
 */
#include "shared/player/player_state.h"

#include "shared/items/equipment.h"
#include "shared/model/character_equipment_type.h"

namespace morvane {
namespace {

using Slots = CharacterEquipmentType::Ids;

}  // namespace

PlayerState::PlayerState() = default;
PlayerState::~PlayerState() = default;

// A pointer to member lets the const reader and the writable accessor share one table.
Synced<int32_t> PlayerState::*PlayerState::AttributeMember(Stat stat) {
  // Indexed by the value of Stat, so the order here must follow that enum; a value past the end
  // throws from at().
  static constexpr std::array kAttributes = {&PlayerState::_strength, &PlayerState::_agility, &PlayerState::_vitality,
                                             &PlayerState::_intelligence, &PlayerState::_wisdom};
  return kAttributes.at(static_cast<size_t>(stat));
}

Synced<int32_t>& PlayerState::Attribute(Stat stat) { return this->*AttributeMember(stat); }
int32_t PlayerState::Statistic(Stat stat) const { return this->*AttributeMember(stat); }

const GameItem& PlayerState::Worn(uint8_t slotId) const { return GetItem(_equipment, slotId); }

const GameItem& PlayerState::Weapon() const { return Worn(Slots::Weapon); }
const GameItem& PlayerState::Offhand() const { return Worn(Slots::OffHand); }
const GameItem& PlayerState::SubWeapon() const { return Worn(Slots::SubWeapon); }
const GameItem& PlayerState::SubOffhand() const { return Worn(Slots::SubOffHand); }
const GameItem& PlayerState::Pet() const { return Worn(Slots::Pet); }
const GameItem& PlayerState::Wings() const { return Worn(Slots::Wings); }

const GameItem& PlayerState::GetEquipmentSetWeapon(EquipmentSet set) const {
  return set == EquipmentSet::One ? Weapon() : SubWeapon();
}

// Any set number other than One selects the second set.
uint8_t PlayerState::ActiveWeaponSlot() const {
  return ActiveEquipmentSet() == EquipmentSet::One ? Slots::Weapon : Slots::SubWeapon;
}

uint8_t PlayerState::ActiveOffhandSlot() const {
  return ActiveEquipmentSet() == EquipmentSet::One ? Slots::OffHand : Slots::SubOffHand;
}

// The id alone is enough for InParty to answer on another's client; the members stay behind.
Party PlayerState::PartyAsOthersSeeIt(const morvane::Party& party) {
  morvane::Party seen;
  seen.partyId = party.partyId;
  return seen;
}

GameGuild PlayerState::GuildAsOthersSeeIt(const GameGuild& guild) const {
  GameGuild seen;
  seen.name = guild.name;
  seen.version = guild.version;
  // Negative when the guild doesn't list this nickname, and then others get no member at all.
  const int own = guild.GetMemberIndex(Nickname());
  if (own >= 0) {
    // A copy, so clearing the id leaves the guild's own entry untouched.
    GameGuildMember member = guild.members->at(static_cast<size_t>(own));
    member.dbId.clear();
    seen.members = std::vector{std::move(member)};
  }
  return seen;
}

bool PlayerState::IsShownToOthers(uint8_t equipmentSlot) const {
  // With set One active, Weapon and OffHand are shown while SubWeapon and SubOffHand are held
  // back; slots outside these four are always shown.
  const bool setSlot = equipmentSlot == Slots::Weapon || equipmentSlot == Slots::OffHand ||
                       equipmentSlot == Slots::SubWeapon || equipmentSlot == Slots::SubOffHand;
  return !setSlot || equipmentSlot == ActiveWeaponSlot() || equipmentSlot == ActiveOffhandSlot();
}

}  // namespace morvane
