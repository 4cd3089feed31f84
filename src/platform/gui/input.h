// The keys, and the clicks and touches that no widget took, as the current frame sees them.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "platform/core/vec2.h"

namespace morvane {

// A letter or digit key is its capital character: Key{'I'}, Key{'1'}.
enum class Key : char { Tab = '\t', Enter = '\n', Escape = 27, Space = ' ', Left = 1, Right, Up, Down, Backspace = 8 };

class Input {
 public:
  // Whether the key went down since the frame before.
  bool GetKeyDown(Key key) const;
  bool GetKeyDown(char capital) const { return GetKeyDown(Key{capital}); }
  // Whether it is held.
  bool GetKey(Key key) const { return _held.contains(key) || GetKeyDown(key); }
  // -1, 0 or 1: "Horizontal" (A, D and the arrows) or "Vertical" (S, W and the arrows, up positive).
  float GetAxisRaw(std::string_view axis) const;
  // The world points where the left button or a finger came down since the frame before, clear of every widget.
  std::vector<Vec2> WorldPresses() const;

  // Fed by the display, between frames.
  void Press(Key key);
  void Release(Key key) { _held.erase(key); }
  void ReleaseAll() { _held.clear(); }
  void PressWorld(Vec2 point);
  void BeginFrame();

 private:
  struct Events {
    std::set<Key> keys;
    std::vector<Vec2> points;
  };

  std::set<Key> _held;
  Events _thisFrame;
  Events _nextFrame;
};

}  // namespace morvane
