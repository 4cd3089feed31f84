/*
 * Checks when coroutines and delayed calls resume, and what ends them. Routines write notes
 * stamped with the frame number, so each expected trace gives both order and timing; Run advances
 * in frames of 0.02 s, which makes 0.1 s five frames. Clocks and random draws are checked at the
 * end.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class Routines : public testing::Test {
 protected:
  void Note(std::string_view what) { trace.push_back(fmt::format("{}@{}", what, world.FrameCount())); }

  // The start runs at once, and Seconds(0) does not give up the frame, so both notes carry frame
  // 0. Inner begins in frame 2 and waits five frames, and its caller goes on in the same frame 7.
  Routine EveryWait() {
    Note("inline");
    co_await Seconds(0);
    Note("zero");
    co_await EndOfFrame();
    Note("end");
    co_await NextFrame();
    Note("next");
    co_await Inner();
    Note("outer");
  }

  Routine Inner() {
    co_await Seconds(0.1f);
    Note("inner");
  }

  Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("broken routine");
  }

  Routine Awaiting(Routine inner) {
    co_await inner;
    Note("went on");
  }

  Routine DestroyingItsOwner() {
    const std::string kept = "a local that must outlive the stop";
    co_await NextFrame();
    owner.Destroy();
    // Destroying the owner does not cut the routine off here: it runs on to its next co_await with
    // its locals intact, and is not resumed after that.
    Note(kept.substr(2, 5));
    co_await NextFrame();
    Note("too late");
  }

  std::vector<std::string> trace;
  TestWorld world;
  SceneObject& owner = world.Create<SceneObject>();
};

TEST_F(Routines, EachWaitEndsInItsOwnFrame) {
  const RoutineHandle routine = owner.StartRoutine(EveryWait());
  EXPECT_TRUE(routine.IsRunning());
  world.Run(1);
  EXPECT_THAT(trace, ElementsAre("inline@0", "zero@0", "end@1", "next@2", "inner@7", "outer@7"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, DelaysKeepStartOrderAndRepeatsHaveAFirstDelay) {
  owner.After(0.04, [&] { Note("a"); });
  owner.After(0.04, [&] { Note("b"); });
  owner.After(-1, [&] { Note("now"); });
  // Ticks at 0.02 s and 0.08 s, frames 1 and 4. The next would fall in frame 7, but Stop comes
  // after frame 5.
  RoutineHandle repeat = owner.Repeat(0.02, 0.06, [&] { Note("tick"); });
  world.Run(0.1);
  repeat.Stop();
  world.Run(1);
  EXPECT_THAT(trace, ElementsAre("now@0", "tick@1", "a@2", "b@2", "tick@4"));
}

TEST_F(Routines, EndWithTheirOwner) {
  owner.After(0.1, [&] { Note("lost to deactivation"); });
  owner.SetActive(false);
  owner.After(0.1, [&] { Note("never started"); });
  // Reactivation revives neither the call that was cancelled nor the one refused while inactive.
  owner.SetActive(true);
  owner.StartRoutine(DestroyingItsOwner());
  world.Run(1);
  EXPECT_THAT(trace, ElementsAre("local@1"));
}

TEST_F(Routines, AFailureEndsTheAwaitingRoutineAndNoOther) {
  const LogCapture log;
  owner.StartRoutine(Awaiting(Failing()));
  owner.StartRoutine(Awaiting(Inner()));
  world.Run(1);
  EXPECT_EQ(log.Count("broken routine"), 1);
  EXPECT_THAT(trace, ElementsAre("inner@5", "went on@5"));
}

TEST(Clocks, AdvanceTogetherWithoutDrift) {
  using namespace std::chrono;
  TestWorld world;
  const UtcTime noon = sys_days(2026y / 1 / 1) + 12h;
  world.SetUtcNow(noon);
  world.Run(3600);
  // Exact equality is meant: summing 0.02 some 180,000 times in floating point would be likely to
  // miss 3600.
  EXPECT_EQ(world.NetworkTime(), 3600);
  EXPECT_EQ(world.UtcNow(), noon + 1h);
}

TEST(Chance, WholeDrawsExcludeTheTopAndScriptsComeFirst) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(random.Range(5, 5), 5);

  random.Script({42, 1000});
  EXPECT_EQ(random.Range(0, 100), 42);
  // The scripted 1000 comes out as 2, the top of the range, which float draws may reach.
  EXPECT_EQ(random.Range(0.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace morvane
