/*
 * Keeps the enabled targets in a list shared per world, and picks from it the one that a point
 * hits.
 */
#include "client/world/click_target.h"

#include "platform/core/world.h"

namespace morvane {
namespace {

struct ActiveTargets {
  std::vector<const ClickTarget*> all;
};

Rect BodyOf(const Properties& values) {
  // With neither value in the template, the box is 1 by 1 around (0, 0.5), so its lower edge lies
  // on the position.
  const Vec2 size = values.Get("bodySize", Vec2{1, 1});
  return Rect::Around(values.Get("targetPoint", Vec2{0, size.y / 2}), size);
}

}  // namespace

ClickTarget::ClickTarget(SceneObject& object, Rank rank) : ClickTarget(object, BodyOf(object.Values()), rank) {}

void ClickTarget::OnEnable() { GetWorld().Shared<ActiveTargets>().all.push_back(this); }

void ClickTarget::OnDisable() { std::erase(GetWorld().Shared<ActiveTargets>().all, this); }

const ClickTarget* ClickTarget::At(World& world, Vec2 point) {
  // Pairs compare rank first, then the negated y: at equal rank y 2 beats y 5. On a full tie the
  // target listed earlier stays.
  const auto claim = [](const ClickTarget* target) { return std::pair(target->_rank, -target->Object().Position().y); };
  const ClickTarget* best = nullptr;
  for (const ClickTarget* target : world.Shared<ActiveTargets>().all) {
    if (!target->_box.Contains(point - target->Object().Position())) continue;
    if (!best || claim(target) > claim(best)) best = target;
  }
  return best;
}

}  // namespace morvane
