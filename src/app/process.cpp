/*
 * Makes worlds that run on real time and steps them without a window. The signal handlers only set
 * flags, which the main loop polls between steps; the quit flag is not cleared again, so a quit
 * once asked for stands. MakeLiveWorld creates the log handler before it hands the world out, so
 * whatever the caller adds is younger than the log.
 */
#include "app/process.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include "app/log_handler.h"
#include "app/step_times.h"
#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/core/version.h"

namespace morvane {
namespace {

using namespace std::chrono;

// A signal handler may portably write this type, whereas logging or allocating there could
// deadlock.
volatile std::sig_atomic_t quitSignalled = 0, reportSignalled = 0;

UtcTime WallClock() { return floor<milliseconds>(system_clock::now()); }

void Report(const StepTimes& times) {
  const auto [median, p99, longest] = times.Summarize();
  Log::Info("Step times: half within {:.1f} ms, 99% within {:.1f} ms, the longest {:.1f} ms", median, p99, longest);
}

}  // namespace

std::unique_ptr<World> MakeLiveWorld(Role role, const std::filesystem::path& dataFolder) {
  std::random_device entropy;
  // One call gives 32 bits, so two fill the seed. The first is widened before the shift, as
  // shifting a 32-bit value by 32 is undefined.
  const uint64_t seed = uint64_t{entropy()} << 32 | entropy();
  auto world = std::make_unique<World>(role, std::make_shared<const Content>(FindContentFolder()), seed);
  // The clock is set before the LogHandler is made, whose constructor stamps its first entries
  // with it.
  world->SetUtcNow(WallClock());
  world->Create<LogHandler>(dataFolder);
  return world;
}

void CatchQuitSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int which) { quitSignalled = which; });
  // Otherwise a write to a connection that the other side has closed would end the process; now
  // the write fails with EPIPE.
  std::signal(SIGPIPE, SIG_IGN);
}

bool WasQuitSignalled() { return quitSignalled != 0; }

std::string_view QuitSignal() {
  switch (quitSignalled) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return {};
  }
}

void AllowManySockets() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void UseHugePages() {
  constexpr size_t kHugePage = 2 << 20, kHeapReserve = 256 << 20;
  // The heap grows by untouched, and so still free, address space, which it then keeps for later allocations.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  // Without mmap even this large block comes from the heap, so that freeing it leaves its
  // huge-page range there for later allocations.
  mallopt(M_MMAP_MAX, 0);
  void* reserve = std::aligned_alloc(kHugePage, kHeapReserve);
  if (reserve) madvise(reserve, kHeapReserve, MADV_HUGEPAGE);
  std::free(reserve);
}

void RunHeadless(World& world) {
  std::signal(SIGUSR1, [](int) { reportSignalled = 1; });
  StepTimes times;
  constexpr auto kStep = round<steady_clock::duration>(duration<double>(World::kFixedStep));
  // A frame is always a whole number of fixed steps, so that walking looks even to the observers.
  for (auto simulated = steady_clock::now() - kStep; !world.IsQuitting() && !WasQuitSignalled();) {
    const auto start = steady_clock::now();
    // The integer division drops a part step: with steps of 20 ms, 50 ms elapsed gives 40 ms, and
    // the other 10 ms wait for the next pass because simulated advances by 40 only.
    const auto length = (start - simulated) / kStep * kStep;
    simulated += length;
    // Put back by the frame's length, so that the step begins at the frame's start and not at its
    // end.
    world.SetUtcNow(WallClock() - floor<milliseconds>(length));
    if (length > 0s) {
      world.Step(duration<double>(length).count());
      times.Add(steady_clock::now() - start);
    }
    if (std::exchange(reportSignalled, 0)) Report(std::exchange(times, {}));
    std::this_thread::sleep_until(simulated + kStep);
  }
}

}  // namespace morvane
