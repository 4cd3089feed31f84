/*
 * Gives the informer, archangel and end windows their buttons and text. Closing merely hides them,
 * and only the archangel's leave button sends a command.
 */
#include "client/ui/events/event_panels.h"

#include "shared/player/player.h"

namespace morvane {

ChaosCastleTutorialUIController::ChaosCastleTutorialUIController() : Window("events/castle_informer") {
  OnClick("close", &Window::Hide);
}

ChaosCastleEndArchangelUIController::ChaosCastleEndArchangelUIController() : Window("events/archangel") {
  OnClick("close", &Window::Hide);
  OnClick("leave", &ChaosCastleEndArchangelUIController::LeaveDungeonButtonAction);
}

void ChaosCastleEndArchangelUIController::LeaveDungeonButtonAction() {
  // Without a local player no command is sent, but the window still hides.
  if (Player* player = Player::LocalPlayer(GetWorld())) player->CmdWarpFromChaosCastle();
  Hide();
}

EventEndUIController::EventEndUIController(std::string_view layout) : Window(layout) {
  OnClick("close", &Window::Hide);
}

void EventEndUIController::Open(int32_t experience) {
  // The text is written before the window is shown, so an earlier result never appears.
  _experienceText.SetText(fmt::format("{} xp", experience));
  Show();
}

}  // namespace morvane
