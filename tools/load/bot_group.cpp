/*
 * Steps its bots on the caller's thread, with one transport and one world among them. Each frame
 * waits until it is due, sets the time that the bots read, polls the transport, steps the bots and
 * flushes what they sent. The kill counter takes a lock because groups on other threads may share
 * it.
 */
#include "load/bot_group.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/core/content.h"
#include "platform/core/version.h"
#include "platform/net/tcp_transport.h"
#include "shared/entities/loot.h"
#include "shared/skills/shared_types.h"

namespace morvane::load {
namespace {

using namespace std::chrono;

constexpr auto kFrame = nanoseconds(1s) / 60;
// No monster comes back and dies again as soon as this.
constexpr auto kSameDeath = 3s;

// Each bot plays a machine of its own, so that the server's limits for one address apply as they would to players.
std::string NextBotAddress() {
  static std::atomic<uint32_t> bots = 0;
  const uint32_t bot = bots++ % (250 * 250);
  return fmt::format("127.1.{}.{}", 1 + bot / 250, 1 + bot % 250);
}

Loot& MakeLootReader(World& world) {
  RegisterSharedTypes(world);
  return world.Instantiate<Loot>("LootGold");
}

}  // namespace

void KillCounter::Note(NetId monster) {
  const std::scoped_lock lock(_mutex);
  const auto now = steady_clock::now();
  // Each report restarts the three seconds, so reports at 0, 2 and 4 seconds count as one death.
  if (now - std::exchange(_lastDeaths[monster], now) > kSameDeath) ++_count;
}

int KillCounter::Count() const {
  const std::scoped_lock lock(_mutex);
  return _count;
}

BotGroup::BotGroup(uint16_t port, uint64_t seed, std::shared_ptr<KillCounter> kills)
    : _port(port),
      _kills(std::move(kills)),
      _transport(MakeTcpTransport({}, IoPace::EachFlush)),
      _world(Role::Client, std::make_shared<const Content>(FindContentFolder()), seed),
      _lootReader(MakeLootReader(_world)),
      _start(steady_clock::now()),
      _nextFrame(_start) {}

BotGroup::~BotGroup() = default;

Bot& BotGroup::Add(std::string name, Habit habit) {
  _transport->localAddress = NextBotAddress();
  // A deque keeps the returned reference valid while more bots are added at its end.
  return _bots.emplace_back(*this, _transport->Connect("127.0.0.1", _port), std::move(name), std::move(habit));
}

bool BotGroup::HaveAllEntered() const { return std::ranges::all_of(_bots, &Bot::HasEntered); }

void BotGroup::Step() {
  std::this_thread::sleep_until(_nextFrame);
  const auto now = steady_clock::now();
  // A late frame moves the schedule instead of leaving a burst to catch up: due at 100 ms but
  // begun at 150, it puts the next at 150, not 117.
  _nextFrame = std::max(_nextFrame + kFrame, now);
  _now = duration<double>(now - _start).count();

  const World::Scope scope(_world);
  _transport->Poll();
  for (Bot& bot : _bots) bot.Step();
  _transport->Flush();
}

bool BotGroup::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
  // The condition is tried before the clock, so one that comes true in the last frame still
  // counts.
  for (const double end = _now + mostSeconds; !condition(); Step()) {
    if (_now >= end) return false;
  }
  return true;
}

}  // namespace morvane::load
