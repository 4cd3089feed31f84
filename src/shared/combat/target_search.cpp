/*
 * Finds colliders on the target layer by circle or by segment, then passes both results through
 * one filter for what the player may attack and has a clear line to.
 */
#include "shared/combat/target_search.h"

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

std::vector<GameEntity*> Attackable(const Player& player, Vec2 origin, const std::vector<Collider*>& colliders) {
  std::vector<GameEntity*> targets;
  for (const Collider* collider : colliders) {
    // An object that is not an entity becomes null here. CanAttackTarget must stay first, because
    // the line test dereferences the pointer.
    auto* entity = dynamic_cast<GameEntity*>(&collider->Object());
    if (player.CanAttackTarget(entity) && player.IsLineClear(origin, entity->Position())) targets.push_back(entity);
  }
  return targets;
}

}  // namespace

std::vector<GameEntity*> GetCircleAttackTargets(const Player& player, Vec2 centre, float radius) {
  const Physics& physics = player.GetWorld().GetPhysics();
  return Attackable(player, centre, physics.OverlapCircle(centre, radius, Layer::TargetCollider));
}

std::vector<GameEntity*> GetLineAttackTargets(const Player& player, Vec2 start, Vec2 end) {
  const auto hits = player.GetWorld().GetPhysics().CastSegment(start, end, Layer::TargetCollider);
  // The filter keeps the order of its input, on which the nearest-first result rests.
  return Attackable(player, start, Select(hits, &SegmentHit::collider));
}

}  // namespace morvane
