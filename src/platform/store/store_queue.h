// Carries out jobs on a store from database threads of its own, so that whoever posts them never waits for the
// database, and hands their answers back on the poster's thread when it asks for them.
//
//   queue.Post({"account:" + id}, now, StoreQueue::kRefusedWhenLate, [=](DocumentStore& store) { ... },
//              [=](std::exception_ptr failure) { ... back on the posting thread ... });
//   queue.Deliver(now);  // once a step
//
// Jobs that share a lane run one after another, in the order they were posted; jobs of different lanes may run side
// by side. Every job is answered exactly once, and answers come in the order their jobs ended.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/document_store.h"

namespace morvane {

// The queue is full: the database is far behind, and the request is refused before it is taken in.
class StoreBusy : public StoreError {
 public:
  using StoreError::StoreError;
};

struct StoreQueueLimits {
  int threads = 4;
  // Jobs posted and not yet answered; one more is refused with StoreBusy.
  size_t mostWaiting = 20'000;
  // Seconds that a job which may be refused waits to start before it is answered with StoreUnreachable.
  double deadline = 3;
  // For tests, which step far faster than any database answers: each Deliver first waits until no job can go on,
  // as long as this many are held inside the store by the test.
  std::function<size_t()> heldInStore;
};

class StoreQueue {
 public:
  using Lane = std::string;
  using Job = std::function<void(DocumentStore&)>;
  // Null when the job ended well, or what it threw.
  using Answer = std::function<void(std::exception_ptr)>;

  // Whether a job that has waited past the deadline without starting is given up; one that has started always runs.
  enum Patience : bool { kRefusedWhenLate = false, kWaitsForever = true };

  StoreQueue(std::shared_ptr<DocumentStore> store, StoreQueueLimits limits = {});
  // Drops the jobs that have not started, unanswered, and waits for those under way.
  ~StoreQueue();
  StoreQueue(const StoreQueue&) = delete;

  // `now` is on the poster's clock, the one that Deliver is given. Throws StoreBusy when the queue is full.
  void Post(std::vector<Lane> lanes, double now, Patience patience, Job job, Answer answer);
  // Runs, on this thread, the answers of the jobs that have ended and of those given up. Once a minute it says in the
  // log what still waits.
  void Deliver(double now);
  // Waits until every job posted has ended, however long that takes, and delivers their answers; for the quit.
  void Finish(double now);
  // With `heldInStore` set, waits until no job can go on; otherwise returns at once.
  void AwaitQuiet() const;

  // Jobs posted and not yet answered.
  size_t Waiting() const;
  // How long the oldest of them has been waiting for its answer, on the posters' clock; 0 when none waits.
  double OldestWait(double now) const;
  const std::shared_ptr<DocumentStore>& Store() const { return _store; }

 private:
  struct Entry {
    std::vector<Lane> lanes;
    double posted;
    Patience patience;
    Job job;
    Answer answer;
    bool started = false;
  };
  using Serial = uint64_t;

  void Work();
  // Each with the lock held.
  void MarkReadyIfFirst(Serial serial);
  void Remove(Serial serial);
  void GiveUpLate(double now, std::vector<Answer>& answers);
  bool IsQuiet(size_t held) const;
  void Report(double now);

  const std::shared_ptr<DocumentStore> _store;
  const StoreQueueLimits _limits;

  mutable std::mutex _mutex;
  std::condition_variable _work;
  mutable std::condition_variable _ended;
  std::map<Serial, Entry> _entries;
  std::map<Lane, std::deque<Serial>> _lanes;
  std::set<Serial> _ready;
  std::deque<Serial> _refusable;
  std::vector<std::pair<Answer, std::exception_ptr>> _answers;
  Serial _nextSerial = 0;
  int _running = 0;
  bool _stopping = false;
  double _nextReport = 0;
  std::vector<std::thread> _threads;
};

}  // namespace morvane
