// How a world makes objects from templates and fills itself from scene files.
#include <algorithm>

#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/core/tile_map.h"
#include "platform/core/world.h"

namespace morvane {

// The type name doubles as the object's first name; callers overwrite it when the template or
// placement offers a better one.
std::unique_ptr<SceneObject> World::Make(const Properties& values) {
  const auto type = values.Get<std::string>("type");
  const auto maker = _types._makers.find(type);
  if (maker == _types._makers.end()) values.Fail(fmt::format("has the unknown type \"{}\"", type));
  auto object = maker->second();
  object->_name = type;
  object->_tag = values.Get<std::string>("tag", "");
  object->_active = values.Get("active", true);
  return object;
}

SceneObject& World::InstantiateObject(std::string_view name, Vec2 position, const Prepare& prepare) {
  const Scope scope(*this);
  const Properties& values = _content->Template(name);
  auto object = Make(values);
  object->_name = object->_templateName = name;
  object->_position = position;
  return Admit(std::move(object), values, prepare);
}

// Gives the object its values, scene name and serial without waking it, so that Place can enrol a
// whole scene first. The order matters: `prepare` overrides what Configure read, and decorators
// see the result of both.
SceneObject& World::Enrol(std::unique_ptr<SceneObject> object, const Properties& values, const Prepare& prepare) {
  object->_values = values;
  // The newest scene counts, so LoadSceneAdditive must push its name before it places anything.
  if (!_scenes.empty()) object->_sceneName = _scenes.back();
  object->Configure(values);
  if (prepare) prepare(*object);
  for (const auto& decorate : _types._decorators) decorate(*object);
  // Serials only grow and key an ordered map, so walking _objects goes from oldest to newest, and
  // FindByName returns the oldest match.
  const uint64_t serial = object->_serial = _nextSerial++;
  return *(_objects[serial] = std::move(object));
}

SceneObject& World::Admit(std::unique_ptr<SceneObject> object, const Properties& values, const Prepare& prepare) {
  SceneObject& enrolled = Enrol(std::move(object), values, prepare);
  enrolled.WakeAll();
  return enrolled;
}

SceneObject* World::Place(const Properties& ownValues) {
  const Properties values = _content->WithBase(ownValues);
  // Read from the merged values, so a base template can limit all its placements to one role. A
  // skipped placement uses up no serial.
  if (values.Has("only") && values.Get<std::string>("only") != (IsServer() ? "server" : "client")) return nullptr;
  auto object = Make(values);
  object->_templateName = ownValues.Get<std::string>("base", "");
  // The placement's own name wins, then its base, then the type: one with base "Crab" and no name
  // is called "Crab".
  object->_name = ownValues.Get("name", ownValues.Get("base", object->_name));
  object->_position = values.Get("position", Vec2{0, 0});
  object->_placed = true;
  return &Enrol(std::move(object), values, {});
}

SceneObject* World::FindByName(std::string_view name) const {
  for (const auto& [serial, object] : _objects) {
    if (object->Name() == name && !object->IsDestroyed()) return object.get();
  }
  return nullptr;
}

bool World::IsSceneLoaded(std::string_view name) const { return std::ranges::count(_scenes, name) > 0; }

void World::LoadSceneAdditive(const std::string& name) {
  const Scope scope(*this);
  const Properties scene = _content->ReadJson(fmt::format("scenes/{}.json", name));
  auto placements = scene.Get<std::vector<Properties>>("objects", {});
  for (const std::string& path : scene.Get<std::vector<std::string>>("maps", {})) {
    const auto& map = _maps.emplace_back(_content->Map(path, IsClient()));
    // Objects of the maps follow the scene's own, and so are also enrolled and woken after them.
    placements.insert(placements.end(), map->objects.begin(), map->objects.end());
  }
  _scenes.push_back(name);
  // Listeners see the new maps here, but none of this scene's objects yet.
  MapsChanged.Emit();

  // Everything is there before anything wakes, so that an object can look up the others of its scene by name.
  std::vector<SceneObject*> placed;
  for (const Properties& placement : placements) {
    if (SceneObject* object = Place(placement)) placed.push_back(object);
  }
  for (SceneObject* object : placed) object->WakeAll();
  SceneLoaded.Emit(name);
}

void World::ReplaceScenes(const std::string& name) {
  DestroyObjects(false);
  _scenes.clear();
  _maps.clear();
  // The old scenes are already gone, so there is nothing to return to: a load that throws ends the
  // world through Fail.
  try {
    LoadSceneAdditive(name);
  } catch (const std::exception& failure) {
    Fail(failure.what());
  }
}

}  // namespace morvane
