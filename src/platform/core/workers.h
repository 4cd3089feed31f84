// The threads of a world's parallel phases: work split into items that touch nothing that another item touches. With
// one thread the items run in order on the caller's, which is how tests step a world.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace morvane {

class Workers {
 public:
  static constexpr size_t kMostThreads = 64;

  // Counts the caller's as one; 0 is taken as 1, and more than kMostThreads as that. The others start with the first
  // work that they can share.
  explicit Workers(size_t threads = 1);
  Workers(const Workers&) = delete;
  ~Workers();

  size_t Count() const { return _count; }

  // Calls `work(item)` once for each item below `count` and returns when all have ended. The caller's thread takes a
  // share, so this must not be called from within an item. An item that throws ends only itself: the failures are
  // logged on the caller's thread once all have ended, in the order of their items, as Guard would log them. Fewer
  // than `fewestToShare` items run on the caller's thread alone, where waking the others would cost more.
  void ForEach(size_t count, const std::function<void(size_t)>& work, size_t fewestToShare = 1);

 private:
  struct Job {
    const std::function<void(size_t)>* work = nullptr;
    size_t count = 0, next = 0, chunk = 1;
    // Helpers still inside this job.
    size_t busy = 0;
    uint64_t serial = 0;
    std::vector<std::pair<size_t, std::string>> failures;
  };

  void Help();
  // Takes chunks until none is left. Holds `lock` only between them.
  void Drain(std::unique_lock<std::mutex>& lock);

  size_t _count;
  std::mutex _mutex;
  std::condition_variable _jobPosted, _jobEnded;
  Job _job;
  bool _stopping = false;
  std::vector<std::thread> _helpers;
};

}  // namespace morvane
