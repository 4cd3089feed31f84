#include "platform/core/workers.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace morvane {
namespace {

// Each item runs once, a failure ends only its item, and the failures reach the caller's log, where a test listens, in
// the order of their items however the threads took them.
TEST(Workers, RunEachItemOnceAndLogTheFailuresOnTheCallersThreadInOrder) {
  for (const size_t threads : {1, 3, 8}) {
    Workers workers(threads);
    for (int round = 0; round < 3; ++round) {
      constexpr size_t kItems = 1000;
      std::vector<std::atomic<int>> runs(kItems);
      std::atomic<bool> elsewhere = false;
      const std::thread::id caller = std::this_thread::get_id();
      const LogCapture log;
      workers.ForEach(kItems, [&](size_t item) {
        ++runs[item];
        if (std::this_thread::get_id() != caller) elsewhere = true;
        if (item % 250 == 7) throw std::runtime_error("item " + std::to_string(item));
      });
      for (size_t item = 0; item < kItems; ++item) EXPECT_EQ(runs[item], 1) << item << " with " << threads;
      EXPECT_THAT(log.lines, testing::ElementsAre("item 7", "item 257", "item 507", "item 757"));
      EXPECT_TRUE(threads > 1 || !elsewhere);
    }
  }
}

}  // namespace
}  // namespace morvane
