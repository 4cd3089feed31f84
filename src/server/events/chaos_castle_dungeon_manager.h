// The Chaos Castle: the scene service that holds the dungeons and runs their event.
#pragma once

#include "platform/core/singleton_behaviour.h"
#include "server/events/timed_event.h"

namespace morvane {

class ChaosCastleDungeonBehaviour;

class ChaosCastleDungeonManager : public SingletonBehaviour<ChaosCastleDungeonManager> {
 public:
  TimedEvent& Event() const { return Get<TimedEvent>(); }
  // None for a number that names no dungeon.
  ChaosCastleDungeonBehaviour* FindDungeon(int number) const;

 private:
  void AwakeSingleton() override;
};

}  // namespace morvane
