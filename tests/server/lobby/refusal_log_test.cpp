/*
 * Sends a flood of refusals from many addresses into a RefusalLog and checks that Flush sums them
 * up in one line a minute, reckoned from the first refusal not yet written.
 */
#include <gmock/gmock.h>

#include "server/lobby/attempt_gate.h"
#include "support/log_capture.h"

namespace morvane {
namespace {

using testing::ElementsAre;

TEST(RefusalLog, WritesOneLineAMinuteHoweverManyAddressesItCounts) {
  const LogCapture log;
  RefusalLog refusals;
  for (int address = 0; address < 2000; ++address) {
    const std::string from = fmt::format("10.0.{}.{}", address / 256, address % 256);
    refusals.Note(1 + address / 100.0, from, "logins dropped");
    if (address % 2 == 0) refusals.Note(2, from, "refused logins");
  }
  // The flooding addresses count at most two refusals apiece, so five are enough to be named as
  // the most.
  for (int more = 0; more < 5; ++more) refusals.Note(30, "203.0.113.9", "logins held back");
  refusals.Flush(60.9);
  EXPECT_TRUE(log.lines.empty());

  refusals.Flush(61);
  EXPECT_THAT(log.lines, ElementsAre("From 2001 addresses in the last minute, the most from 203.0.113.9 (5): "
                                     "2000 logins dropped, 5 logins held back, 1000 refused logins"));
  // This opens a new minute, due at 122.
  refusals.Note(62, "203.0.113.9", "logins dropped");
  refusals.Flush(121.9);
  refusals.Flush(122);
  EXPECT_EQ(log.lines.back(), "From 203.0.113.9 in the last minute: 1 logins dropped");
  EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace morvane
