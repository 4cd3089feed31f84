// Works a display from outside, as a player would: with real pointer and key events, and by looking at it.
#pragma once

#include <filesystem>
#include <map>

#include "platform/core/vec2.h"
#include "platform/gui/input.h"
#include "platform/gui/widget.h"

namespace morvane {

class Display;
class Stage;

// Points are in the window's pixels. Nothing here steps the world.
class Robot {
 public:
  explicit Robot(Display& display);

  // The widgets of this path among all layouts: the shown ones, topmost layout first, and then the hidden ones.
  std::vector<Widget> FindAll(std::string_view path) const;
  // The shown labels and fields within a widget that have a text, in the layout's order.
  std::vector<Widget> TextsIn(const Widget& widget) const;
  Widget Root() const;
  // Scrolls the widget into view and gives the point `share` of the way across and down it.
  Vec2 Reach(const Widget& widget, Vec2 share = {0.5f, 0.5f}) const;
  // The shown texts that are cut short, or are drawn beyond the window, their panel or something that clips them.
  std::vector<std::string> ClippedTexts() const;
  // The shown buttons and fields that lie under the widget, in other layouts whose root has at least this `z`; by
  // name or else by text.
  std::vector<std::string> ControlsUnder(const Widget& widget, double lowestLayer) const;
  // The same for the shown texts, such as the figures that a window gives: what is read there as much as what is
  // pressed. By text.
  std::vector<std::string> TextsUnder(const Widget& widget, double lowestLayer) const;
  // The shown texts whose letters are fewer pixels high than this.
  std::vector<std::string> SmallTexts(double pixels) const;
  // Whether the boxes of two shown widgets meet.
  bool Overlap(const Widget& one, const Widget& other) const;
  // The shown panels of other layouts that are drawn over the widget, by the name of their layout.
  std::vector<std::string> PanelsOver(const Widget& widget) const;
  // The shown texts drawn in this font family.
  std::vector<std::string> TextsInFace(std::string_view family) const;
  const std::vector<std::string>& LayoutWarnings() const;

  void MovePointer(Vec2 point);
  void PressPointer(Vec2 point);
  void ReleasePointer(Vec2 point);
  // Puts a finger down, or moves it if it is down already.
  void Touch(int finger, Vec2 point);
  void Lift(int finger);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void Type(std::string_view text);

  void Resize(int width, int height);
  std::pair<int, int> WindowSize() const;
  // Draws a frame, and saves it unless the path is empty.
  void Screenshot(const std::filesystem::path& file) const;
  Color PixelAt(Vec2 point) const;
  // The same for many points of one frame.
  std::vector<Color> PixelsAt(const std::vector<Vec2>& points) const;

 private:
  // Lets Qt finish what it puts off until the next frame: deletions and the placing of items.
  void Settle() const;
  void SendPointer(int type, Vec2 point);

  Stage& _stage;
  std::map<int, Vec2> _fingers;
  bool _pointerDown = false;
  std::uint64_t _milliseconds = 0;
};

}  // namespace morvane
