/*
 * Collects presses in one buffer between frames and hands them over whole in BeginFrame, so each
 * press is seen for exactly one frame.
 */
#include "platform/gui/input.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace morvane {

bool Input::GetKeyDown(Key key) const { return _thisFrame.keys.contains(key); }

float Input::GetAxisRaw(std::string_view axis) const {
  const auto held = [this](char letter, Key arrow) { return GetKey(Key{letter}) || GetKey(arrow) ? 1.0f : 0.0f; };
  // Opposite keys cancel out, and D together with the right arrow still gives 1.
  if (axis == "Horizontal") return held('D', Key::Right) - held('A', Key::Left);
  if (axis == "Vertical") return held('W', Key::Up) - held('S', Key::Down);
  throw std::invalid_argument("There is no axis '" + std::string(axis) + "'");
}

std::vector<Vec2> Input::WorldPresses() const { return _thisFrame.points; }

void Input::Press(Key key) {
  _held.insert(key);
  // Recorded apart from `_held`, so a key released before the next frame still counts there.
  _nextFrame.keys.insert(key);
}

void Input::PressWorld(Vec2 point) { _nextFrame.points.push_back(point); }

void Input::BeginFrame() { _thisFrame = std::exchange(_nextFrame, {}); }

}  // namespace morvane
