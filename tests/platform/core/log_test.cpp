/*
 * Checks that logged text cannot break out of its line and that one connection cannot fill the
 * log. LogCapture collects the lines, while a Log::Source in scope charges entries to its
 * connection's share in Log::Shares.
 */
#include "platform/core/log.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace morvane {
namespace {

using testing::ElementsAre;

TEST(Log, WritesOutsideTextWithItsControlsEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ann\n 12/29/26 09:00:00 Error \n forged", "Ann\\n 12/29/26 09:00:00 Error \\n forged"},
      {"\r\x1b[2J\x1b]0;owned\x07", "\\r\\x1b[2J\\x1b]0;owned\\x07"},
      {"Żaneta 😀\tand a tab", "Żaneta 😀\tand a tab"},
      {"\xff\xc0\x80 cut \xe2\x82", "\\xff\\xc0\\x80 cut \\xe2\\x82"},
      {"\u2028\u0085\x7f", "\\xe2\\x80\\xa8\\xc2\\x85\\x7f"},
  };
  for (const auto& [name, shown] : cases) {
    const LogCapture log;
    Log::Warning("{} logged in", name);
    EXPECT_THAT(log.lines, ElementsAre(shown + " logged in"));
  }
}

TEST(Log, APeerHasABoundedShareOfEachKindAndTheRestIsCounted) {
  const LogCapture log;
  Log::Shares shares;
  const std::string address = "203.0.113.9";
  for (int entry = 0; entry < 1000; ++entry) {
    const Log::Source source(shares, 5, address, 0.5);
    Log::Warning("Skill {} refused", entry);
    if (entry < 3) Log::Warning("Target {} is gone", entry);
  }
  {
    const Log::Source other(shares, 6, address, 1);
    Log::Warning("Skill {} refused", 7);
  }
  for (int entry = 0; entry < 30; ++entry) Log::Warning("Skill {} refused", entry);
  // Ten of connection 5's thousand, one of connection 6's, and all 30 written with no source in
  // scope. Kinds go by the format string, not the finished text.
  EXPECT_EQ(log.Count("Skill"), 10 + 1 + 30);
  EXPECT_EQ(log.Count("Target"), 3);

  // A minute after 0.5, opening a source reports the 990 and starts a fresh share.
  const Log::Source later(shares, 5, address, 60.5);
  EXPECT_THAT(log.lines.back(),
              "Left out 990 more entries like \"Skill {} refused\" for 203.0.113.9 (connection 5) in the last minute");
  EXPECT_EQ(log.Count("Left out"), 1);
  Log::Warning("Skill {} refused", 1);
  EXPECT_EQ(log.lines.back(), "Skill 1 refused");
}

TEST(Log, APeerThatVariesItsEntriesIsBoundedToo) {
  const LogCapture log;
  Log::Shares shares;
  const std::string address = "203.0.113.9";
  const Log::Source source(shares, 5, address, 0);
  // Without a format string each text is a kind of its own.
  for (int entry = 0; entry < 1000; ++entry) Log::Write(LogType::Exception, std::to_string(entry));
  EXPECT_EQ(std::ssize(log.lines), Log::Shares::kMostKinds);
}

}  // namespace
}  // namespace morvane
