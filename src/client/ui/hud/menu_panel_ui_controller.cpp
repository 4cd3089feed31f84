/*
 * Opens the options, the command menu and the selected player's panel, and keeps the bar's buttons
 * in step with the player.
 */
#include "client/ui/hud/menu_panel_ui_controller.h"

#include "client/ui/hud/command_ui_controller.h"
#include "client/ui/hud/options_ui_controller.h"
#include "client/ui/hud/target_information_ui_controller.h"
#include "client/ui/player_access.h"

namespace morvane {

MenuPanelUIController::MenuPanelUIController(const Widget& bar, OptionsUIController& optionsPanel,
                                             CommandUIController& commandPanel,
                                             TargetInformationUIController& targetPanel)
    : BaseUIController(bar) {
  OnClick("openOptions", [this, options = Handle(optionsPanel)] {
    ClientPlayer* client = FreePlayer(GetWorld());
    if (!client) return;
    // The lock is taken under the options' own source, as OptionsUIController hides itself when
    // another source holds it.
    client->BlockInteractions(BlockSource::OptionPanel, true);
    options->Show();
  });
  OnClick("openCommands", [this, commands = Handle(commandPanel)] {
    if (FreePlayer(GetWorld())) commands->Open();
  });
  _openPlayerInformationPanelButton.AddListener([this, panel = Handle(targetPanel)] {
    // Asked again at the press, since the selection may have changed after the button was last
    // drawn.
    if (Player* selected = SelectedOtherPlayer(GetWorld())) panel->Open(*selected);
  });
  OnClick("pvp", &MenuPanelUIController::PvpAction);
}

void MenuPanelUIController::PvpAction() {
  // Only sends the request; the switch turns when Update reads the player's changed state.
  if (GetPlayer()) GetPlayer()->CmdSetPvp();
}

void MenuPanelUIController::Update() {
  BaseUIController::Update();
  if (!GetPlayer()) return;
  _pvpButton.Set("on", GetPlayer()->IsPvpOn());
  _openPlayerInformationPanelButton.SetActive(SelectedOtherPlayer(GetWorld()) != nullptr);
}

}  // namespace morvane
