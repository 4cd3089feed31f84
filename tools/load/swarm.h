// Any number of bots, playing on threads of their own for as long as this lives.
#pragma once

#include <list>
#include <thread>

#include "load/bot_group.h"

namespace morvane::load {

class Swarm {
 public:
  struct Member {
    std::string name;
    Habit habit;
  };

  // Since the start, over all bots.
  struct Totals {
    // A bot that the server answered and then closed before it entered, as it does an entry that it refused, comes
    // back as a player would, and counts as one that came back rather than as disconnected.
    int entered = 0, disconnected = 0, cameBack = 0, kills = 0;
    uint64_t bytesReceived = 0, frames = 0;
  };

  Swarm(uint16_t port, const std::vector<Member>& members);

  // Throws what has stopped a thread.
  Totals Read() const;

 private:
  struct Worker {
    std::vector<Member> members;
    Totals totals;
    std::exception_ptr failure;
    std::jthread thread;
  };

  void Run(const std::stop_token& stop, Worker& worker, uint16_t port, uint64_t seed);

  std::shared_ptr<KillCounter> _kills = std::make_shared<KillCounter>();
  mutable std::mutex _mutex;
  std::list<Worker> _workers;
};

}  // namespace morvane::load
