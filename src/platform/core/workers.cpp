/*
 * Spreads the items of one job over the caller's thread and a set of helpers. ForEach posts the
 * job under the mutex, and then caller and helpers alike take runs of items from it until none is
 * left. The lock is held while handing out items and collecting failures, but not while an item
 * runs. There is one job at a time, and its fields are reused for the next.
 */
#include "platform/core/workers.h"

#include <algorithm>
#include <exception>

#include "platform/core/log.h"

namespace morvane {
namespace {

// Items are handed out in runs of about this many for each thread, so that a slow one holds up the others little and
// the threads seldom meet at the lock.
constexpr size_t kChunksPerThread = 4;

}  // namespace

Workers::Workers(size_t threads) : _count(std::clamp<size_t>(threads, 1, kMostThreads)) {}

Workers::~Workers() {
  {
    const std::scoped_lock lock(_mutex);
    // Set under the lock, so a helper that is just about to wait cannot miss it and sleep on
    // through the join.
    _stopping = true;
  }
  _jobPosted.notify_all();
  for (std::thread& helper : _helpers) helper.join();
}

void Workers::ForEach(size_t count, const std::function<void(size_t)>& work, size_t fewestToShare) {
  if (count == 0) return;
  std::vector<std::pair<size_t, std::string>> failures;
  if (_count == 1 || count <= 1 || count < fewestToShare) {
    for (size_t item = 0; item < count; ++item) {
      try {
        work(item);
      } catch (const std::exception& failure) {
        failures.emplace_back(item, failure.what());
      }
    }
  } else {
    while (_helpers.size() + 1 < _count) _helpers.emplace_back([this] { Help(); });
    std::unique_lock lock(_mutex);
    // Lets a helper that has finished this job tell it from the next one; otherwise it would wake
    // for the same job again until `work` is cleared.
    ++_job.serial;
    _job.work = &work;
    _job.count = count;
    _job.next = 0;
    // With 4 threads, 1000 items go out in chunks of 62, and 10 items one at a time.
    _job.chunk = std::max<size_t>(1, count / (_count * kChunksPerThread));
    _job.failures.clear();
    _jobPosted.notify_all();
    Drain(lock);
    // Drain has returned, so every item is handed out, but helpers may still be running theirs.
    // `work` belongs to the caller and must outlive them.
    _jobEnded.wait(lock, [&] { return _job.busy == 0; });
    // A helper that wakes only now finds no work and goes back to waiting.
    _job.work = nullptr;
    failures = std::move(_job.failures);
    // Chunks end in any order, so the failures are put back in the order of their items.
    std::ranges::sort(failures);
  }
  for (const auto& [item, what] : failures) Log::Write(LogType::Exception, what);
}

void Workers::Help() {
  std::unique_lock lock(_mutex);
  uint64_t seen = 0;
  while (true) {
    _jobPosted.wait(lock, [&] { return _stopping || (_job.work && _job.serial != seen); });
    if (_stopping) return;
    seen = _job.serial;
    ++_job.busy;
    Drain(lock);
    if (--_job.busy == 0) _jobEnded.notify_one();
  }
}

// Called with the lock held, and returns with it held.
void Workers::Drain(std::unique_lock<std::mutex>& lock) {
  const std::function<void(size_t)>& work = *_job.work;
  while (_job.next < _job.count) {
    const size_t begin = _job.next, end = std::min(_job.count, begin + _job.chunk);
    // Moved on before unlocking, so no two threads get the same items.
    _job.next = end;
    lock.unlock();
    std::vector<std::pair<size_t, std::string>> failed;
    for (size_t item = begin; item < end; ++item) {
      try {
        work(item);
      } catch (const std::exception& failure) {
        failed.emplace_back(item, failure.what());
      }
    }
    lock.lock();
    for (auto& failure : failed) _job.failures.push_back(std::move(failure));
  }
}

}  // namespace morvane
