#include "shared/model/npc_position_checker.h"

#include <algorithm>

#include "shared/model/zaver_scene_map_controller.h"

namespace morvane {

namespace {

// A unit more than a client needs to open a window, so that a request from an open window passes.
constexpr float kReach = 4.0f;

constexpr NpcType kMerchants[] = {NpcType::MiscSeller,          NpcType::PotionSeller,   NpcType::HeavyArmorMerchant,
                                  NpcType::CloseBattleMerchant, NpcType::HunterMerchant, NpcType::MageMerchant};

}  // namespace

bool NpcPositionChecker::IsNerby(Vec2 position, NpcType type) {
  const auto* town = ZaverSceneMapController::Singleton();
  return town && town->NpcPositions().contains(type) && Distance(position, town->NpcPositions().at(type)) <= kReach;
}

bool NpcPositionChecker::IsNerbyAnyMerchant(Vec2 position) {
  return std::ranges::any_of(kMerchants, [&](NpcType merchant) { return IsNerby(position, merchant); });
}

bool NpcPositionChecker::IsNerbyWaypoint(Vec2 position) {
  const auto* town = ZaverSceneMapController::Singleton();
  return town && std::ranges::any_of(town->WaypointsPositions(), [&](const auto& waystone) {
           return Distance(position, waystone.second) <= kReach;
         });
}

}  // namespace morvane
