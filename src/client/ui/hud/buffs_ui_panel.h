// The row of the local player's buffs. An icon counts its last seconds down, and shows its name when it is tapped.
#pragma once

#include <map>

#include "client/ui/base_ui_controller.h"
#include "shared/model/buff_model.h"

namespace morvane {

class BuffsUIPanel : public BaseUIController {
 public:
  explicit BuffsUIPanel(const Widget& list) : BaseUIController(list) {}

 private:
  void SetupPlayer(Player& player) override;
  void AddIcon(BuffType type, const BuffModel& buff);

  List _icons = Root();
  std::map<BuffType, Widget> _activeBuffs;
};

}  // namespace morvane
