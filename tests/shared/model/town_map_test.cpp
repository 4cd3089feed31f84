/*
 * Checks who stands near what in the town, using the positions from the shipped scene. LoadTown
 * cuts the one object with the positions out of that scene and loads it alone, as server or as
 * client. The tests then measure from the loaded positions, so moving an NPC in the scene does not
 * break the reach checks by itself.
 */
#include <gtest/gtest.h>

#include "platform/core/content.h"
#include "platform/core/version.h"
#include "shared/model/collections.h"
#include "shared/model/npc_position_checker.h"
#include "shared/model/zaver_scene_map_controller.h"
#include "shared/model/zone_provider.h"

namespace morvane {
namespace {

std::unique_ptr<World> LoadTown(Role role) {
  auto content = std::make_shared<Content>(FindContentFolder());
  const Properties shipped = content->ReadJson("scenes/ValleyOfZaverScene.json");
  // Single throws unless exactly one object has positions, so a second map controller in the scene
  // fails here.
  const auto controller = Single(shipped.Get<std::vector<Properties>>("objects"),
                                 [](const Properties& object) { return object.Has("npcPositions"); });
  content->Overlay("scenes/Town.json", R"({"objects": [)" + controller.Dump() + "]}");
  auto world = std::make_unique<World>(role, content);
  // The type has to be registered before the scene that names it is loaded.
  world->Types().Register<ZaverSceneMapController>("ZaverSceneMapController");
  world->LoadSceneAdditive("Town");
  return world;
}

TEST(TownMap, ReachIsFourUnitsInclusive) {
  const auto world = LoadTown(Role::Server);
  // The static calls below are handed no world, so this scope stays open to the end; being
  // declared after the world, it also closes before the world goes.
  const World::Scope scope(*world);
  const auto& town = *ZaverSceneMapController::Singleton();
  const Vec2 enchanter = town.NpcPositions().at(NpcType::Enchanter);
  EXPECT_TRUE(NpcPositionChecker::IsNerby(enchanter - Vec2(4, 0), NpcType::Enchanter));
  EXPECT_FALSE(NpcPositionChecker::IsNerby(enchanter - Vec2(4.01f, 0), NpcType::Enchanter));
  // An NPC without a position is simply not near, and no exception escapes.
  EXPECT_FALSE(NpcPositionChecker::IsNerby(enchanter, NpcType{99}));
  EXPECT_FALSE(NpcPositionChecker::IsNerbyAnyMerchant(enchanter));
  EXPECT_TRUE(NpcPositionChecker::IsNerbyAnyMerchant(town.NpcPositions().at(NpcType::MageMerchant)));

  const Vec2 waystone = ZoneProvider::GetWarpPosition(WarpPoint::Jungle2).value().Position;
  EXPECT_EQ(waystone, town.WaypointsPositions().at(WarpPoint::Jungle2));
  EXPECT_TRUE(NpcPositionChecker::IsNerbyWaypoint(waystone - Vec2(4, 0)));
  EXPECT_FALSE(NpcPositionChecker::IsNerbyWaypoint(waystone - Vec2(4.1f, 0)));
}

TEST(TownMap, AClientKnowsOnlyTheRegionsOfWarps) {
  const auto world = LoadTown(Role::Client);
  const World::Scope scope(*world);
  EXPECT_TRUE(ZaverSceneMapController::Singleton()->NpcPositions().empty());
  const auto warp = ZoneProvider::GetWarpPosition(WarpPoint::Jungle2).value();
  // The client has no positions, so a warp still names its region but its point stays at zero;
  // callers there must not use the position.
  EXPECT_EQ(warp.Position, Vec2(0, 0));
  EXPECT_EQ(warp.Region, CharacterMapRegion::Jungle);
}

}  // namespace
}  // namespace morvane
