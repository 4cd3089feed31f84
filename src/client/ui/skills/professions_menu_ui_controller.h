// The professions page: each weapon class's level, experience and points, and the way into its skill tree.
#pragma once

#include "client/ui/base_ui_controller.h"

namespace morvane {

class ProfessionsMenuUIController : public BaseUIController {
 public:
  explicit ProfessionsMenuUIController(const Widget& page);

 private:
  void SetupPlayer(Player& player) override;
  void UpdateUi(const Player& player) const;

  Widget _buttons = Find("professions");
};

}  // namespace morvane
