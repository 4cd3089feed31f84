#include <gtest/gtest.h>

#include "platform/core/content.h"
#include "platform/core/version.h"
#include "shared/model/npc_position_checker.h"
#include "shared/model/zaver_scene_map_controller.h"
#include "shared/model/zone_provider.h"

namespace morvane {
namespace {

std::unique_ptr<World> LoadTown(Role role) {
  auto content = std::make_shared<Content>(FindContentFolder());
  content->Overlay("scenes/Town.json", R"({"objects": [
    {"type": "ZaverSceneMapController"},
    {"type": "SceneObject", "only": "client", "npcType": "Enchanter", "position": [10, 0]},
    {"type": "SceneObject", "npcType": "MageMerchant", "position": [30, 0]},
    {"type": "SceneObject", "warpPoint": "Jungle2", "position": [50, 0]},
    {"type": "SceneObject", "name": "RespawnPoint", "position": [70, 1]}]})");
  auto world = std::make_unique<World>(role, content);
  world->Types().Register<ZaverSceneMapController>("ZaverSceneMapController");
  world->LoadSceneAdditive("Town");
  return world;
}

TEST(TownMap, ReachIsFourUnitsInclusive) {
  const auto world = LoadTown(Role::Server);
  const World::Scope scope(*world);
  EXPECT_TRUE(NpcPositionChecker::IsNerby({14, 0}, NpcType::Enchanter));
  EXPECT_FALSE(NpcPositionChecker::IsNerby({14.01f, 0}, NpcType::Enchanter));
  EXPECT_FALSE(NpcPositionChecker::IsNerby({10, 0}, NpcType{99}));
  EXPECT_TRUE(NpcPositionChecker::IsNerbyAnyMerchant({30, 4}));
  EXPECT_FALSE(NpcPositionChecker::IsNerbyAnyMerchant({10, 0}));
  EXPECT_TRUE(NpcPositionChecker::IsNerbyWaypoint({46, 0}));
  EXPECT_FALSE(NpcPositionChecker::IsNerbyWaypoint({45.9f, 0}));
  EXPECT_EQ(ZoneProvider::GetWarpPosition(WarpPoint::Jungle2).value().Position, Vec2(50, 0));
  EXPECT_EQ(ZaverSceneMapController::Singleton()->RespawnPoint(), Vec2(70, 1));
}

TEST(TownMap, AClientKnowsOnlyTheRegionsOfWarps) {
  const auto world = LoadTown(Role::Client);
  const World::Scope scope(*world);
  EXPECT_FALSE(NpcPositionChecker::IsNerby({10, 0}, NpcType::Enchanter));
  const auto warp = ZoneProvider::GetWarpPosition(WarpPoint::Jungle2).value();
  EXPECT_EQ(warp.Position, Vec2(0, 0));
  EXPECT_EQ(warp.Region, CharacterMapRegion::Jungle);
}

}  // namespace
}  // namespace morvane
