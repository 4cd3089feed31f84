/*
 * Checks what the canvas shows: how much of the world fits a window, which sprite covers which,
 * and when something in front of the kept figure turns see-through. Two tests use a bare Canvas;
 * the middle one draws through a client's Display and reads pixels back.
 */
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
    // One of the bounds must be nearly reached, so that a canvas showing far too little fails as
    // well.
    EXPECT_TRUE(half.x > 15 || half.y > 6.5f);
  }
}

TEST(CanvasTest, TheLowerFigureIsInFrontAndTintsApply) {
  TestWorld world(Role::Client);
  Screen screen(world);
  Display& display = Display::Of(world);
  const Sprite* grave = display.FindSprite("Images/Grave");
  float redY = 0.01f;
  // Red is drawn first both times, so DepthOrder alone decides what covers what. The handler
  // refers to redY, so the later change takes effect when it draws again.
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

TEST(CanvasTest, WhatHidesTheKeptFigureIsSeeThrough) {
  Canvas canvas;
  // A body 0.7 wide and 1.3 high standing at (0, 0); everything below is drawn in front of it.
  canvas.KeepInSight({-0.35f, 0, 0.7f, 1.3f}, 0);
  // Overlap alone is not enough: the crab covers the lowest 0.3 of the 1.3 height and the post at
  // the edge 0.1 of the 0.7 width, and both stay opaque.
  const struct {
    const char* what;
    Rect bounds;
    bool hides;
  } cases[] = {
      {"a tree", {-1, -0.5f, 2, 4}, true},
      {"a lamp post through its middle", {-0.1f, -0.5f, 0.2f, 3}, true},
      {"a short lamp post through its middle", {-0.3f, -0.5f, 0.6f, 1.6f}, true},
      {"a figure up to its head", {-0.5f, -0.5f, 1, 1.75f}, true},
      {"a crab at its feet", {-0.4f, -0.3f, 0.8f, 0.6f}, false},
      {"a lamp post at its edge", {0.25f, -0.5f, 0.2f, 3}, false},
      {"a tree beside it", {0.5f, -0.5f, 2, 4}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(canvas.Opacity(c.bounds, 1) < 1, c.hides) << c.what;
  EXPECT_EQ(canvas.Opacity({-1, -0.5f, 2, 4}, -1), 1) << "a tree behind it";
}

}  // namespace
}  // namespace morvane
