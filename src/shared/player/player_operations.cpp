// The small changes that the server, monsters and skills make to a player.
#include <fmt/core.h>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "shared/items/equipment.h"
#include "shared/model/character_equipment_type.h"
#include "shared/model/numbers.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// Outlaw levels 1, 2 and 3 begin above these points.
constexpr int32_t kOutlawThresholds[] = {0, BaseConstants::OutlawPointPerKill, 3 * BaseConstants::OutlawPointPerKill};
constexpr int32_t kManaPerAbsorbedPoint = 2;

}  // namespace

void Player::SetOutlawPoints(int32_t points) {
  if (!ServerOnly()) return;
  _outlawPoints = std::max(points, 0);
  // The level is the number of thresholds passed, and reaching one exactly does not pass it: 0
  // points is level 0, 1 point is level 1, and OutlawPointPerKill points are still level 1.
  // Negative points pass none, which agrees with the stored 0.
  _outlawLevel = std::ranges::count_if(kOutlawThresholds, [&](int32_t threshold) { return points > threshold; });
}

void Player::ServerSetStatus(morvane::Status status) {
  if (ServerOnly()) _status = status;
}

void Player::ServerAddExperience(int64_t value) {
  if (ServerOnly()) ExperienceAwarded.Emit(value);
}

void Player::ServerMonsterDead(GameEntity& monster) {
  if (ServerOnly()) MonsterDefeated.Emit(monster);
}

void Player::ServerUpdateActiveSkills() {
  if (!ServerOnly()) return;
  const GameItem& weapon = ActiveWeapon();
  // A weapon that the player cannot use, or one without a saved bar, leads to an empty bar, so the
  // shown slots are cleared.
  const EquipedSkills* bar = CanEquip(weapon) ? EquipedSetOfSkills().Find(weapon.WeaponType().Id) : nullptr;
  std::vector<uint8_t> skills = bar && bar->skills ? *bar->skills : std::vector<uint8_t>();
  // Pads a short bar with 0 and cuts a long one, so each slot gets a value and none keeps a skill
  // of the previous weapon.
  skills.resize(BaseConstants::ActiveSkillSlots);
  for (uint8_t slot = 0; slot < skills.size(); ++slot) {
    const uint8_t* shown = _activeSetOfSkills.Find(slot);
    // Writes only missing or changed slots, so refreshing an unchanged bar touches nothing.
    if (!shown || *shown != skills[slot]) _activeSetOfSkills.Set(slot, skills[slot]);
  }
}

void Player::ServerUpdatePassiveSkills() {
  if (ServerOnly()) PassiveSkillsOutdated.EmitOrThrow();
}

void Player::ServerCheckSkills() {
  ServerUpdateActiveSkills();
  ServerUpdatePassiveSkills();
}

void Player::ServerStatsChanged() {
  if (!ServerOnly()) return;
  ServerCheckSkills();
  SetItemModifiers();
}

// Each frame clamps, so the maxima are computed again only when what they depend on has changed.
void Player::ServerUpdateHpAndManPool() {
  if (!ServerOnly()) return;
  // The equipment set is compared along with the statistics because no handler raises
  // _statisticsVersion for a switch of sets.
  const std::array stats{
      Level(), Strength(), Agility(), Vitality(), Intelligence(), Wisdom(), static_cast<int32_t>(ActiveEquipmentSet())};
  // The version starts at 1 and the limits' at 0, so the first frame computes them.
  if (stats != _poolLimits.stats || _statisticsVersion != _poolLimits.version) {
    _poolLimits = PoolLimits{.stats = stats, .version = _statisticsVersion, .maxHp = MaxHp(), .maxMana = MaxMana()};
  }
  // This only lowers: with a maximum of 100, 120 becomes 100 and 80 stays 80.
  _hp = std::min(Hp(), _poolLimits.maxHp);
  _mana = std::min(Mana(), _poolLimits.maxMana);
}

