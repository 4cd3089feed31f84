/*
 * Answers a client's requests to wear, take off or drop an item, to switch the weapon set and to
 * change the look. Requests to wear something look the entry up with FindUsable, choose a slot and
 * meet in EquipItem, which moves the items and then refreshes what depends on them. A set switch
 * moves no item: it changes which pair of hand slots counts as active, and InActiveSet and
 * SlotInTheWay work from that pair.
 */
#include "server/player/player_equipment.h"

#include "server/player/player_looks.h"
#include "server/player/player_session.h"
#include "shared/items/equipment.h"
#include "shared/items/inventory.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

using Slots = CharacterEquipmentType::Ids;

}  // namespace

PlayerEquipment::PlayerEquipment(Player& player) : PlayerComponent(player) {
  player.CmdEquipItem.Serve(*this, &PlayerEquipment::CmdEquipItem);
  player.CmdEquipWeaponAsOffhand.Serve(*this, &PlayerEquipment::CmdEquipWeaponAsOffhand);
  player.CmdEquipRing.Serve(*this, &PlayerEquipment::CmdEquipRing);
  player.CmdUnequipItem.Serve(*this, &PlayerEquipment::CmdUnequipItem);
  player.CmdDropItem.Serve(*this, &PlayerEquipment::CmdDropItem);
  player.CmdSwitchSet.Serve(*this, &PlayerEquipment::CmdSwitchSet);
  player.CmdChangeSprite.Serve(*this, &PlayerEquipment::CmdChangeSprite);
}

// An item without an equipment type has no slot, and the request then ends without a message.
void PlayerEquipment::CmdEquipItem(uint8_t index) {
  const GameItem* item = FindUsable(index);
  const auto slot = item ? GetEquipmentType(*item) : std::nullopt;
  if (slot) EquipItem(index, InActiveSet(slot->Id));
}

// The slot is fixed here instead of coming from the item's type, so CanBeOffhand has to decide
// whether the item may go there.
void PlayerEquipment::CmdEquipWeaponAsOffhand(uint8_t index) {
  const GameItem* item = FindUsable(index);
  if (item && item->CanBeOffhand()) EquipItem(index, _player.ActiveOffhandSlot());
}

void PlayerEquipment::CmdEquipRing(uint8_t index, bool left) {
  const GameItem* item = FindUsable(index);
  if (item && item->JeweleryType() == JeweleryType::Ring) EquipItem(index, left ? Slots::LeftRing : Slots::RightRing);
}

// The identifier comes from the client, so a slot that the equipment does not contain ends here.
// Room is asked for before anything moves, because TakeOff adds to the inventory without checking.
void PlayerEquipment::CmdUnequipItem(uint8_t characterEquipmentTypeId) {
  const uint8_t slot = InActiveSet(characterEquipmentTypeId);
  if (!_player.Equipment().Contains(slot)) return;
  if (!_player.InventoryHaveSlots(1)) return Tell(kNoSpaceInInventory);
  TakeOff(slot);
  RefreshAfterChange(slot);
}

// The taken entry is discarded; this method lays no loot on the ground in its place.
void PlayerEquipment::CmdDropItem(uint8_t index) {
  if (_player.Inventory().HasIndex(index)) _player.ServerTakeEntry(index);
}

void PlayerEquipment::CmdSwitchSet() {
  // The moment of the next use is itself still refused: with 100 stored, a request at 100 does
  // nothing and one just after it switches.
  if (_player.NetworkTime() <= _player.SwitchSetNextTimeUse()) return;
  if (!IsStatusHeld()) _player.ServerSetStatus(Status::IDLE);
  PlayerWrites::ActiveSet(_player) =
      _player.ActiveEquipmentSet() == EquipmentSet::One ? EquipmentSet::Two : EquipmentSet::One;
  // The switch writes to no slot, so the equipment is told separately to show itself to the
  // others. Skills and pools follow below, once the new set is active.
  PlayerWrites::Equipment(_player).ShowOthersAgain();
  Session().ServerStopDisconnectCouting();
  _player.ServerUpdateActiveSkills();
  _player.ServerUpdateHpAndManPool();
  ServerSetSwitchSetCooldown();
}

void PlayerEquipment::ServerSetSwitchSetCooldown() {
  PlayerWrites::SwitchSetNextTimeUse(_player) =
      static_cast<float>(_player.NetworkTime()) + BaseConstants::SetChangeCooldownInSeconds;
}

void PlayerEquipment::CmdChangeSprite(const std::string& name) {
  if (IsPlayerLook(GetWorld(), name)) PlayerWrites::PlayerSpriteName(_player) = name;
}

// The pointer leads into the inventory itself and holds only until the inventory changes. HasIndex
// must come first, since the index is the client's.
const GameItem* PlayerEquipment::FindUsable(uint8_t index) const {
  const ItemList& inventory = _player.Inventory();
  const bool isUsable = inventory.HasIndex(index) && _player.CanEquip(inventory[index]);
  return isUsable ? &inventory[index] : nullptr;
}

uint8_t PlayerEquipment::InActiveSet(uint8_t slot) const {
  if (slot == Slots::Weapon) return _player.ActiveWeaponSlot();
  return slot == Slots::OffHand ? _player.ActiveOffhandSlot() : slot;
}

// Only the active hands are compared. A two-handed weapon going to the weapon slot pushes out a
// filled offhand; anything going to the offhand pushes out a two-handed weapon. The item already
// in the target slot is not reported, as EquipItem returns that one itself.
std::optional<uint8_t> PlayerEquipment::SlotInTheWay(const GameItem& item, uint8_t slot) const {
  const uint8_t weapon = _player.ActiveWeaponSlot();
  const uint8_t offhand = _player.ActiveOffhandSlot();
  if (slot == weapon && item.TwoHand() && !_player.ActiveOffhand().IsEmpty()) return offhand;
  if (slot == offhand && _player.ActiveWeapon().TwoHand()) return weapon;
  return std::nullopt;
}

// What the slot held goes to the inventory without asking for room, which can leave that one entry over its limit.
void PlayerEquipment::EquipItem(uint8_t index, uint8_t slot) {
  const auto inTheWay = SlotInTheWay(_player.Inventory()[index], slot);
  // The new item frees its own entry, so no further one is needed.
  if (inTheWay && !_player.InventoryHaveSlots(0)) return Tell(kNoSpaceInInventory);

  // Taken as a copy and before anything is added, so the index still means the entry that was
  // checked, and its place is free for what comes back.
  const GameItem item = _player.ServerTakeEntry(index);
  if (inTheWay) TakeOff(*inTheWay);
  // This has to precede ServerWear, after which Worn names the new item and the old one could no
  // longer be returned.
  if (!_player.Worn(slot).IsEmpty()) _player.ServerAddEntry(_player.Worn(slot));
  _player.ServerWear(slot, item);
  RefreshAfterChange(slot);
}

// Leaves the refresh to the caller, so that an exchange touching two slots is followed by a single
// one. An empty slot adds nothing to the inventory.
void PlayerEquipment::TakeOff(uint8_t slot) {
  const GameItem item = _player.ServerTakeOff(slot);
  if (!item.IsEmpty()) _player.ServerAddEntry(item);
}

void PlayerEquipment::RefreshAfterChange(uint8_t slot) {
  // Depends on the order of the identifiers: each one up to SubOffHand counts as a hand. A slot
  // cleared by SlotInTheWay is a hand as well, and so is the slot passed here in that case.
  const bool isHand = slot <= Slots::SubOffHand;
  if (isHand) _player.ServerCheckSkills();
  _player.ServerUpdateHpAndManPool();
}

}  // namespace morvane
