#include "load/swarm.h"

#include <deque>

namespace morvane::load {
namespace {

constexpr size_t kBotsPerThread = 250;
// How long a player whose entry was refused takes to log in again.
constexpr double kComingBack = 1;

}  // namespace

Swarm::Swarm(uint16_t port, const std::vector<Member>& members) {
  for (size_t i = 0; i < members.size(); ++i) {
    if (i % kBotsPerThread == 0) _workers.emplace_back();
    _workers.back().members.push_back(members[i]);
  }
  for (uint64_t seed = 0; Worker & worker : _workers) {
    worker.thread = std::jthread([=, this, &worker](const std::stop_token& stop) { Run(stop, worker, port, seed); });
    ++seed;
  }
}

Swarm::Totals Swarm::Read() const {
  const std::scoped_lock lock(_mutex);
  Totals sum{.kills = _kills->Count()};
  for (const Worker& worker : _workers) {
    if (worker.failure) std::rethrow_exception(worker.failure);
    sum.entered += worker.totals.entered;
    sum.disconnected += worker.totals.disconnected;
    sum.cameBack += worker.totals.cameBack;
    sum.bytesReceived += worker.totals.bytesReceived;
    sum.frames += worker.totals.frames;
  }
  return sum;
}

void Swarm::Run(const std::stop_token& stop, Worker& worker, uint16_t port, uint64_t seed) try {
  BotGroup group(port, seed, _kills);
  auto waiting = worker.members.begin();
  // Of each bot in the group, its member and whether a new bot has taken its place.
  std::vector<std::pair<const Member*, bool>> bots;
  std::deque<std::pair<double, const Member*>> comingBack;
  int cameBack = 0;
  for (uint64_t frames = 0; !stop.stop_requested();) {
    // One a frame, as players do not all arrive in the same instant.
    if (!comingBack.empty() && comingBack.front().first <= group.Now()) {
      const Member* member = comingBack.front().second;
      comingBack.pop_front();
      group.Add(member->name, member->habit);
      bots.emplace_back(member, false);
      ++cameBack;
    } else if (waiting != worker.members.end()) {
      group.Add(waiting->name, waiting->habit);
      bots.emplace_back(&*waiting, false);
      ++waiting;
    }
    group.Step();

    // A bot that a new one has replaced stays in the group, but its frames are no player's.
    Totals totals{.cameBack = cameBack};
    for (size_t i = 0; i < bots.size(); ++i) {
      const Bot& bot = group.Bots()[i];
      auto& [member, replaced] = bots[i];
      totals.bytesReceived += bot.BytesReceived();
      if (replaced) continue;
      ++frames;
      if (bot.IsDisconnected() && !bot.HasEntered() && bot.WasAnswered()) {
        replaced = true;
        comingBack.emplace_back(group.Now() + kComingBack, member);
        continue;
      }
      totals.entered += bot.HasEntered();
      totals.disconnected += bot.IsDisconnected();
    }
    totals.frames = frames;
    const std::scoped_lock lock(_mutex);
    worker.totals = totals;
  }
} catch (const std::exception&) {
  const std::scoped_lock lock(_mutex);
  worker.failure = std::current_exception();
}

}  // namespace morvane::load
