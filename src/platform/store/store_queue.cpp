/*
 * Each job gets a rising serial and a place at the end of every lane it names, and becomes ready
 * once it is first in all of them. Worker threads take the lowest ready serial, run the job and
 * leave its answer in `_answers`, which Deliver empties on its caller's thread. `_mutex` guards
 * this shared state but is free while jobs and answers run, so an answer may post again.
 */
#include "platform/store/store_queue.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/core/log.h"

namespace morvane {
namespace {

constexpr double kReportPeriod = 60;
// A database that keeps up answers well within this, so a job that has waited longer is worth a line.
constexpr double kWorthReporting = 1;
// The number of held jobs can change without a signal on `_ended`, so the wait looks again this
// often.
constexpr auto kQuietCheck = std::chrono::milliseconds(1);

}  // namespace

StoreQueue::StoreQueue(std::shared_ptr<DocumentStore> store, StoreQueueLimits limits)
    : _store(std::move(store)), _limits(std::move(limits)) {
  for (int i = 0; i < std::max(_limits.threads, 1); ++i) _threads.emplace_back([this] { Work(); });
}

StoreQueue::~StoreQueue() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
    _ready.clear();
  }
  _work.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void StoreQueue::Post(std::vector<Lane> lanes, double now, Patience patience, Job job, Answer answer) {
  {
    const std::scoped_lock lock(_mutex);
    // A job leaves `_entries` when it ends, so an answer that still waits for Deliver does not
    // count here.
    if (_entries.size() >= _limits.mostWaiting) {
      throw StoreBusy(fmt::format("{} requests already wait for the database", _entries.size()));
    }
    const Serial serial = _nextSerial++;
    for (const Lane& lane : lanes) _lanes[lane].push_back(serial);
    _entries.emplace(serial, Entry{std::move(lanes), now, patience, std::move(job), std::move(answer)});
    if (patience == kRefusedWhenLate) _refusable.push_back(serial);
    MarkReadyIfFirst(serial);
  }
  _work.notify_one();
}

void StoreQueue::MarkReadyIfFirst(Serial serial) {
  const auto found = _entries.find(serial);
  if (found == _entries.end() || found->second.started) return;
  const auto isFirst = [&](const Lane& lane) { return _lanes.at(lane).front() == serial; };
  // If lane a starts with 5 and lane b with 3, job 5 waits until Remove takes 3 away and asks
  // again. A job without lanes is ready at once.
  if (std::ranges::all_of(found->second.lanes, isFirst)) _ready.insert(serial);
}

void StoreQueue::Remove(Serial serial) {
  const auto found = _entries.find(serial);
  _ready.erase(serial);
  std::vector<Serial> nowFirst;
  for (const Lane& lane : found->second.lanes) {
    auto& queue = _lanes.at(lane);
    const bool wasFirst = queue.front() == serial;
    queue.erase(std::ranges::find(queue, serial));
    if (queue.empty()) {
      _lanes.erase(lane);
    } else if (wasFirst) {
      nowFirst.push_back(queue.front());
    }
  }
  _entries.erase(found);
  // Asked only after every lane is updated: if jobs 1 and 2 share lanes a and b, 2 is not first in
  // b while 1 has left only a.
  for (const Serial next : nowFirst) MarkReadyIfFirst(next);
}

void StoreQueue::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _work.wait(lock, [&] { return _stopping || !_ready.empty(); });
    // Checked before `_ready`, which a job that ended after the destructor cleared it may have
    // filled again through Remove.
    if (_stopping) return;
    const Serial serial = *_ready.begin();
    _ready.erase(_ready.begin());
    // The reference outlives the unlock: a map keeps its nodes in place, and `started` stops
    // GiveUpLate from removing this one.
    Entry& entry = _entries.at(serial);
    entry.started = true;
    ++_running;
    lock.unlock();
    std::exception_ptr failure;
    try {
      entry.job(*_store);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    --_running;
    _answers.emplace_back(std::move(entry.answer), failure);
    Remove(serial);
    if (!_ready.empty()) _work.notify_one();
    _ended.notify_all();
  }
}

bool StoreQueue::IsQuiet(size_t held) const {
  // With 2 jobs running, both held, and 3 ready, 4 threads are not quiet, as a free one can take
  // more; 2 threads are.
  return static_cast<size_t>(_running) == held && (_ready.empty() || _running >= static_cast<int>(_threads.size()));
}

void StoreQueue::GiveUpLate(double now, std::vector<Answer>& answers) {
  for (; !_refusable.empty(); _refusable.pop_front()) {
    const auto found = _entries.find(_refusable.front());
    if (found == _entries.end() || found->second.started) continue;
    // Posting order is deadline order while the clock never runs back, so the first job still in
    // time ends the search. With a deadline of 3, a job posted at 10 is given up at 13.
    if (found->second.posted + _limits.deadline > now) break;
    answers.push_back(std::move(found->second.answer));
    Remove(found->first);
  }
}

void StoreQueue::AwaitQuiet() const {
  if (!_limits.heldInStore) return;
  std::unique_lock lock(_mutex);
  while (!IsQuiet(_limits.heldInStore())) _ended.wait_for(lock, kQuietCheck);
}

void StoreQueue::Deliver(double now) {
  AwaitQuiet();
  std::vector<std::pair<Answer, std::exception_ptr>> ended;
  std::vector<Answer> late;
  {
    std::unique_lock lock(_mutex);
    GiveUpLate(now, late);
    ended = std::exchange(_answers, {});
    Report(now);
  }
  for (auto& [answer, failure] : ended) Guard([&] { answer(failure); });
  if (late.empty()) return;
  const auto failure = std::make_exception_ptr(StoreUnreachable("The database has not taken the request in time"));
  for (Answer& answer : late) Guard([&] { answer(failure); });
}

void StoreQueue::Finish(double now) {
  {
    std::unique_lock lock(_mutex);
    _ended.wait(lock, [&] { return _entries.empty(); });
  }
  Deliver(now);
}

size_t StoreQueue::Waiting() const {
  const std::scoped_lock lock(_mutex);
  return _entries.size();
}

double StoreQueue::OldestWait(double now) const {
  const std::scoped_lock lock(_mutex);
  return _entries.empty() ? 0 : std::max(now - _entries.begin()->second.posted, 0.0);
}

void StoreQueue::Report(double now) {
  if (now < _nextReport) return;
  double oldest = now;
  for (const auto& [serial, entry] : _entries) oldest = std::min(oldest, entry.posted);
  // A short wait leaves `_nextReport` alone, so a calm spell never delays the next warning.
  if (now - oldest < kWorthReporting) return;
  _nextReport = now + kReportPeriod;
  Log::Warning("The database is behind: {} requests wait and {} are under way, the oldest for {:.0f} s",
               _entries.size() - _running, _running, now - oldest);
}

}  // namespace morvane
