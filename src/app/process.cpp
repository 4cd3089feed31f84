#include "app/process.h"

#include <csignal>
#include <random>
#include <thread>

#include "app/log_handler.h"
#include "platform/core/content.h"
#include "platform/core/version.h"

namespace morvane {
namespace {

using namespace std::chrono;

volatile std::sig_atomic_t quitSignalled = 0;

UtcTime WallClock() { return floor<milliseconds>(system_clock::now()); }

}  // namespace

std::unique_ptr<World> MakeLiveWorld(Role role, const std::filesystem::path& dataFolder) {
  std::random_device entropy;
  const uint64_t seed = uint64_t{entropy()} << 32 | entropy();
  auto world = std::make_unique<World>(role, std::make_shared<const Content>(FindContentFolder()), seed);
  world->SetUtcNow(WallClock());
  world->Create<LogHandler>(dataFolder);
  return world;
}

void CatchQuitSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
  std::signal(SIGPIPE, SIG_IGN);
}

bool WasQuitSignalled() { return quitSignalled != 0; }

void RunHeadless(World& world) {
  constexpr auto kStep = round<steady_clock::duration>(duration<double>(World::kFixedStep));
  // A frame is always a whole number of fixed steps, so that walking looks even to the observers.
  for (auto simulated = steady_clock::now() - kStep; !world.IsQuitting() && !WasQuitSignalled();) {
    const auto length = (steady_clock::now() - simulated) / kStep * kStep;
    simulated += length;
    world.SetUtcNow(WallClock() - floor<milliseconds>(length));
    if (length > 0s) world.Step(duration<double>(length).count());
    std::this_thread::sleep_until(simulated + kStep);
  }
}

}  // namespace morvane
