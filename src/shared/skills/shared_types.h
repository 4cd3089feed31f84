// The object types that server and clients both make: whatever is spawned over the network or placed for both roles.
#pragma once

#include "platform/core/world.h"
#include "shared/entities/events_info_provider.h"
#include "shared/model/zaver_scene_map_controller.h"
#include "shared/monsters/monster_types.h"
#include "shared/player/pet_controller.h"
#include "shared/player/player.h"
#include "shared/skills/projectiles.h"

namespace morvane {

inline void RegisterSharedTypes(World& world) {
  RegisterMonsterTypes(world);
  RegisterProjectileTypes(world);
  ObjectTypes& types = world.Types();
  types.Register<Player>("Player");
  types.Register<PetController>("PetController");
  types.Register<EventsInfoProvider>("EventsInfoProvider");
  types.Register<ZaverSceneMapController>("ZaverSceneMapController");
}

}  // namespace morvane
