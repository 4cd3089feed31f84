// A mutex, and marks for clang's check of what each lock guards: a member marked MORVANE_GUARDED_BY(lock) may only be
// touched with the lock held, and a function marked MORVANE_REQUIRES(lock) only called with it. Other compilers take
// the marks for nothing.
#pragma once

#include <mutex>

#if defined(__clang__)
#define MORVANE_THREAD_MARK(mark) __attribute__((mark))
#else
#define MORVANE_THREAD_MARK(mark)
#endif

#define MORVANE_GUARDED_BY(lock) MORVANE_THREAD_MARK(guarded_by(lock))
#define MORVANE_REQUIRES(...) MORVANE_THREAD_MARK(requires_capability(__VA_ARGS__))
#define MORVANE_EXCLUDES(...) MORVANE_THREAD_MARK(locks_excluded(__VA_ARGS__))

namespace morvane {

class MORVANE_THREAD_MARK(capability("mutex")) Mutex {
 public:
  void lock() MORVANE_THREAD_MARK(acquire_capability()) { _mutex.lock(); }
  void unlock() MORVANE_THREAD_MARK(release_capability()) { _mutex.unlock(); }
  // Tells the check that the lock is held where it cannot see so itself, as when two objects share one.
  void Held() const MORVANE_THREAD_MARK(assert_capability(this)) {}

 private:
  std::mutex _mutex;
};

// Holds the mutex for its scope.
class MORVANE_THREAD_MARK(scoped_lockable) Lock {
 public:
  explicit Lock(Mutex& mutex) MORVANE_THREAD_MARK(acquire_capability(mutex)) : _mutex(mutex) { _mutex.lock(); }
  ~Lock() MORVANE_THREAD_MARK(release_capability()) { _mutex.unlock(); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  Mutex& _mutex;
};

}  // namespace morvane
