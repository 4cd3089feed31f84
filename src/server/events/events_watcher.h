// Follows the UTC clock and starts the timed events: two invasions a day, and an arena or a castle every hour.
#pragma once

#include <chrono>
#include <vector>

#include "platform/core/scene_object.h"

namespace morvane {

class EventsInfoProvider;
class Monster;
class TimedEvent;

class EventsWatcher : public SceneObject {
 private:
  // The minutes before an arena or a castle starts, in which its entry is open.
  struct Countdown {
    std::string_view title, logName;
    void (EventsInfoProvider::*setOpen)(bool);
    Handle<TimedEvent> event;
    bool isRunning = false;
  };

  void Awake() override;
  void Start() override;
  void CheckTime();
  void CheckInvasion(std::chrono::sys_days today, int hour, int minute);
  Routine CountDownInvasion(int minutes);
  Routine CountDownEntry(Countdown* countdown, int minutes);
  void SendMessageToPlayers(const std::string& message) const;
  void LogCounting(const Countdown& countdown, std::string_view moment) const;

  std::vector<Handle<Monster>> _eventMonsters;
  Handle<EventsInfoProvider> _eventsInfoProvider;
  std::chrono::sys_days _nextInvasionEventDate;
  // The hour of the last invasion, or 0.
  int _lastInvasionEvent = 0;
  Countdown _devilArena, _chaosCastle;
};

}  // namespace morvane
