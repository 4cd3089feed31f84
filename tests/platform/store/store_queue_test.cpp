// The queue that carries the game's requests to the database: lanes, its bound, its deadline and its report.
#include "platform/store/store_queue.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/store/sqlite_store.h"
#include "support/log_capture.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the jobs did, in order, and a door that keeps a job inside the database until the test opens it.
class Database {
 public:
  StoreQueue::Job Note(std::string what) {
    return [this, what](DocumentStore&) { Add(what); };
  }
  StoreQueue::Job HeldUntilOpened(std::string what) {
    return [this, what](DocumentStore&) {
      // Add locks the mutex itself, so it must run before the lock is taken here. The end is
      // pushed directly because the lock is held again once the wait is over.
      Add(what + " starts");
      std::unique_lock lock(_mutex);
      _changed.wait(lock, [&] { return _open; });
      _done.push_back(what + " ends");
    };
  }
  // A null exception pointer means that the job was carried out, any other that it was refused or
  // failed.
  StoreQueue::Answer Answer(std::string what) {
    return [this, what](std::exception_ptr failure) { answers.push_back(what + (failure ? " refused" : " done")); };
  }
  // The door stays open for good, so a held job that starts later passes straight through.
  void Open() {
    const std::scoped_lock lock(_mutex);
    _open = true;
    _changed.notify_all();
  }
  void WaitFor(const std::string& what) {
    std::unique_lock lock(_mutex);
    // Looks through everything noted so far, so it doesn't matter whether the event came before
    // the call. There is no time limit: a job that never runs hangs the test.
    _changed.wait(lock, [&] { return std::ranges::find(_done, what) != _done.end(); });
  }
  std::vector<std::string> Done() {
    const std::scoped_lock lock(_mutex);
    return _done;
  }

  // Only ever touched on the posting thread.
  std::vector<std::string> answers;