void Player::ServerRefillPools() {
  if (!ServerOnly()) return;
  // Computed afresh rather than read from _poolLimits, which may lag behind a change until the
  // next clamp.
  _hp = MaxHp();
  _mana = MaxMana();
}

void Player::ServerRestoreHp(int32_t amount) {
  if (ServerOnly()) _hp = std::min(Hp() + amount, MaxHp());
}

void Player::ServerRestoreMana(int32_t amount) {
  if (ServerOnly()) _mana = std::min(Mana() + amount, MaxMana());
}

void Player::ServerAddGold(int32_t value) {
  if (!ServerOnly()) return;
  // A bonus of 0.25 turns 100 looted gold into 125.
  const uint32_t amount = RoundToUInt((1 + _modifiers.goldRate) * static_cast<float>(value));
  // The amount is taken from the limit, not added to the balance, so the test cannot overflow; a
  // 32-bit amount is far below kMaxCoins. Gold that does not fit is dropped whole, with no popup.
  if (Coins() > kMaxCoins - amount) return;
  _coins += amount;
  RpcShowPopupMessage(fmt::format("{} gold", amount), FloatingValueType::Gold);
}

void Player::ServerAddCoins(uint64_t amount) {
  // What passes the cap is lost. The cap is the storable maximum itself, one above the limit for
  // looted gold.
  if (ServerOnly()) _coins = std::min(Coins() + amount, kMostStorableCoins);
}

void Player::ServerRemoveCoins(uint64_t amount) {
  if (ServerOnly()) _coins -= amount;
}

void Player::ServerTakePetLife() {
  if (!ServerOnly() || Pet().IsEmpty()) return;
  GameItem pet = Pet();
  // Decided before the decrement: a pet with 2 lives goes back with 1, and one with 1 or 0 leaves
  // the slot, so the decremented copy is then not used.
  const bool isSpent = pet.petLife < 2;
  --pet.petLife;
  ServerWear(CharacterEquipmentType::Ids::Pet, isSpent ? GameItem::Empty() : pet);
}

void Player::ServerAddItem(const GameItem& item) {
  if (ServerOnly()) AddItem(_inventory, item);
}

void Player::ServerAddEntry(const GameItem& item) {
  if (ServerOnly()) _inventory.Add(item);
}

void Player::ServerReplaceItem(int index, const GameItem& item) {
  if (ServerOnly()) _inventory.Set(index, item);
}

GameItem Player::ServerTakeEntry(int index) { return ServerOnly() ? TakeEntry(_inventory, index) : GameItem::Empty(); }

void Player::ServerRemovePortion(int index, uint8_t amount) {
  if (ServerOnly()) RemovePortion(_inventory, index, amount);
}

void Player::ServerRemoveEntries(std::vector<uint8_t> indexes) {
  if (ServerOnly()) RemoveEntries(_inventory, std::move(indexes));
}

void Player::ServerRemoveEntries(const ItemPredicate& matches, int count) {
  if (ServerOnly()) RemoveEntries(_inventory, matches, count);
}

bool Player::ServerTakeItem(const ItemPredicate& matches, GameItem& taken) {
  // Cleared first, so that a failed call does not leave the caller's earlier item in place.
  taken = GameItem::Empty();
  return ServerOnly() && TryTakeItem(_inventory, matches, taken);
}

void Player::ServerWear(uint8_t slot, const GameItem& item) {
  if (ServerOnly()) _equipment.Set(slot, item);
}

GameItem Player::ServerTakeOff(uint8_t slot) {
  return ServerOnly() ? TakeEquipedItem(_equipment, slot) : GameItem::Empty();
}

void Player::SetNextAttack(double additionalTime) {
  // At time 100, a cooldown of 0.8 and a casting time of 0.5 allow the next attack at 101.3.
  if (ServerOnly()) nextAttack = NetworkTime() + CountAttackCooldown() + additionalTime;
}

void Player::SetSkillAnimationWaitingTo(double length) {
  if (ServerOnly()) _skillAnimationWaitingTo = NetworkTime() + length;
}

