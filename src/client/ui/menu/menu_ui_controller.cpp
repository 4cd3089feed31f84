/*
 * Swaps the pages by hiding all of them before it shows one, so no two pages opened through this
 * frame stand side by side. Open takes the interaction lock and CloseMenu gives it back; the swap
 * in between leaves it alone.
 */
#include "client/ui/menu/menu_ui_controller.h"

#include "client/ui/menu/inventory_menu_ui_controller.h"
#include "client/ui/menu/stats_ui_controller.h"
#include "client/ui/player_access.h"
#include "client/ui/skills/professions_menu_ui_controller.h"
#include "client/ui/skills/skill_menu_ui_controller.h"

namespace morvane {

// The entries stand in the order of MenuType, because Open uses the enum's value as the index:
// MenuType::Professions is 2 and finds the third entry. A new page needs the same place in both.
MenuUIController::MenuUIController()
    : Window("menu/menu"),
      _pages{{{"Stats", Add<StatsUIController>(Find("statsPage"))},
              {"Inventory", Add<InventoryMenuUIController>(Find("inventoryPage"))},
              {"Professions", Add<ProfessionsMenuUIController>(Find("professionsPage"))},
              {"Skills", Add<SkillMenuUIController>(Find("skillsPage"))}}} {
  OnClick("close", &MenuUIController::CloseMenu);
}

void MenuUIController::Open(MenuType menuType) {
  BlockLocalPlayer(GetWorld(), BlockSource::Menu, true);
  const Page& page = _pages.at(static_cast<size_t>(menuType));
  PrepareMenu(page.title);
  page.window->Show();
  Show();
}

void MenuUIController::PrepareMenu(std::string_view title) {
  HideMenu();
  _title.Write(title);
}

void MenuUIController::CloseMenu() {
  HideMenu();
  BlockLocalPlayer(GetWorld(), BlockSource::Menu, false);
}

void MenuUIController::HideMenu() {
  for (const Page& page : _pages) page.window->Deactive();
  Hide();
}

}  // namespace morvane
