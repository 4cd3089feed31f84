// Sets a world scene up for the running role when it wakes.
#pragma once

#include <string>
#include <vector>

#include "platform/core/scene_object.h"

namespace morvane {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

// A server loses the main camera; a client gains its object pool and loses the objects that it must not run.
class WorldManager : public SceneObject {
 protected:
  void Configure(const Properties& values) override;
  void Awake() override;

 private:
  // A template's name.
  std::string objectPooler;
  // Names of objects of the same scene.
  std::vector<std::string> _clientObjectsToDestroy;
};

// Takes its object out of a server's world on the first frame.
class DestroyWhenServer : public Component {
 public:
  explicit DestroyWhenServer(SceneObject& object) : Component(object) {}

 protected:
  void Update() override;
};

// The object types that every world knows; any template may also say "destroyWhenServer": true.
void RegisterEngineTypes(World& world);

}  // namespace morvane
