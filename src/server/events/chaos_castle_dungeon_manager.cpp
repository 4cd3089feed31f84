/*
 * Sets up the Chaos Castle event when the service wakes: one TimedEvent, and one castle for each
 * entry under "dungeons", added to it as a ground.
 */
#include "server/events/chaos_castle_dungeon_manager.h"

#include "server/events/chaos_castle_dungeon_behaviour.h"
#include "shared/entities/events_info_provider.h"

namespace morvane {

void ChaosCastleDungeonManager::AwakeSingleton() {
  auto& event = Attach<TimedEvent>(*this, TimedEvent::Rules{.name = "Chaos Castle Dungeon",
                                                            .isOpen = &EventsInfoProvider::IsChaosCastleDungeonAvaiable,
                                                            .announcesItsEnd = true});
  for (const Properties& dungeon : Values().Get<std::vector<Properties>>("dungeons")) {
    event.AddGround(Attach<ChaosCastleDungeonBehaviour>(*this, dungeon));
  }
}

ChaosCastleDungeonBehaviour* ChaosCastleDungeonManager::FindDungeon(int number) const {
  // The downcast relies on AwakeSingleton adding grounds of this one type; a null result stays
  // null.
  return static_cast<ChaosCastleDungeonBehaviour*>(Event().FindGround(number));
}

}  // namespace morvane
