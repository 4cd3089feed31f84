/*
 * Keeps a world's rules in a slot that the world shares.
 */
#include "shared/combat/hit_rules.h"

#include "platform/core/world.h"

namespace morvane {
namespace {

struct InstalledHitRules {
  std::unique_ptr<HitRules> rules;
};

}  // namespace

HitRules* HitRules::Of(World& world) { return world.Shared<InstalledHitRules>().rules.get(); }

void HitRules::Install(World& world, std::unique_ptr<HitRules> rules) {
  // This destroys any rules installed before, so pointers from Of must not be kept.
  world.Shared<InstalledHitRules>().rules = std::move(rules);
}

}  // namespace morvane
