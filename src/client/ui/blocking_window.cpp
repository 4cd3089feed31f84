/*
 * Ties the window's visibility to a lock on the local player's interactions: ShowBlocking takes
 * the lock under the window's own BlockSource before showing, and CloseAction releases that same
 * source before hiding.
 */
#include "client/ui/blocking_window.h"

#include "client/ui/player_access.h"

namespace morvane {

BlockingWindow::BlockingWindow(std::string_view layout, BlockSource source) : Window(layout), _source(source) {
  OnClick("close", &BlockingWindow::CloseAction);
}

Player* BlockingWindow::GetPlayer() const { return Player::LocalPlayer(GetWorld()); }

void BlockingWindow::BlockInteractions(bool isBlocked) const { BlockLocalPlayer(GetWorld(), _source, isBlocked); }

void BlockingWindow::ShowBlocking() {
  BlockInteractions(true);
  Show();
}

void BlockingWindow::CloseAction() {
  BlockInteractions(false);
  Hide();
}

}  // namespace morvane
