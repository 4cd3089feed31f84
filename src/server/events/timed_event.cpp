/*
 * Drives a set of grounds through one event at a time. The first entry arms an idle event, Begin
 * runs only an armed one, and the end timer sets it back to idle, so a start that nobody entered
 * for passes without effect. While it runs, a periodic check gives the grounds the seconds since
 * the start.
 */
#include "server/events/timed_event.h"

#include "platform/core/world.h"
#include "shared/entities/events_info_provider.h"

namespace morvane {
namespace {

constexpr double kWatchPeriod = 10;
constexpr int kClosingMinutes = 5;

}  // namespace

std::string MinutesText(int minutes) { return minutes == 1 ? "1 minute" : fmt::format("{} minutes", minutes); }

TimedEvent::TimedEvent(SceneObject& manager, Rules rules) : Component(manager), _rules(std::move(rules)) {}

void TimedEvent::Awake() { _eventsInfoProvider = GetWorld().Find<EventsInfoProvider>(); }

EventGround* TimedEvent::FindGround(int number) const {
  for (EventGround* ground : _grounds) {
    if (ground->Admission().number == number) return ground;
  }
  return nullptr;
}

bool TimedEvent::CanEnter(int number, int playerLevel) const {
  const EventGround* ground = FindGround(number);
  // The ground is tested first, as an unknown number yields null.
  return ground && std::invoke(_rules.isOpen, *_eventsInfoProvider) && ground->CanEnter(playerLevel);
}

void TimedEvent::Enter(int number, Player& player) {
  EventGround* ground = FindGround(number);
  if (!ground) return;
  ground->Enter(player);
  if (_stage == Stage::Idle) _stage = Stage::Armed;
}

void TimedEvent::PlayerMovedFromArena(const Player& player) {
  for (EventGround* ground : _grounds) ground->TryRemove(player);
}

void TimedEvent::Begin() {
  if (_stage != Stage::Armed) return;
  _stage = Stage::Running;
  _eventStartNetworkTime = GetWorld().NetworkTime();
  for (EventGround* ground : _grounds) {
    if (ground->HasPlayers()) Guard([&] { ground->Begin(); });
  }
  StartRoutine(EndTimer());
}

Routine TimedEvent::EndTimer() {
  RoutineHandle watcher = Repeat(kWatchPeriod, kWatchPeriod, [this] { MonstersWatcher(); });
  // The closing minutes come on top of kArenaLength, so the event lasts that many seconds plus
  // five minutes.
  co_await Seconds(kArenaLength);
  for (int minutes = kClosingMinutes; minutes > 0; --minutes) {
    SendMessageToPlayers(fmt::format("{} ends in {}.", _rules.name, MinutesText(minutes)));
    co_await Seconds(kSecondsPerMinute);
  }

  if (_rules.announcesItsEnd) SendMessageToPlayers(_rules.name + " ends.");
  // The checks stop before the grounds end, so none can bring monsters back to a cleared ground.
  watcher.Stop();
  _stage = Stage::Idle;
  for (EventGround* ground : _grounds) Guard([&] { ground->End(); });
}

void TimedEvent::MonstersWatcher() {
  // Grounds that were empty at the start are checked and ended too, so both calls must cope with
  // one that never began.
  for (EventGround* ground : _grounds) ground->CheckMonsters(GetWorld().NetworkTime() - _eventStartNetworkTime);
}

void TimedEvent::SendMessageToPlayers(const std::string& message) const {
  for (const EventGround* ground : _grounds) ground->SendMessageToPlayers(message);
}

}  // namespace morvane
