#include "load/swarm.h"

namespace morvane::load {
namespace {

constexpr size_t kBotsPerThread = 250;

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
    sum.bytesReceived += worker.totals.bytesReceived;
    sum.frames += worker.totals.frames;
  }
  return sum;
}

void Swarm::Run(const std::stop_token& stop, Worker& worker, uint16_t port, uint64_t seed) try {
  BotGroup group(port, seed, _kills);
  auto waiting = worker.members.begin();
  for (uint64_t frames = 0; !stop.stop_requested();) {
    // One a frame, as players do not all arrive in the same instant.
    if (waiting != worker.members.end()) {
      group.Add(waiting->name, waiting->habit);
      ++waiting;
    }
    group.Step();

    Totals totals{.frames = frames += group.Bots().size()};
    for (const Bot& bot : group.Bots()) {
      totals.entered += bot.HasEntered();
      totals.disconnected += bot.IsDisconnected();
      totals.bytesReceived += bot.BytesReceived();
    }
    const std::scoped_lock lock(_mutex);
    worker.totals = totals;
  }
} catch (const std::exception&) {
  const std::scoped_lock lock(_mutex);
  worker.failure = std::current_exception();
}

}  // namespace morvane::load
