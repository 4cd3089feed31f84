// Where things are in the town's scene: its characters, the waystones, the respawn point and the invasion's bosses.
#pragma once

#include <map>
#include <vector>

#include "platform/core/singleton_behaviour.h"
#include "shared/model/npc_type.h"
#include "shared/model/warp_point.h"

namespace morvane {

// Only the server reads the places; on a client the tables stay empty.
class ZaverSceneMapController : public SingletonBehaviour<ZaverSceneMapController> {
 public:
  const std::map<NpcType, Vec2>& NpcPositions() const { return _npcPositions; }
  const std::map<WarpPoint, Vec2>& WaypointsPositions() const { return _waypointsPositions; }
  Vec2 RespawnPoint() const { return _respawnPoint; }
  // In the order of the hunting board. Each is a Monster.
  const std::vector<Handle<SceneObject>>& EventBosses() const { return _eventBosses; }

 private:
  void AwakeSingleton() override;

  std::map<NpcType, Vec2> _npcPositions;
  std::map<WarpPoint, Vec2> _waypointsPositions;
  Vec2 _respawnPoint{0, 0};
  std::vector<Handle<SceneObject>> _eventBosses;
};

}  // namespace morvane
