/*
 * Runs the shared type registration and then the composers of the client's areas on one world, the
 * lobby and the administrator's panel alike, whichever role StartupManager later chooses.
 */
#include "client/compose.h"

#include "client/admin/admin_panel_manager.h"
#include "client/lobby/lobby_manager.h"
#include "client/ui/compose_hud.h"
#include "client/ui/economy/compose_economy.h"
#include "client/ui/events/compose_events.h"
#include "client/ui/town/compose_town.h"
#include "client/world/compose_world.h"
#include "shared/skills/shared_types.h"

namespace morvane {

void ComposeClient(World& world) {
  RegisterSharedTypes(world);
  ComposeLobby(world);
  ComposeAdmin(world);
  ComposeWorldViews(world);
  ComposeTown(world);
  ComposeEconomyWindows(world);
  ComposeEvents(world);
  ComposeHud(world);
}

}  // namespace morvane
