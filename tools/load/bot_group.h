// Bots that share one thread, stepped sixty times a second as a desktop client is.
#pragma once

#include <chrono>
#include <deque>
#include <mutex>

#include "load/bot.h"
#include "platform/core/world.h"

namespace morvane {
class Loot;
}

namespace morvane::load {

// Counts each monster's death once, however many bots on however many threads watch it.
class KillCounter {
 public:
  void Note(NetId monster);
  int Count() const;

 private:
  mutable std::mutex _mutex;
  std::unordered_map<NetId, std::chrono::steady_clock::time_point> _lastDeaths;
  int _count = 0;
};

class BotGroup {
 public:
  explicit BotGroup(uint16_t port, uint64_t seed = 0,
                    std::shared_ptr<KillCounter> kills = std::make_shared<KillCounter>());
  ~BotGroup();

  // Connects to the port on 127.0.0.1.
  Bot& Add(std::string name, Habit habit = {});
  std::deque<Bot>& Bots() { return _bots; }
  bool HaveAllEntered() const;

  // Waits until the next frame is due, and steps every bot.
  void Step();
  // False when the condition did not come true in time.
  bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 120);
  // Seconds from the group's making to the start of this frame.
  double Now() const { return _now; }

 private:
  friend class Bot;

  uint16_t _port;
  std::shared_ptr<KillCounter> _kills;
  std::shared_ptr<Transport> _transport;
  // Never stepped: it only houses the bots' players, and one bag into which every bag's state is read.
  World _world;
  Loot& _lootReader;
  std::deque<Bot> _bots;
  std::chrono::steady_clock::time_point _start, _nextFrame;
  double _now = 0;
};

}  // namespace morvane::load
