// The region banner and the three message labels of the heads-up display.
#pragma once

#include <string>

#include "platform/gui/window.h"

namespace morvane {

class MessageLabels : public Window {
 public:
  // The banner lies under the windows, and so is not a part of this layout.
  explicit MessageLabels(Widget banner) : Window("hud/messages"), _banner(std::move(banner)) {}

  void ShowMapName(const std::string& regionName);
  // Also hides the banner.
  void ShowServerMessage(const std::string& message);
  void ShowGameMessage(const std::string& message);
  void ShowErrorMessage(const std::string& message);

 private:
  struct Line {
    Label label;
    RoutineHandle display;
  };

  void Awake() override { Show(); }
  void ShowFor(Line& line, const std::string& message, double seconds);
  Routine FadeBanner();

  Widget _banner;
  Label _mapNameText = _banner.Find("mapName");
  RoutineHandle _fade;
  Line _serverMessage{Find("serverMessage"), {}};
  Line _gameMessage{Find("gameMessage"), {}};
  Line _errorMessage{Find("errorMessage"), {}};
};

}  // namespace morvane
