// The menu frame, which shows one of the character's four pages and holds the interaction lock while it does.
#pragma once

#include <array>

#include "client/ui/menu/menu_page.h"

namespace morvane {

enum class MenuType { Stats, Inventory, Professions, Skills };

class MenuUIController : public Window {
 public:
  MenuUIController();

  void Open(MenuType menuType);
  void CloseMenu();
  // Leaves the lock as it is.
  void HideMenu();

 private:
  struct Page {
    std::string_view title;
    Handle<MenuPage> window;
  };

  void PrepareMenu(std::string_view title);

  Label _title = Find("title");
  // By MenuType.
  std::array<Page, 4> _pages;
};

}  // namespace morvane
