/*
 * Remembers who attacked a player without cause, and gives outlaw points for killing without
 * cause. The signals arrive at the attacker's component: a target that survives gets the attacker
 * on its own list, while a kill raises the attacker's points. The tick forgives points and lets
 * old attackers drop off the list.
 */
#include "server/player/player_outlaws.h"

#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

constexpr uint8_t kHighestOutlawLevel = 3;
constexpr int32_t kPointsForgivenEachSecond = 2;

}  // namespace

PlayerOutlaws::PlayerOutlaws(Player& player) : PlayerComponent(player) {
  player.TargetSurvived.Connect(*this, &PlayerOutlaws::OnTargetSurvived);
  player.TargetKilled.Connect(*this, &PlayerOutlaws::OnTargetKilled);
  player.ServerTicked.Connect(*this, &PlayerOutlaws::ServerTick);
}

// Reflected damage answers an attack, even though it lands before the arrow that caused it.
bool PlayerOutlaws::IsUnprovoked(const GameEntity& target, DamageType damageType) const {
  const Player* victim = AsPlayer(&target);
  if (!victim || damageType == DamageType::Reflect) return false;
  // Striking a declared outlaw, or someone on one's own list of attackers, counts as provoked.
  return victim->OutlawLevel() < Player::kDeclaredOutlawLevel && !_player.Outlaws().Contains(victim->GetNetId());
}

void PlayerOutlaws::OnTargetSurvived(GameEntity& target, DamageType damageType) {
  if (IsUnprovoked(target, damageType)) target.Get<PlayerOutlaws>().AddOtlaw(_player.GetNetId());
}

void PlayerOutlaws::OnTargetKilled(GameEntity& target, DamageType damageType) {
  if (IsUnprovoked(target, damageType)) ServerAddOutlawPoints();
  // Killing a monster works off points by half its level, rounded down: level 7 removes 3.
  if (target.IsMonster()) ServerRemoveOutlawPoints(target.Level() / 2);
}

void PlayerOutlaws::ServerTick() {
  ServerRemoveOutlawPoints(kPointsForgivenEachSecond);
  // Walks over a copy, since Remove changes the list during the loop.
  for (const NetId attacker : std::vector(_player.Outlaws().Items())) {
    if (_outlawTimers[attacker] + BaseConstants::SelfProtectInSeconds > _player.NetworkTime()) continue;
    PlayerWrites::Outlaws(_player).Remove(attacker);
    _outlawTimers.erase(attacker);
  }
}

void PlayerOutlaws::AddOtlaw(NetId netId) {
  // True only for a new attacker. A repeated attack just renews the time, so the list gets no
  // duplicate and the attacker stays on it longer.
  const bool isNew = _outlawTimers.insert_or_assign(netId, _player.NetworkTime()).second;
  if (isNew) PlayerWrites::Outlaws(_player).Add(netId);
}

void PlayerOutlaws::ServerAddOutlawPoints() {
  // Read before the points are added, so the kill that lifts a player to the highest level still
  // counts at the ordinary rate.
  const bool isHighest = _player.OutlawLevel() == kHighestOutlawLevel;
  const int32_t points = isHighest ? BaseConstants::OutlawPointPerKillOnLevel3 : BaseConstants::OutlawPointPerKill;
  _player.SetOutlawPoints(_player.OutlawPoints() + points);
}

void PlayerOutlaws::ServerRemoveOutlawPoints(int32_t points) {
  _player.SetOutlawPoints(_player.OutlawPoints() - points);
}

}  // namespace morvane
