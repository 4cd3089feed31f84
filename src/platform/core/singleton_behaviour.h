// The base of a scene service that exists once in a world and is reached through `T::Singleton()`.
#pragma once

#include <stdexcept>

#include "platform/core/world.h"

namespace morvane {

template <class T>
class SingletonBehaviour : public SceneObject {
 public:
  // The current world's instance, or none.
  static T* Singleton() { return Singleton(World::Current()); }
  static T* Singleton(World& world) { return static_cast<T*>(world.Shared<Registration>().instance.Get()); }

  // Set once AwakeSingleton has returned.
  bool isFullyLoaded = false;

 protected:
  virtual void AwakeSingleton() {}

 private:
  struct Registration {
    Handle<SceneObject> instance;
  };

  void Awake() final {
    Handle<SceneObject>& instance = GetWorld().template Shared<Registration>().instance;
    if (instance && !instance->IsDestroyed()) {
      Destroy();
      throw std::logic_error("An instance of this singleton already exists.");
    }
    instance = this;
    AwakeSingleton();
    isFullyLoaded = true;
  }
};

}  // namespace morvane
