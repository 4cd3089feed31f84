// Whom a monster turns on: the attacker in range with the most threat.
#include <algorithm>

#include "shared/model/constants.h"
#include "shared/model/numbers.h"
#include "shared/monsters/monster.h"

namespace morvane {
namespace {

// The wait in After's units between a taunt and its threat; hits landing meanwhile still shape the
// outcome.
constexpr float kTauntDelay = 0.5f;
constexpr int64_t kTauntThreatPerLevel = 200;

// Enough to put the taunter well ahead of every rival.
int64_t TauntThreat(const Tally& threats, NetId taunterId, const GameEntity* taunter) {
  int32_t highest = 0;
  int64_t sum = 0;
  for (const auto& [id, threat] : threats) {
    if (id != taunterId) highest = std::max(highest, threat);
    sum += threat;
  }
  // With no rival above 0 the level decides: a level 10 taunter gets 10 * 200 = 2000.
  if (highest == 0 && taunter) return taunter->Level() * kTauntThreatPerLevel;
  if (threats.empty()) return 0;
  // The average takes in the taunter's own entry. Rivals at 300 and 100 and a taunter at 50 give
  // 300 + 450 / 3 = 450, which lifts the taunter to 500.
  return int64_t{highest} + RoundFloorToInt(static_cast<float>(sum) / static_cast<float>(threats.size()));
}

}  // namespace

void Monster::OnDamageReceived(NetId aggressorId, int32_t damage, int32_t threat) {
  // Overkill earns nothing: damage 50 with Hp() at -20 adds 30.
  Damages.Add(aggressorId, int64_t{damage} + std::min(Hp(), 0));
  Threats.Add(aggressorId, threat);
  CheckThread();
}

void Monster::CheckThread() {
  // The end of a forced move asks again.
  if (!ServerOnly() || _isDummy || IsForceMoving() || State() == State::DEAD) return;

  GameEntity* best = nullptr;
  int32_t bestThreat = -1;
  for (const auto& [id, threat] : Threats) {
    // The strict comparison leaves a tie with the earlier entry and spares weaker ones the lookup.
    // As bestThreat starts at -1, a threat of 0 can still win.
    GameEntity* entity = threat > bestThreat ? FindSpawned<GameEntity>(GetWorld(), id) : nullptr;
    if (!entity || entity->IsDead() || Distance(Position(), entity->TargetPoint()) > BaseConstants::NpcChaseRange)
      continue;
    best = entity;
    bestThreat = threat;
  }

  if (!best) return ServerSetStateIdle();
  if (_serverTarget == best) return;
  _serverTarget = best;
  StartChaseTarget();
}

void Monster::Taunt(NetId netId) {
  if (!ServerOnly() || IsDead()) return;
  After(kTauntDelay, [this, netId] {
    if (IsDead()) return;
    // The threat is worked out when the delay ends, from the tally as it stands then, not as it
    // stood when the taunt was made.
    Threats.Add(netId, TauntThreat(Threats, netId, FindSpawned<GameEntity>(GetWorld(), netId)));
    CheckThread();
  });
}

}  // namespace morvane