 private:
  void Add(const std::string& what) {
    const std::scoped_lock lock(_mutex);
    _done.push_back(what);
    _changed.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  bool _open = false;
  std::vector<std::string> _done;
};

constexpr auto kForever = StoreQueue::kWaitsForever;
constexpr auto kWhenLate = StoreQueue::kRefusedWhenLate;

TEST(StoreQueue, JobsOfALaneRunInTheOrderPostedWhileOtherLanesGoPast) {
  // The jobs and answers keep a pointer to this object, so it is declared before the queue and
  // outlives it.
  Database database;
  StoreQueue queue(OpenMemoryStore());
  queue.Post({"ann"}, 0, kForever, database.HeldUntilOpened("ann's save"), database.Answer("ann's save"));
  // A deal between two players waits behind the save of either, and whatever comes after it on either waits for it.
  queue.Post({"ann", "bob"}, 0, kForever, database.Note("trade"), database.Answer("trade"));
  // Nothing runs for bob yet, but the trade is ahead in his lane and itself waits for ann, so this
  // save waits for both.
  queue.Post({"bob"}, 0, kForever, database.Note("bob's save"), database.Answer("bob's save"));
  queue.Post({"cid"}, 0, kForever, database.Note("cid's login"), database.Answer("cid's login"));
  // This returns only if cid's job runs while ann's is held, which takes more than one database
  // thread.
  database.WaitFor("cid's login");
  database.WaitFor("ann's save starts");
  while (database.answers.empty()) queue.Deliver(0);
  // A job notes itself before its answer can be delivered, hence the loop above. Ann's job is
  // still held, so no other answer can have come.
  EXPECT_THAT(database.answers, ElementsAre("cid's login done"));

  database.Open();
  queue.Finish(0);
  const std::vector<std::string> done = database.Done();
  const auto at = [&](const std::string& what) { return std::ranges::find(done, what) - done.begin(); };
  EXPECT_LT(at("ann's save ends"), at("trade"));
  EXPECT_LT(at("trade"), at("bob's save"));
  EXPECT_THAT(database.answers, ElementsAre("cid's login done", "ann's save done", "trade done", "bob's save done"));
}

TEST(StoreQueue, AFullQueueRefusesARequestBeforeTakingItIn) {
  Database database;
  StoreQueue queue(OpenMemoryStore(), {.mostWaiting = 2});
  queue.Post({"ann"}, 0, kForever, database.HeldUntilOpened("ann"), database.Answer("ann"));
  // It shares ann's lane, so it can't start and free its place before the door opens.
  queue.Post({"ann"}, 0, kForever, database.Note("bob"), database.Answer("bob"));
  EXPECT_THROW(queue.Post({"cid"}, 0, kForever, database.Note("cid"), database.Answer("cid")), StoreBusy);
  // The job that is held counts towards the bound of 2 as well as the one behind it. The refused
  // request is thrown out of Post itself and adds nothing.
  EXPECT_EQ(queue.Waiting(), 2u);

  database.Open();
  queue.Finish(0);
  queue.Post({"cid"}, 0, kForever, database.Note("cid again"), database.Answer("cid again"));
  queue.Finish(0);
  EXPECT_THAT(database.Done(), testing::Not(testing::Contains("cid")));
  EXPECT_THAT(database.answers, testing::UnorderedElementsAre("ann done", "bob done", "cid again done"));
}

// One database thread, kept busy: what waits behind it is given up at the deadline, unless it must not be lost.
TEST(StoreQueue, ARequestThatCannotStartInTimeIsRefusedAndNeverCarriedOut) {
  Database database;
  StoreQueue queue(OpenMemoryStore(), {.threads = 1, .deadline = 3});
  // Once started, a request is carried out however late it ends.
  queue.Post({"ann"}, 0, kWhenLate, database.HeldUntilOpened("save"), database.Answer("save"));
  // Without this wait the save might not have started by the delivery at 3.9, when its own
  // deadline of 0 + 3 has passed, and would be refused too.
  database.WaitFor("save starts");
  queue.Post({"bob"}, 1, kWhenLate, database.Note("login"), database.Answer("login"));
  queue.Post({"cid"}, 1, kForever, database.Note("final save"), database.Answer("final save"));
  // The login was posted at 1 and may wait for 3 seconds: at 3.9 it has waited 2.9 and stays, at 4
  // it is refused. The delivery at 30 must not answer it again, nor give up the final save.
  queue.Deliver(3.9);
  EXPECT_THAT(database.answers, IsEmpty());
  queue.Deliver(4);
  queue.Deliver(30);
  EXPECT_THAT(database.answers, ElementsAre("login refused"));

  database.Open();
  queue.Finish(60);
  EXPECT_THAT(database.Done(), ElementsAre("save starts", "save ends", "final save"));
  EXPECT_THAT(database.answers, ElementsAre("login refused", "save done", "final save done"));
}

TEST(StoreQueue, SaysOnceAMinuteWhatWaitsWhileTheOldestHasWaitedOverASecond) {
  const LogCapture log;
  Database database;
  StoreQueue queue(OpenMemoryStore(), {.threads = 1});
  queue.Post({"ann"}, 0, kForever, database.HeldUntilOpened("save"), database.Answer("save"));
  database.WaitFor("save starts");
  queue.Post({"bob"}, 0, kForever, database.Note("other save"), database.Answer("other save"));
  const auto behind = [&] { return log.Count("The database is behind"); };
  queue.Deliver(0.5);
  EXPECT_EQ(behind(), 0);
  // The first call, at 2, writes the report, and the next is due at 62. The last call of this loop
  // is at 61, so one report is right.
  for (double now = 2; now < 62; now += 1) queue.Deliver(now);
  EXPECT_EQ(behind(), 1);
  EXPECT_TRUE(log.Has("1 requests wait and 1 are under way, the oldest for 2 s")) << testing::PrintToString(log.lines);
  queue.Deliver(62);
  EXPECT_EQ(behind(), 2);

  database.Open();
  queue.Finish(63);
  // These calls are far enough apart for further reports, but nothing waits any more, so none may
  // come.
  for (double now = 130; now < 200; now += 10) queue.Deliver(now);
  EXPECT_EQ(behind(), 2);
}

}  // namespace
}  // namespace morvane
