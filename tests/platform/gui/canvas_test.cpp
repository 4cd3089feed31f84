#include <gmock/gmock.h>

#include "support/gui/screen.h"
#include "support/test_world.h"

namespace morvane {
namespace {

TEST(CanvasTest, NoWindowShowsMoreThanTheServerTellsOf) {
  Canvas canvas;
  canvas.camera = {100, -50};
  for (const Vec2& window : {Vec2{1280, 720}, Vec2{960, 540}, Vec2{3440, 1000}, Vec2{700, 1900}}) {
    canvas.Resize(window);
    const Vec2 half = canvas.ToWorld({window.x, 0}) - canvas.camera;
    EXPECT_LE(half.x, 16);
    EXPECT_LE(half.y, 7);
    EXPECT_TRUE(half.x > 15 || half.y > 6.5f);
  }
}

TEST(CanvasTest, TheLowerFigureIsInFrontAndTintsApply) {
  TestWorld world(Role::Client);
  Screen screen(world);
  Display& display = Display::Of(world);
  const Sprite* grave = display.FindSprite("Images/Grave");
  float redY = 0.01f;
  display.GetCanvas().Drawing.Connect([&](Canvas& canvas) {
    canvas.Draw(SpriteDraw{.sprite = grave, .position = {0, redY}, .order = DepthOrder(redY), .tint = {1, 0, 0}});
    canvas.Draw(SpriteDraw{.sprite = grave, .tint = {0, 0, 1}});
  });
  const Vec2 stone = display.GetCanvas().ToScreen({0, 0.3f});
  EXPECT_EQ(screen.GetRobot().PixelAt(stone).r, 0);
  redY = -0.01f;
  EXPECT_GT(screen.GetRobot().PixelAt(stone).r, 0);
  EXPECT_EQ(screen.GetRobot().PixelAt(stone).b, 0);
}

}  // namespace
}  // namespace morvane
