// Closes sockets on a thread of its own, for the TCP transport.
#pragma once

#include <condition_variable>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/net/guarded.h"

namespace morvane::sockets {

// Closes sockets on a thread of its own. On loopback a close also delivers the end to the other side, and a wave of
// strangers closed together for lateness would otherwise hold up a step.
class Closer {
 public:
  ~Closer() {
    {
      const Lock lock(_mutex);
      _ending = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
    const Lock lock(_mutex);
    for (const int socket : _waiting) ::close(socket);
  }

  // On the sockets' thread.
  void Close(int socket) {
    {
      const Lock lock(_mutex);
      _waiting.push_back(socket);
      if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
  }

 private:
  void Run() {
    std::vector<int> closing;
    for (;;) {
      {
        const Lock lock(_mutex);
        while (!_ending && _waiting.empty()) _wake.wait(_mutex);
        if (_ending) return;
        closing.swap(_waiting);
      }
      for (const int socket : std::exchange(closing, {})) ::close(socket);
    }
  }

  // Shared by the sockets' thread, which hands sockets over, and the closer's, which closes them.
  Mutex _mutex;
  std::condition_variable_any _wake;
  std::vector<int> _waiting MORVANE_GUARDED_BY(_mutex);
  bool _ending MORVANE_GUARDED_BY(_mutex) = false;
  // Started with the first socket, by the sockets' thread, and joined by the owner's.
  std::thread _thread;
};

}  // namespace morvane::sockets
