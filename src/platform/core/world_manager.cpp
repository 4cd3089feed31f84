/*
 * Fits a newly loaded scene to the running role. World enrols every placed object before waking
 * the first, so WorldManager::Awake can already find its scene's other objects by tag or by name
 * and ask for their destruction. DestroyWhenServer works one object at a time instead, from its
 * own Update.
 */
#include "platform/core/world_manager.h"

#include "platform/core/object_pooler.h"
#include "platform/core/world.h"

namespace morvane {

void WorldManager::Configure(const Properties& values) {
  objectPooler = values.Get<std::string>("objectPooler");
  _clientObjectsToDestroy = values.Get<std::vector<std::string>>("clientObjectsToDestroy", {});
}

void WorldManager::Awake() {
  World& world = GetWorld();
  if (world.IsServer()) {
    for (SceneObject* object : world.FindAll<SceneObject>()) {
      if (object->Tag() == kMainCameraTag) object->Destroy();
    }
    return;
  }
  world.Instantiate<ObjectPooler>(objectPooler);
  for (const std::string& name : _clientObjectsToDestroy) {
    if (SceneObject* object = world.FindByName(name)) object->Destroy();
  }
}

void DestroyWhenServer::Update() {
  if (GetWorld().IsServer()) Object().Destroy();
}

void RegisterEngineTypes(World& world) {
  ObjectTypes& types = world.Types();
  types.Register<SceneObject>("SceneObject");
  types.Register<ObjectPooler>("ObjectPooler");
  types.Register<WorldManager>("WorldManager");
  // Decorators run while an object is enrolled, after Configure and before it wakes, so the flag
  // is read from values already stored.
  types.Decorate<SceneObject>([](SceneObject& object) {
    if (object.Values().Get("destroyWhenServer", false)) Attach<DestroyWhenServer>(object);
  });
}

}  // namespace morvane
