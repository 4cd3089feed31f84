// The tests' main. The engine logs a failing handler and carries on, so here such an entry fails the test.
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/process.h"
#include "platform/core/parse_number.h"
#include "platform/core/world.h"
#include "support/log_capture.h"

int main(int argc, char** argv) {
  using namespace morvane;
  testing::InitGoogleTest(&argc, argv);
  // A user's usual soft limit is 1,024 files, fewer than the tests of many sockets need.
  AllowManySockets();
  Log::UseConsole(std::getenv("MORVANE_TEST_LOG") != nullptr);
  // The worlds step on one thread unless this asks for more, which must change nothing that a test sees.
  if (const char* threads = std::getenv("MORVANE_TEST_THREADS")) {
    World::SetThreadsOfNewWorlds(ParseNumber<size_t>(threads).value_or(1));
  }
  const Log::Listener strict([](LogType type, std::string_view message) {
    const bool bad = type == LogType::Exception || type == LogType::Error;
    if (bad && !LogCapture::IsActive()) ADD_FAILURE() << "Logged, and no LogCapture expected it: " << message;
  });
  return RUN_ALL_TESTS();
}
