// Which class the "type" of a template stands for, and which components a role adds to the objects of a class.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"

namespace morvane {

class ObjectTypes {
 public:
  template <class T>
  void Register(std::string type) {
    _makers[std::move(type)] = [] { return std::unique_ptr<SceneObject>(new T); };
  }

  // Runs on every new T, derived classes included, just before it wakes; in the order of these calls.
  template <class T>
  void Decorate(std::function<void(T&)> decorate) {
    _decorators.push_back([decorate = std::move(decorate)](SceneObject& object) {
      if (T* typed = dynamic_cast<T*>(&object)) decorate(*typed);
    });
  }

  // For a world that takes up another role.
  void ForgetDecorators() { _decorators.clear(); }

 private:
  friend class World;
  std::map<std::string, std::unique_ptr<SceneObject> (*)(), std::less<>> _makers;
  std::vector<std::function<void(SceneObject&)>> _decorators;
};

}  // namespace morvane
