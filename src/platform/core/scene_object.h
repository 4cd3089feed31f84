// A thing in a scene, with a name, a tag and a place, and the components that add features to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/properties.h"
#include "platform/core/vec2.h"

namespace morvane {

class SceneObject;

// One address for each type: a cheaper key than its type_info.
template <class T>
inline constexpr char kTypeKey = 0;

// A behaviour that belongs to an object: it is active while the object is, and is destroyed with it at the latest.
class Component : public Behaviour {
 public:
  SceneObject& Object() const { return _object; }

 protected:
  explicit Component(SceneObject& object) : _object(object) {}

  // Asks for OnMoved whenever the object's position or rotation changes.
  void FollowMoves();
  virtual void OnMoved() {}

 private:
  friend class SceneObject;
  SceneObject& _object;
};

class SceneObject : public Behaviour {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // Empty for an object made without a template.
  const std::string& TemplateName() const { return _templateName; }
  // What the template and the scene set; components read their own keys here.
  const Properties& Values() const { return _values; }

  Vec2 Position() const { return _position; }
  void SetPosition(Vec2 position);
  // Degrees, counter-clockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);

  // An inactive object and its components take no steps and lose their routines, but keep their subscriptions.
  void SetActive(bool active);
  void Destroy() override;

  // A new object belongs to the scene loaded last, and is destroyed when that scene is replaced.
  const std::string& SceneName() const { return _sceneName; }
  void MoveToScene(std::string name) { _sceneName = std::move(name); }
  void KeepAcrossScenes() { _keptAcrossScenes = true; }
  // Placed by a scene's file rather than made by code.
  bool IsPlaced() const { return _placed; }

  // The first component that is a T, or none.
  template <class T>
  T* Find() const {
    // Attach files each component under its own class, so one found there is a T exactly.
    if (Component* exact = FindExactly(&kTypeKey<T>)) return static_cast<T*>(exact);
    for (const Attached& attached : _components) {
      if (T* component = dynamic_cast<T*>(attached.component.get())) return component;
    }
    return nullptr;
  }

  // The same for a component that must be there.
  template <class T>
  T& Get() const {
    T* component = Find<T>();
    if (!component) FailToFind(typeid(T).name());
    return *component;
  }

  // Takes a component over and, on an object that is awake, wakes it. Use Attach.
  void Adopt(const void* type, std::unique_ptr<Component> component);

 protected:
  // Reads the class's own keys, before the creator's values are set and the object wakes.
  virtual void Configure(const Properties& /*values*/) {}
  virtual void OnMoved(Vec2 /*from*/) {}

 private:
  friend class Component;
  friend class World;

  struct Attached {
    const void* type;
    std::unique_ptr<Component> component;
  };

  Component* FindExactly(const void* type) const;
  [[noreturn]] void FailToFind(const char* type) const;
  void WakeAll();
  void ApplyActive();
  void Detach(Component& component);

  // Visits the object, then its components, also those that a visit attaches.
  template <class Visit>
  void ForEachBehaviour(Visit visit) {
    visit(static_cast<Behaviour&>(*this));
    for (size_t i = 0; i < _components.size(); ++i) visit(static_cast<Behaviour&>(*_components[i].component));
  }

  std::string _name, _tag, _templateName, _sceneName;
  Properties _values;
  Vec2 _position{0, 0};
  float _rotation = 0;
  uint64_t _serial = 0;
  bool _active = true, _allAwake = false, _keptAcrossScenes = false, _placed = false;
  std::vector<Attached> _components;
  std::vector<Component*> _followers;
};

// Makes a world current for as long as it lives.
class WorldScope {
 public:
  explicit WorldScope(World& world);
  WorldScope(const WorldScope&) = delete;
  ~WorldScope();

 private:
  World* _previous;
};

// Adds the component T(owner, args...) to the owner.
template <class T, class Owner, class... Args>
T& Attach(Owner& owner, Args&&... args) {
  const WorldScope scope(owner.GetWorld());
  T* component = new T(owner, std::forward<Args>(args)...);
  owner.Adopt(&kTypeKey<T>, std::unique_ptr<Component>(component));
  return *component;
}

// The owner's T, attached first if it has none yet: for a component that others connect to as they are made, so
// that the order in which they are attached does not matter.
template <class T, class Owner>
T& Require(Owner& owner) {
  if (T* found = owner.template Find<T>()) return *found;
  return Attach<T>(owner);
}

}  // namespace morvane