void Player::ServerSlowMovement(float divisor, float duration) {
  if (!ServerOnly()) return;
  _isMovementSlowDown = true;
  _movementSlowDownValue = divisor;
  // Only the flag is reset. The divisor keeps its last value, so readers must check
  // IsMovementSlowedDown() first.
  ActionWithDelay([this] { _isMovementSlowDown = false; }, duration);
}

void Player::ServerBlink(Vec2 location) {
  // The target is moved clear of walls for a body of this radius before the teleport, so a blink
  // aimed into a wall does not end inside it.
  if (ServerOnly()) Teleport(GetWorld().GetPhysics().PushOut(location, BodyRadius()));
}

void Player::ServerDecreaseMana(int32_t manaCost) {
  if (ServerOnly()) _mana = std::max(Mana() - manaCost, 0);
}

void Player::ServerRecoverMana(int32_t manaRecoverValue, float delay) {
  if (!ServerOnly()) return;
  After(delay, [this, manaRecoverValue] {
    // The maximum that caps this is the one in force when the delay ends, not when the skill was
    // used.
    ServerRestoreMana(manaRecoverValue);
    RpcShowPopupMessage(fmt::format("+{} mana", manaRecoverValue), FloatingValueType::Heal);
  });
}

void Player::ServerDevourHp(int32_t value) {
  if (!ServerOnly()) return;
  _hp -= value;
  RpcShowPopupMessage(fmt::format("-{} Hp", value), FloatingValueType::Bleeding);
}

void Player::ServerRevive(int32_t hp, float delay) {
  if (!ServerOnly()) return;
  After(delay, [this, hp] {
    // Asked again after the delay: a player who came back to life meanwhile keeps the present hit
    // points and status.
    if (!IsDead()) return;
    _hp = hp;
    // IsDead tests both the hit points and the status, so setting only one would leave the player
    // dead.
    _status = Status::IDLE;
    RpcShowPopupMessage(fmt::format("Revived +{} Hp", hp), FloatingValueType::Heal);
  });
}

void Player::ServerRemoveDebuff(DebuffType debuffType) {
  if (ServerOnly()) debuffs.Remove(debuffType);
}

void Player::ServerStartCooldown(uint8_t skillId, float nextUse) {
  const GameSkill* learnt = _skills.Find(skillId);
  if (!learnt) return;
  // Find gives a read-only entry, so the change is made on a copy and written back through Set.
  GameSkill skill = *learnt;
  skill.nextUse = nextUse;
  _skills.Set(skillId, skill);
}

void Player::ServerClearCooldowns() {
  if (!ServerOnly()) return;
  for (const uint8_t skillId : _skills.Keys()) {
    GameSkill skill = _skills.At(skillId);
    skill.nextUse = 0;
    _skills.Set(skillId, skill);
  }
}

// Returns the damage that is left for the hit points, and pays for the absorbed part in mana.
// HallowedGround is tested first, so under it a hit costs no mana either.
int32_t Player::AbsorbDamage(int32_t damage) {
  if (Buffs().Contains(BuffType::HallowedGround)) return 0;
  // The product is taken in 64 bits, since a large hit times the percentage can pass the 32-bit
  // range. A shield of 30 against 55 damage gives 1650, so 16 points are absorbed.
  const int64_t hundredths = int64_t{BuffValue(BuffType::ManaShield)} * damage;
  const int32_t absorbed = RoundFloorToInt(static_cast<float>(hundredths) / 100);
  // A share below one point is not absorbed and costs nothing: 30 percent of 3 damage is 0.9, and
  // all 3 pass.
  if (absorbed < 1) return damage;
  // In the example above, 16 points need 32 mana; with that much the hit is reduced to 39.
  // Dividing the mana instead of multiplying the points keeps the test from overflowing.
  if (Mana() / kManaPerAbsorbedPoint >= absorbed) {
    ServerDecreaseMana(absorbed * kManaPerAbsorbedPoint);
    return damage - absorbed;
  }
  const int32_t lastMana = Mana();
  ServerDecreaseMana(lastMana);
  return damage - lastMana;
}

}  // namespace morvane
