// A client's window on the screen, and with it everything of the device: layouts, input, sound and settings.
#pragma once

#include <set>

#include "platform/core/world.h"
#include "platform/gui/audio.h"
#include "platform/gui/canvas.h"
#include "platform/gui/device_settings.h"
#include "platform/gui/input.h"
#include "platform/gui/widget.h"

namespace morvane {

class Stage;

// Set `world.Shared<DisplayOptions>()` before the display is first used. Left alone, it is unseen and unheard.
struct DisplayOptions {
  bool onScreen = false;
  // The phone's controls in place of the desktop's.
  bool touch = false;
  std::string title;
  int width = 1280;
  int height = 720;
  // Empty keeps the device settings in memory.
  std::filesystem::path settingsFile;
};

class Display : public WorldSystem {
 public:
  explicit Display(World& world);
  ~Display() override;

  // Each world has its own, made on first use.
  static Display& Of(World& world) { return world.Shared<Display>(); }
  static Display& Current() { return Of(World::Current()); }
  // Whether this process has a screen to open a window on.
  static bool IsAvailable();

  // Raised for every link, also on an unseen display, which opens no browser.
  Signal<const std::string&> LinkOpened;

  World& GetWorld() const { return _world; }
  const SpriteIndex& Sprites() const { return _sprites; }
  Input& GetInput() { return _input; }
  Canvas& GetCanvas() { return _canvas; }
  Audio& GetAudio() { return *_audio; }
  DeviceSettings& Settings() { return _settings; }
  bool IsTouch() const { return _options.touch; }

  // Makes content/ui/<layout>.qml, within `parent` or else on the screen. Throws when it cannot.
  Widget Load(std::string_view layout, const Widget& parent = {});
  // A path that names no sprite is logged, once; the empty one is not.
  const Sprite* FindSprite(std::string_view path);
  // Opens an http or https address in the browser.
  void OpenLink(const std::string& address);
  // A moment as this device writes the time of day.
  static std::string ShortLocalTime(UtcTime time);

  // Steps and draws the world at its frame rate until it quits. Closing the window quits it, as does `shouldQuit`.
  void Run(const std::function<bool()>& shouldQuit = {});
  // Does all of a frame's drawing that is the game's own work, short of filling pixels.
  void Redraw();

  // For the code of this folder only.
  Stage& GetStage() { return *_stage; }

 private:
  void BeginFrame() override { _input.BeginFrame(); }

  World& _world;
  DisplayOptions _options;
  SpriteIndex _sprites;
  std::set<std::string, std::less<>> _missingSprites;
  Input _input;
  Canvas _canvas;
  DeviceSettings _settings;
  std::unique_ptr<Audio> _audio;
  std::unique_ptr<Stage> _stage;
};

}  // namespace morvane
