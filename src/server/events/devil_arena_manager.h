// The Devil Arena: the scene service that holds the arenas and runs their event.
#pragma once

#include "platform/core/singleton_behaviour.h"
#include "server/events/timed_event.h"

namespace morvane {

class DevilArenaManager : public SingletonBehaviour<DevilArenaManager> {
 public:
  TimedEvent& Event() const { return Get<TimedEvent>(); }

 private:
  void AwakeSingleton() override;
};

}  // namespace morvane
