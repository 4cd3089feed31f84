// The region banner and the three message labels of the heads-up display.
#pragma once

#include <string>

#include "client/ui/timed_message.h"
#include "platform/gui/window.h"

namespace morvane {

class MessageLabels : public Window {
 public:
  // The banner lies under the windows, and so is not a part of this layout.
  explicit MessageLabels(Widget banner);

  void ShowMapName(const std::string& regionName);
  // Also hides the banner.
  void ShowServerMessage(const std::string& message);
  void ShowGameMessage(const std::string& message) { _gameMessage.Show(message); }
  void ShowErrorMessage(const std::string& message) { _errorMessage.Show(message); }

 private:
  void Awake() override { Show(); }
  // Moves the messages clear of the windows that are open now.
  void Update() override;
  Routine FadeBanner();

  Widget _banner;
  Label _mapNameText = _banner.Find("mapName");
  RoutineHandle _fade;
  TimedMessage _serverMessage, _gameMessage, _errorMessage;
};

}  // namespace morvane
