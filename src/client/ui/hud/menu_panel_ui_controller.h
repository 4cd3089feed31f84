// The menu bar: the selected player's panel, the player-versus-player switch, the options and the command menu.
#pragma once

#include "client/ui/base_ui_controller.h"

namespace morvane {

class CommandUIController;
class OptionsUIController;
class TargetInformationUIController;

class MenuPanelUIController : public BaseUIController {
 public:
  MenuPanelUIController(const Widget& bar, OptionsUIController& optionsPanel, CommandUIController& commandPanel,
                        TargetInformationUIController& targetPanel);

  void PvpAction();

 private:
  void Update() override;

  Button _openPlayerInformationPanelButton = Find("playerInformation");
  Button _pvpButton = Find("pvp");
};

}  // namespace morvane
