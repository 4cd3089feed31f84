/*
 * Fills the town's tables once from the scene's configured values, on the server, when the
 * singleton awakes.
 */
#include "shared/model/zaver_scene_map_controller.h"

namespace morvane {

namespace {

constexpr std::string_view kHuntingBoardOrder[] = {"Eikthyrnir", "Cerber",  "Odin",    "BabaYaga", "Beholder",
                                                   "Ifrit",      "Phoenix", "Wurgoth", "Lich"};

template <NamedEnum E>
std::map<E, Vec2> ReadPlaces(const Properties& places) {
  std::map<E, Vec2> positions;
  // The enumeration drives the lookup, so each member is read under its own name:
  // NpcType::Storage1 looks for "Storage1". Renaming a member therefore changes the key that the
  // scene data must use.
  for (const auto& [member, name] : kEnumEntries<E>) positions[member] = places.Get<Vec2>(name);
  return positions;
}

}  // namespace

void ZaverSceneMapController::AwakeSingleton() {
  if (!GetWorld().IsServer()) return;
  _npcPositions = ReadPlaces<NpcType>(Values().Get<Properties>("npcPositions"));
  _waypointsPositions = ReadPlaces<WarpPoint>(Values().Get<Properties>("waypoints"));
  _respawnPoint = Values().Get<Vec2>("respawnPoint");
  const auto bosses = Values().Get<std::vector<std::string>>("eventBosses", {});
  // Walks the board's order, not the configured list, so the result follows the board. A boss is
  // left out when the scene has no object of that name or the configuration does not list it, and
  // a configured name absent from the board is ignored.
  for (const std::string_view name : kHuntingBoardOrder) {
    SceneObject* boss = GetWorld().FindByName(name);
    if (boss && std::ranges::count(bosses, name) > 0) _eventBosses.emplace_back(boss);
  }
}

}  // namespace morvane
