/*
 * Polls the UTC clock once a second and launches routines that count down in minutes. Since a
 * condition stays true for many polls, a launch is remembered: an invasion by its hour and the
 * next date, an arena or a castle by the running flag of its Countdown. Awake resolves what the
 * scene must hold, and Start then links the countdowns to their events before the polling begins.
 */
#include "server/events/events_watcher.h"

#include <fmt/chrono.h>

#include "server/events/chaos_castle_dungeon_manager.h"
#include "server/events/devil_arena_manager.h"
#include "shared/entities/events_info_provider.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr int kMorningInvasion = 10, kEveningInvasion = 20;
constexpr int kInvasionWarningMinute = 50, kMinutesPerHour = 60;
constexpr int kEntryMinute = 24, kStartMinute = 30;
constexpr std::chrono::days kDay{1};

struct WallClock {
  std::chrono::sys_days date;
  int hour, minute;
};

WallClock ReadClock(const World& world) {
  // Rounding down to whole days gives midnight, and the rest is the time of day.
  const auto date = std::chrono::floor<std::chrono::days>(world.UtcNow());
  const std::chrono::hh_mm_ss time(world.UtcNow() - date);
  return {date, static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count())};
}

}  // namespace

// The monsters are looked up now, while they still bear the names that the scene gave them.
void EventsWatcher::Awake() {
  for (const std::string& name : Values().Get<std::vector<std::string>>("eventMonsters")) {
    auto* monster = dynamic_cast<Monster*>(GetWorld().FindByName(name));
    if (!monster) Values().Fail(fmt::format("names the event monster \"{}\", which the scene does not hold", name));
    _eventMonsters.push_back(monster);
  }
  _eventsInfoProvider = GetWorld().Find<EventsInfoProvider>();
  if (!_eventsInfoProvider || !GetWorld().Find<DevilArenaManager>() || !GetWorld().Find<ChaosCastleDungeonManager>()) {
    Values().Fail("needs an EventsInfoProvider and the managers of both events in its scene");
  }
}

void EventsWatcher::Start() {
  _devilArena = {"Devil Arena", "DevilArena", &EventsInfoProvider::ServerSetDevilArenaAvaiable,
                 DevilArenaManager::Singleton(GetWorld())->Event()};
  _chaosCastle = {"Chaos Castle", "ChaosCastle", &EventsInfoProvider::ServerSetChaosCastleDungeonAvaiable,
                  ChaosCastleDungeonManager::Singleton(GetWorld())->Event()};

  const WallClock now = ReadClock(GetWorld());
  // The evening's warning falls in the hour before it, so a start at 18:59 still plans today and
  // one at 19:00 plans tomorrow.
  _nextInvasionEventDate = now.hour < kEveningInvasion - 1 ? now.date : now.date + kDay;
  Repeat(1, 1, [this] { CheckTime(); });
}

void EventsWatcher::CheckTime() {
  const auto [today, hour, minute] = ReadClock(GetWorld());
  CheckInvasion(today, hour, minute);

  // Even hours belong to the arena and odd ones to the castle. A server that comes up at minute 27
  // still opens the entry, with 3 minutes to count.
  Countdown& countdown = hour % 2 == 0 ? _devilArena : _chaosCastle;
  if (!countdown.isRunning && minute >= kEntryMinute && minute <= kStartMinute) {
    StartRoutine(CountDownEntry(&countdown, kStartMinute - minute));
  }
}

void EventsWatcher::CheckInvasion(std::chrono::sys_days today, int hour, int minute) {
  // The clock has jumped over the planned evening, as it does when the machine has slept.
  if (_nextInvasionEventDate < today) {
    _nextInvasionEventDate = today;
    _lastInvasionEvent = 0;
  }

  // At 9:50 the coming hour is 10, so the morning's warning starts. Storing 10 blocks the
  // remaining polls up to 10:00. The evening stores 20 and moves the date on, which lets 10 match
  // again the next day.
  const int comingHour = hour + 1;
  if (_nextInvasionEventDate != today || minute < kInvasionWarningMinute || comingHour == _lastInvasionEvent) return;
  if (comingHour != kMorningInvasion && comingHour != kEveningInvasion) return;
  _lastInvasionEvent = comingHour;
  if (comingHour == kEveningInvasion) _nextInvasionEventDate = today + kDay;
  StartRoutine(CountDownInvasion(kMinutesPerHour - minute));
}

Routine EventsWatcher::CountDownInvasion(int minutes) {
  co_await NextFrame();
  for (; minutes > 0; --minutes) {
    SendMessageToPlayers("Mythical Beasts invasion will be started in " + MinutesText(minutes));
    co_await Seconds(kSecondsPerMinute);
  }
  for (const Handle<Monster>& monster : _eventMonsters) {
    // Monsters still alive from the last invasion are left as they are.
    if (monster && monster->IsDead()) monster->ServerReSpawn();
  }
  SendMessageToPlayers("Mythical Beasts invasion has started");
}

Routine EventsWatcher::CountDownEntry(Countdown* countdown, int minutes) {
  LogCounting(*countdown, "Started");
  // Set before the first wait, so that later polls in the entry minutes start no second countdown.
  countdown->isRunning = true;
  std::invoke(countdown->setOpen, *_eventsInfoProvider, true);
  SendMessageToPlayers(fmt::format("[{}] has been opened and will starts after 6 minutes", countdown->title));
  co_await Seconds(kSecondsPerMinute);
  // From 6 minutes this announces 5 down to 1, a minute apart, so an entry opened at minute 24
  // leads to a start at the half hour.
  while (--minutes > 0) {
    SendMessageToPlayers(fmt::format("[{}] will starts after {} minute(s)", countdown->title, minutes));
    co_await Seconds(kSecondsPerMinute);
  }

  // Entry closes before Begin, which looks at who is inside at that moment and does nothing if
  // nobody has entered.
  std::invoke(countdown->setOpen, *_eventsInfoProvider, false);
  SendMessageToPlayers(fmt::format("[{}] has been started!", countdown->title));
  countdown->event->Begin();
  // The starting minute itself would open the entry again.
  co_await Seconds(kSecondsPerMinute);
  countdown->isRunning = false;
  LogCounting(*countdown, "Ended");
}

void EventsWatcher::SendMessageToPlayers(const std::string& message) const {
  for (Player* player : Player::OnlinePlayers(GetWorld()).All()) player->TargetRpcShowServerMessage(message);
}

void EventsWatcher::LogCounting(const Countdown& countdown, std::string_view moment) const {
  const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(GetWorld().UtcNow()));
  Log::Info("{}Counting{} {:%F %T}", countdown.logName, moment, now);
}

}  // namespace morvane
