// The professions page: each weapon class's level, experience and points, and the way into its skill tree.
#pragma once

#include "client/ui/menu/menu_page.h"

namespace morvane {

class ProfessionsMenuUIController : public MenuPage {
 public:
  explicit ProfessionsMenuUIController(const Widget& page);
};

}  // namespace morvane
