// The statistics page: the attributes, the points to spend on them, and the values that follow.
#pragma once

#include <vector>

#include "client/ui/menu/menu_page.h"
#include "shared/model/player_enums.h"

namespace morvane {

class StatsUIController : public MenuPage {
 public:
  explicit StatsUIController(const Widget& page);

 private:
  struct Attribute {
    Stat stat;
    Label value;
    Button add;
  };

  void Update() override;
  void OnDisable() override { _statInfoPanel.Hide(); }
  void AddAttribute(Stat stat, std::string_view description);
  void DrawCharacter(const Player& player);
  void DrawValues(const Player& player);

  Label _characterName = Find("characterName");
  Label _level = Find("level");
  Label _pointsText = Find("points");
  Bar _experience = Find("experience");
  Image _portrait = Find("portrait");
  Widget _statInfoPanel = Find("statInfo");
  std::vector<Attribute> _attributes;
  std::vector<Label> _values;
};

}  // namespace morvane
