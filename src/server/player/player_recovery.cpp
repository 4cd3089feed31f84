/*
 * Gives hit points and mana back to the living, on regeneration ticks and after kills, up to what
 * the pool lacks. Gains from ticks gather in a reserve for each pool until they reach a whole
 * point, while gains after a kill are paid at once and shown to the player.
 */
#include "server/player/player_recovery.h"

#include "shared/model/numbers.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr double kQuietSecondsBeforeHealing = 5;
constexpr float kShareAfterKillPerOption = 0.125f;

using Restore = void (Player::*)(int32_t amount);

// What comes back this tick, if a whole point has gathered; the part of a point waits for the next.
int32_t Regeneration(int32_t pool, int32_t maximum, float gain, float& reserve) {
  if (pool >= maximum) return 0;
  // With a pool of 100 and a gain of 0.4 the reserve goes to 0.4, 0.8 and 1.2; the third tick
  // returns 1 and the reserve starts again from zero. A full pool returns above and leaves the
  // reserve as it is.
  reserve += gain;
  if (reserve < 1) return 0;
  const int32_t regenerated = std::min(RoundFloorToInt(static_cast<float>(pool) + reserve), maximum) - pool;
  reserve = 0;
  return regenerated;
}

void RefillAfterKill(Player& player, int32_t pool, int32_t maximum, int32_t options, Restore restore,
                     std::string_view unit) {
  if (player.IsDead() || options <= 0 || pool >= maximum) return;
  // Each option is worth an eighth of the maximum. With a maximum of 800 and 2 options the share
  // is 200, but a pool at 650 lacks only 150, so 150 is restored and shown.
  const float share = static_cast<float>(maximum) * kShareAfterKillPerOption * static_cast<float>(options);
  const int32_t gain = std::min(RoundFloorToInt(share), maximum - pool);
  (player.*restore)(gain);
  player.RpcShowPopupMessage(fmt::format("+{} {}", gain, unit), FloatingValueType::Heal);
}

}  // namespace

PlayerRecovery::PlayerRecovery(Player& player) : PlayerComponent(player) {
  player.ServerRegenTicked.Connect(*this, &PlayerRecovery::ServerRegenTick);
  player.TargetKilled.Connect(*this, &PlayerRecovery::ServerHpAfterKill);
  player.TargetKilled.Connect(*this, &PlayerRecovery::ServerManaAfterKill);
}

void PlayerRecovery::ServerRegenTick() {
  if (_player.IsDead()) return;
  const PlayerFormula formula = _player.PlayerFormula();
  const ItemModifiers& options = _player.Modifiers();

  const int32_t maxMana = _player.MaxMana();
  const float factor = 1 + _player.PassiveValue(CharacterSkillType::AutomaticManaRecoveryIncrease) / 100;
  // The passive raises only the formula's part; the share of the maximum that comes from item
  // options is added untouched.
  const float manaGain = options.manaRegen * maxMana + formula.ManaRegen() * factor;
  if (const int32_t mana = Regeneration(_player.Mana(), maxMana, manaGain, _reserveManaPool); mana > 0) {
    _player.ServerRestoreMana(mana);
  }

  // This return holds back hit points alone, so mana has to be dealt with above it. After a hit at
  // second 100, healing waits until the time is past 105.
  if (_player.NetworkTime() <= _player.LastTimeHitted() + kQuietSecondsBeforeHealing) return;
  const int32_t maxHp = _player.MaxHp();
  const float hpGain = formula.HpRegen() + options.hpRegen * maxHp;
  if (const int32_t hp = Regeneration(_player.Hp(), maxHp, hpGain, _reserveHpPool); hp > 0) _player.ServerRestoreHp(hp);
}

void PlayerRecovery::ServerHpAfterKill() {
  RefillAfterKill(_player, _player.Hp(), _player.MaxHp(), _player.Modifiers().lifeAfterKill, &Player::ServerRestoreHp,
                  "hp");
}

void PlayerRecovery::ServerManaAfterKill() {
  RefillAfterKill(_player, _player.Mana(), _player.MaxMana(), _player.Modifiers().manaAfterKill,
                  &Player::ServerRestoreMana, "mana");
}

}  // namespace morvane
