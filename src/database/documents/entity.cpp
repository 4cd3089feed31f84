#include "database/documents/entity.h"

#include "platform/core/world.h"

namespace morvane {

StoredTime StoredNow() {
  const World* world = World::CurrentOrNone();
  return world ? world->UtcNow() : kMinimumDate;
}

}  // namespace morvane
