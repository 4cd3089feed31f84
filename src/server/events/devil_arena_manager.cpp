/*
 * Builds the event when the manager wakes: one TimedEvent attached to it, plus a ground for each
 * entry under "arenas", which the event then drives.
 */
#include "server/events/devil_arena_manager.h"

#include "server/events/devil_arena_behaviour.h"
#include "shared/entities/events_info_provider.h"

namespace morvane {

void DevilArenaManager::AwakeSingleton() {
  auto& event = Attach<TimedEvent>(
      *this, TimedEvent::Rules{
                 .name = "Devil Arena", .isOpen = &EventsInfoProvider::IsDevilArenaAvaiable, .announcesItsEnd = false});
  for (const Properties& arena : Values().Get<std::vector<Properties>>("arenas")) {
    event.AddGround(Attach<DevilArenaBehaviour>(*this, arena));
  }
}

}  // namespace morvane
