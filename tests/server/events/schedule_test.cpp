/*
 * Checks the daily timetable against the simulated clock: odd hours belong to the Chaos Castle,
 * even ones to the Devil Arena, and the beasts invade at 10 and 20. One test runs through a whole
 * day and compares what a player heard with the list built by AnnouncementsOfADay; the others jump
 * the clock or start the server late to see what is still announced.
 */
#include <fmt/format.h>

#include "events_test.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Schedule : public EventsTest {
 protected:
  std::vector<Monster*> LivingBeasts() {
    std::vector<Monster*> beasts = world.FindAll<Monster>();
    std::erase_if(beasts,
                  [](Monster* beast) { return !beast->IsPlaced() || !beast->IsEventMonster() || beast->IsDead(); });
    return beasts;
  }
};

std::string Stamped(int hour, int minute, const std::string& text) {
  return fmt::format("{:02}:{:02} {}", hour, minute, text);
}

// The lines have to stand in the order they are heard, since the two days are compared as lists.
// With 5 minutes left the stamp is 30 - 5, so :25, and the invasion's countdown from 9:50 to 9:59
// runs into the start at 10:00.
std::vector<std::string> AnnouncementsOfADay() {
  std::vector<std::string> day;
  for (int hour = 0; hour < 24; ++hour) {
    if (hour == 10 || hour == 20) day.push_back(Stamped(hour, 0, "Mythical Beasts invasion has started"));
    const std::string event = hour % 2 == 0 ? "[Devil Arena]" : "[Chaos Castle]";
    day.push_back(Stamped(hour, 24, event + " has been opened and will starts after 6 minutes"));
    for (int left = 5; left > 0; --left) {
      day.push_back(Stamped(hour, 30 - left, fmt::format("{} will starts after {} minute(s)", event, left)));
    }
    day.push_back(Stamped(hour, 30, event + " has been started!"));
    for (int left = 10; left > 0 && (hour == 9 || hour == 19); --left) {
      const std::string time = left == 1 ? "1 minute" : fmt::format("{} minutes", left);
      day.push_back(Stamped(hour, 60 - left, "Mythical Beasts invasion will be started in " + time));
    }
  }
  return day;
}

TEST_F(Schedule, AnnouncesAWholeDayAndOpensEachEntryForItsSixMinutes) {
  constexpr double kFrame = 2;
  Goer& ann = Join("Ann");
  const auto& flags = *ann.client.GetWorld().Find<EventsInfoProvider>();
  const auto runHalfAMinute = [&] {
    for (double second = 0; second < 30; second += kFrame) {
      world.Step(kFrame);
      // The client's world has to step too, as both the flags and the messages are read on its
      // side.
      ann.client.GetWorld().Step(kFrame);
    }
  };
  std::vector<std::string> day;
  for (int minutes = 0; minutes < 24 * 60; ++minutes) {
    // Looking at the half minute keeps a message that comes a few seconds late under the right
    // stamp, and the flags away from the moment they change.
    runHalfAMinute();
    const int hour = minutes / 60, minute = minutes % 60;
    for (const std::string& text : std::exchange(ann.heard, {})) day.push_back(Stamped(hour, minute, text));
    const bool open = minute >= 24 && minute < 30;
    ASSERT_EQ(flags.IsDevilArenaAvaiable(), open && hour % 2 == 0) << Stamped(hour, minute, "");
    ASSERT_EQ(flags.IsChaosCastleDungeonAvaiable(), open && hour % 2 == 1) << Stamped(hour, minute, "");
    runHalfAMinute();
  }
  EXPECT_EQ(day, AnnouncementsOfADay());
  EXPECT_THAT(Monsters(), IsEmpty()) << "nobody entered";
}

// Each jump of the clock passes over the planned day.
TEST_F(Schedule, AnInvasionBringsBackTheDeadBeastsEvenAfterTheClockHasJumped) {
  Goer& ann = Join("Ann");
  EXPECT_THAT(LivingBeasts(), IsEmpty());
  world.SetUtcNow(TomorrowAt(world, 9, 58));
  server.Skip(125);
  EXPECT_THAT(ann.heard, ElementsAre("Mythical Beasts invasion will be started in 2 minutes",
                                     "Mythical Beasts invasion will be started in 1 minute",
                                     "Mythical Beasts invasion has started"));
  const std::vector<Monster*> beasts = LivingBeasts();
  ASSERT_EQ(beasts.size(), 5u);

  Slay(*beasts[0], ann.player);
  // A beast that is alive is left as it is: this one still has its single hit point after the
  // invasion that brings back the dead one.
  TestState::Hp(*beasts[1]) = 1;
  world.SetUtcNow(TomorrowAt(world, 9, 59));
  server.Skip(65);
  EXPECT_TRUE(beasts[0]->IsSpawned());
  EXPECT_EQ(beasts[1]->Hp(), 1);
}

class LateSchedule : public EventsTest {
 protected:
  LateSchedule() : EventsTest(19, 30) {}
};

TEST_F(LateSchedule, AServerStartedAtHalfPastSevenOpensTheCastleBrieflyAndSkipsTheInvasion) {
  Goer& ann = Join("Ann");
  // This reaches 20:01, past the invasion at 20:00, yet neither its start nor its countdown from
  // 19:50 is heard.
  server.Skip(31 * 60);
  EXPECT_THAT(ann.heard, ElementsAre("[Chaos Castle] has been opened and will starts after 6 minutes",
                                     "[Chaos Castle] has been started!"));
}

}  // namespace
}  // namespace morvane
