// One client's screen as a player meets it: real layouts, worked with real pointer and key events, and read back.
#pragma once

#include "platform/gui/controls.h"
#include "platform/gui/display.h"
#include "platform/gui/robot.h"

namespace morvane {

// A widget is named by its path of `objectName`s ("storage/list/2/action"); among several, the topmost shown one is
// meant. Every action is followed by one frame. A layout that Qt complained of fails the test.
class Screen {
 public:
  // `step` runs one frame of everything in the test; by default, of this world alone.
  explicit Screen(World& world, std::function<void()> step = {});
  ~Screen();

  void Step(int frames = 1);

  // Throws when there is no such widget.
  Widget Find(std::string_view path) const;
  bool IsShown(std::string_view path) const;
  std::string Text(std::string_view path) const { return Label(Find(path)).Text(); }
  // Every text shown within a widget, or on the whole screen.
  std::vector<std::string> Texts(std::string_view path = {}) const;
  bool Shows(std::string_view text) const;
  // For a list, the texts of each shown row.
  std::vector<std::vector<std::string>> Rows(std::string_view list) const;
  // The texts drawn in the world: name plates, floating texts, bubbles.
  std::vector<std::string> WorldTexts() const;
  // The paths of the sprites drawn in the world.
  std::vector<std::string> WorldSprites() const;
  std::vector<std::string> ClippedTexts() const { return _robot.ClippedTexts(); }

  // These throw when the widget is hidden. One that is covered or disabled simply does not get the click.
  void Click(std::string_view path) { Click(Find(path)); }
  void Click(const Widget& widget);
  void ClickText(std::string_view text, std::string_view within = {});
  // Clicks a text field and replaces its text by typing.
  void Fill(std::string_view field, std::string_view text);
  void Choose(std::string_view dropdown, std::string_view option);
  // Clicks a slider `share` of the way along.
  void Slide(std::string_view slider, float share);
  void ClickWorld(Vec2 point);

  void Type(std::string_view text);
  void Press(Key key);
  void Press(char capital) { Press(Key{capital}); }
  void Hold(Key key) { _robot.PressKey(key); }
  void Release(Key key) { _robot.ReleaseKey(key); }

  void Resize(int width, int height) { _robot.Resize(width, height); }
  // Always draws; saves <name>.png when the environment variable MORVANE_SHOTS names a folder.
  void Screenshot(std::string_view name) const;
  // A screenshot that also fails the test for a text that is cut off, leaves its panel or is too small to read, at
  // this size and at each of the sizes that the game supports.
  void Look(std::string_view name);
  Robot& GetRobot() { return _robot; }

 private:
  void ClickAt(Vec2 point);
  const Canvas& CollectCanvas() const;

  World& _world;
  std::function<void()> _step;
  Robot _robot;
};

}  // namespace morvane
