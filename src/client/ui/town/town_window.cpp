/*
 * Couples showing a window with a block on the local player's interactions, and closing it with
 * the lifting of that block, both under the window's own source.
 */
#include "client/ui/town/town_window.h"

#include "client/ui/hud/player_access.h"

namespace morvane {

TownWindow::TownWindow(std::string_view layout, BlockSource source) : Window(layout), _source(source) {
  OnClick("close", &TownWindow::CloseAction);
}

Player* TownWindow::GetPlayer() const { return Player::LocalPlayer(GetWorld()); }

void TownWindow::BlockInteractions(bool isBlocked) const { BlockLocalPlayer(GetWorld(), _source, isBlocked); }

void TownWindow::ShowBlocking() {
  BlockInteractions(true);
  Show();
}

void TownWindow::CloseAction() {
  BlockInteractions(false);
  Hide();
}

}  // namespace morvane
