#include "client/compose.h"

#include "client/world/compose_world.h"
#include "shared/shared_types.h"

namespace morvane {

void ComposeClient(World& world) {
  RegisterSharedTypes(world);
  ComposeWorldViews(world);
}

}  // namespace morvane
