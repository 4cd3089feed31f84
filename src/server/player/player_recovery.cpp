#include "server/player/player_recovery.h"

#include "shared/model/numbers.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr double kQuietSecondsBeforeHealing = 5;
constexpr float kShareAfterKillPerOption = 0.125f;

void Regenerate(Synced<int32_t>& pool, int32_t maximum, float gain, float& reserve) {
  if (pool >= maximum) return;
  reserve += gain;
  if (reserve < 1) return;
  pool = std::min(RoundFloorToInt(static_cast<float>(pool) + reserve), maximum);
  reserve = 0;
}

void RefillAfterKill(Player& player, Synced<int32_t>& pool, int32_t maximum, int32_t options, std::string_view unit) {
  if (player.IsDead() || options <= 0 || pool >= maximum) return;
  const float share = static_cast<float>(maximum) * kShareAfterKillPerOption * static_cast<float>(options);
  const int32_t gain = std::min(RoundFloorToInt(share), maximum - pool);
  pool += gain;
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
  Regenerate(_player._mana, maxMana, options.manaRegen * maxMana + formula.ManaRegen() * factor, _reserveManaPool);

  if (_player.NetworkTime() <= _player._lastTimeHitted + kQuietSecondsBeforeHealing) return;
  const int32_t maxHp = _player.MaxHp();
  Regenerate(_player._hp, maxHp, formula.HpRegen() + options.hpRegen * maxHp, _reserveHpPool);
}

void PlayerRecovery::ServerHpAfterKill() {
  RefillAfterKill(_player, _player._hp, _player.MaxHp(), _player.Modifiers().lifeAfterKill, "hp");
}

void PlayerRecovery::ServerManaAfterKill() {
  RefillAfterKill(_player, _player._mana, _player.MaxMana(), _player.Modifiers().manaAfterKill, "mana");
}

}  // namespace morvane
