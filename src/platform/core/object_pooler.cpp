/*
 * Keeps copies of templates for reuse. Configure fills the list of items, Start makes the first
 * copies, and both lookups go through Take, which prefers an idle copy and otherwise makes one if
 * a matching item may expand.
 */
#include "platform/core/object_pooler.h"

#include "platform/core/content.h"

namespace morvane {

template <class Matches>
SceneObject* ObjectPooler::Take(Matches matches) {
  // The copy comes back still inactive; until the caller activates it, the next matching call can
  // return the same one. Handles of vanished copies read as null and are skipped.
  for (const Handle<SceneObject>& handle : pooledObjects) {
    SceneObject* copy = handle.Get();
    if (copy && !copy->IsActive() && !copy->IsDestroyed() && matches(copy->Name(), copy->Tag())) return copy;
  }
  for (const ObjectPoolItem& item : itemsToPool) {
    const auto tag = GetWorld().GetContent().Template(item.objectToPool).Get<std::string>("tag", "");
    if (item.shouldExpand && matches(item.objectToPool, tag)) return &AddCopy(item);
  }
  return nullptr;
}

SceneObject* ObjectPooler::GetPooledObject(std::string_view tag) {
  return Take([&](std::string_view, std::string_view ownTag) { return ownTag == tag; });
}

SceneObject* ObjectPooler::GetPooledObjectByname(std::string_view name) {
  return Take([&](std::string_view ownName, std::string_view) { return ownName == name; });
}

void ObjectPooler::Clear() {
  itemsToPool.clear();
  // Forgets the copies without destroying them.
  pooledObjects.clear();
}

void ObjectPooler::Configure(const Properties& values) {
  for (const Properties& item : values.Get<std::vector<Properties>>("itemsToPool", {})) {
    itemsToPool.push_back(
        {item.Get("amountToPool", 0), item.Get<std::string>("objectToPool"), item.Get("shouldExpand", false)});
  }
}

void ObjectPooler::Start() {
  for (const ObjectPoolItem& item : itemsToPool) {
    for (int copy = 0; copy < item.amountToPool; ++copy) AddCopy(item);
  }
}

SceneObject& ObjectPooler::AddCopy(const ObjectPoolItem& item) {
  // A copy is switched off while it is made, so Take counts it as idle.
  SceneObject& copy =
      GetWorld().Instantiate(item.objectToPool, {0, 0}, [](SceneObject& made) { made.SetActive(false); });
  pooledObjects.emplace_back(copy);
  return copy;
}

}  // namespace morvane
