#include <gmock/gmock.h>

#include "support/gui/watcher.h"

namespace morvane {
namespace {

using testing::Contains;
using testing::Not;

// A region made of several maps must show no trace of where one map ends and the next begins.
TEST(GroundSeams, TheGroundRunsOnWhereTwoMapsOfARegionMeet) {
  const struct {
    Vec2 standing;
    bool across;  // the border runs north to south, at x = `border`; otherwise west to east, at y = `border`
    float border;
  } seams[] = {{{218, 196.5f}, false, 196}, {{764, 7}, true, 756}};
  constexpr Color kBackground = Color::FromBytes(0x0d, 0x0a, 0x12);

  TestServer server{{.shippedWorld = true}};
  Watcher ann{server, {.name = "Ann", .level = 30}};
  for (const auto& [standing, across, border] : seams) {
    ann.OnServer().Teleport(standing);
    server.Run(1);
    const Canvas& canvas = Display::Of(ann.GetWorld()).GetCanvas();
    std::vector<Vec2> strip;
    for (float along = -4; along <= 4; along += 1 / 16.0f) {
      for (float off = -0.6f; off <= 0.6f; off += 1 / 64.0f) {
        strip.push_back(
            canvas.ToScreen(across ? Vec2{border + off, standing.y + along} : Vec2{standing.x + along, border + off}));
      }
    }
    EXPECT_THAT(ann.screen.GetRobot().PixelsAt(strip), Not(Contains(kBackground)))
        << "at " << standing.x << ", " << standing.y;
  }
}

}  // namespace
}  // namespace morvane
