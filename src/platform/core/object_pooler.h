// Keeps inactive copies of often-used objects. A caller places and activates a copy, and frees it by deactivating it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/singleton_behaviour.h"

namespace morvane {

struct ObjectPoolItem {
  int amountToPool = 0;
  // A template's name.
  std::string objectToPool;
  bool shouldExpand = false;
};

class ObjectPooler : public SingletonBehaviour<ObjectPooler> {
 public:
  // A free copy with that tag, or a new one where its entry may expand, or none.
  SceneObject* GetPooledObject(std::string_view tag);
  SceneObject* GetPooledObjectByname(std::string_view name);
  // Forgets the entries and the copies; the copies themselves stay as they are.
  void Clear();

  std::vector<ObjectPoolItem> itemsToPool;
  std::vector<Handle<SceneObject>> pooledObjects;

 protected:
  void Configure(const Properties& values) override;
  void Start() override;

 private:
  template <class Matches>
  SceneObject* Take(Matches matches);
  SceneObject& AddCopy(const ObjectPoolItem& item);
};

}  // namespace morvane
