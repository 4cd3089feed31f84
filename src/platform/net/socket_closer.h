// Closes sockets on a thread of its own, for the TCP transport.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace morvane::sockets {

// Closes sockets on a thread of its own. On loopback a close also delivers the end to the other side, and a wave of
// strangers closed together for lateness would otherwise hold up a step.
class Closer {
 public:
  ~Closer() {
    {
      const std::scoped_lock lock(_mutex);
      _ending = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
    for (const int socket : _waiting) ::close(socket);
  }

  void Close(int socket) {
    {
      const std::scoped_lock lock(_mutex);
      _waiting.push_back(socket);
      if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
  }

 private:
  void Run() {
    std::vector<int> closing;
    for (std::unique_lock lock(_mutex); !_ending;) {
      _wake.wait(lock, [this] { return _ending || !_waiting.empty(); });
      closing.swap(_waiting);
      lock.unlock();
      for (const int socket : std::exchange(closing, {})) ::close(socket);
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::vector<int> _waiting;
  bool _ending = false;
  std::thread _thread;
};

}  // namespace morvane::sockets
