#include "shared/model/zaver_scene_map_controller.h"

#include "platform/core/content.h"
#include "platform/core/tile_map.h"

namespace morvane {

namespace {

constexpr std::string_view kRespawnPoint = "RespawnPoint";
constexpr std::string_view kEventBosses[] = {"Eikthyrnir", "Cerber", "Odin", "BabaYaga", "Beholder", "Ifrit", "Phoenix", "Wurgoth", "Lich"};

template <NamedEnum E>
void RecordIfMarked(std::map<E, Vec2>& positions, const Properties& placement, std::string_view key) {
  if (!placement.Has(key)) return;
  const auto name = placement.Get<std::string>(key);
  const auto member = ParseEnum<E>(name);
  if (!member) placement.Fail("has the unknown " + std::string(key) + " " + name);
  positions[*member] = placement.Get<Vec2>("position");
}

}  // namespace

// Reads the placements rather than the objects, since the town's figures are never made on the server.
void ZaverSceneMapController::AwakeSingleton() {
  const World& world = GetWorld();
  if (!world.IsServer()) return;
  const Properties scene = world.GetContent().ReadJson("scenes/" + SceneName() + ".json");
  for (const Properties& placement : scene.Get<std::vector<Properties>>("objects", {})) Record(placement);
  for (const auto& map : world.Maps()) {
    for (const Properties& placement : map->objects) Record(placement);
  }
  for (const std::string_view name : kEventBosses) {
    if (SceneObject* boss = world.FindByName(name)) _eventBosses.emplace_back(boss);
  }
}

void ZaverSceneMapController::Record(const Properties& placement) {
  const Properties values = GetWorld().GetContent().WithBase(placement);
  RecordIfMarked(_npcPositions, values, "npcType");
  RecordIfMarked(_waypointsPositions, values, "warpPoint");
  if (placement.Get("name", placement.Get<std::string>("base", "")) == kRespawnPoint) _respawnPoint = values.Get<Vec2>("position");
}

}  // namespace morvane
