/*
 * Leads an attack from enemy to enemy: `Struck` moves the end and notes who is about to die, and
 * `PickNext` draws from those around that end.
 */
#include "shared/skills/chain.h"

#include <algorithm>

#include "platform/core/random.h"

namespace morvane {

void Chain::Struck(GameEntity& enemy, SkillHit hit) {
  _end = enemy.Position();
  if (enemy.Hp() - hit.damage <= 0) _doomed.push_back(&enemy);
}

GameEntity* Chain::PickNext() const {
  Entities candidates = _cast.EnemiesAround(_end, _reach);
  // The enemy just struck is left out by its position, so others on the same spot are too.
  std::erase_if(candidates, [&](GameEntity* enemy) {
    return NearlyEqual(enemy->Position(), _end) || std::ranges::count(_doomed, enemy) > 0;
  });
  return candidates.empty() ? nullptr : _cast.caster.GetRandom().Pick(candidates);
}

}  // namespace morvane
