// The menu frame, which shows one of the character's four pages and holds the interaction lock while it does.
#pragma once

#include <array>

#include "platform/gui/window.h"

namespace morvane {

enum class MenuType { Stats, Inventory, Professions, Skills };

// Whatever is open over a page closes when the page is hidden.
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
    Handle<Window> window;
  };

  Label _title = Find("title");
  // By MenuType.
  std::array<Page, 4> _pages;
};

}  // namespace morvane
