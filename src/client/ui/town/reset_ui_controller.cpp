/*
 * Switches between a main page and two reset pages, and returns to the main page at every opening.
 */
#include "client/ui/town/reset_ui_controller.h"

namespace morvane {

ResetUIController::ResetUIController() : BlockingWindow("town/reset", BlockSource::Reset) {
  OnClick("back", [this] { ShowPage(_mainPage); });
  OnClick("stats", [this] { ShowPage(_statsPage); });
  OnClick("professions", [this] { ShowPage(_professionPage); });
}

void ResetUIController::Open() {
  ShowPage(_mainPage);
  ShowBlocking();
}

void ResetUIController::ShowPage(const Widget& page) const {
  // Hiding the wanted page too spares the caller from knowing which was up.
  for (const Widget& other : {_mainPage, _statsPage, _professionPage}) other.Hide();
  page.Show();
}

}  // namespace morvane
