#include "platform/core/scene_object.h"

#include <fmt/core.h>

namespace morvane {

void Component::FollowMoves() { _object._followers.push_back(this); }

SceneObject::~SceneObject() {
  while (!_components.empty()) Detach(*_components.back().component);
}

void SceneObject::SetPosition(Vec2 position) {
  const Vec2 from = std::exchange(_position, position);
  if (from == position) return;
  for (Component* follower : _followers) follower->OnMoved();
  OnMoved(from);
}

void SceneObject::SetRotation(float degrees) {
  if (std::exchange(_rotation, degrees) == degrees) return;
  for (Component* follower : _followers) follower->OnMoved();
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_active, active) != active && _allAwake) ApplyActive();
}

void SceneObject::Destroy() {
  if (IsDestroyed()) return;
  const WorldScope scope(GetWorld());
  ForEachBehaviour([](Behaviour& behaviour) { behaviour.Behaviour::Destroy(); });
}

void SceneObject::Adopt(const void* type, std::unique_ptr<Component> component) {
  Behaviour& behaviour = *component;
  _components.push_back({type, std::move(component)});
  if (IsDestroyed()) return behaviour.Destroy();
  if (!_allAwake) return;
  behaviour.Wake();
  behaviour.SetEnabled(_active);
}

Component* SceneObject::FindExactly(const void* type) const {
  for (const Attached& attached : _components) {
    if (attached.type == type) return attached.component.get();
  }
  return nullptr;
}

void SceneObject::FailToFind(const char* type) const {
  throw std::logic_error(fmt::format("\"{}\" has no component {}", _name, type));
}

void SceneObject::WakeAll() {
  ForEachBehaviour([&](Behaviour& behaviour) {
    behaviour.Wake();
    behaviour.SetEnabled(_active);
  });
  _allAwake = true;
  ApplyActive();
}

void SceneObject::ApplyActive() {
  const WorldScope scope(GetWorld());
  ForEachBehaviour([&](Behaviour& behaviour) { behaviour.SetEnabled(_active); });
}

void SceneObject::Detach(Component& component) {
  std::erase(_followers, &component);
  std::erase_if(_components, [&](const Attached& attached) { return attached.component.get() == &component; });
}

}  // namespace morvane
