// The course that both timed events take: players gather on their grounds, fight for ten minutes, and are counted
// out over five more.
#pragma once

#include <string>
#include <vector>

#include "server/events/event_ground.h"

namespace morvane {

class EventsInfoProvider;

inline constexpr double kSecondsPerMinute = 60;

// "1 minute", "2 minutes".
std::string MinutesText(int minutes);

// A component of the event's manager.
class TimedEvent : public Component {
 public:
  static constexpr double kArenaLength = 600;

  struct Rules {
    std::string name;
    bool (EventsInfoProvider::*isOpen)() const;
    bool announcesItsEnd;
  };

  TimedEvent(SceneObject& manager, Rules rules);

  void AddGround(EventGround& ground) { _grounds.push_back(&ground); }
  // None for a number that names no ground.
  EventGround* FindGround(int number) const;

  bool CanEnter(int number, int playerLevel) const;
  void Enter(int number, Player& player);
  void PlayerMovedFromArena(const Player& player);
  // Does nothing unless somebody has entered since the last end.
  void Begin();

 private:
  enum class Stage { Idle, Armed, Running };

  void Awake() override;
  Routine EndTimer();
  void MonstersWatcher();
  void SendMessageToPlayers(const std::string& message) const;

  Rules _rules;
  Handle<EventsInfoProvider> _eventsInfoProvider;
  std::vector<EventGround*> _grounds;
  Stage _stage = Stage::Idle;
  double _eventStartNetworkTime = 0;
};

}  // namespace morvane
