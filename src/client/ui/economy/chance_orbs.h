// The success rate of an attempt and the buttons that add Orbs of Chance to it (ChanceOrbs.qml).
#pragma once

#include "platform/gui/window.h"

namespace morvane {

class ChanceOrbs : public Window {
 public:
  // `rate` is the label that shows the success rate; it need not lie within `section`.
  ChanceOrbs(const Widget& section, Label rate);

  // Both in percent. The orbs that were added stay added.
  void SetOdds(int baseChance, int chancePerOrb);
  void TakeAllBack();
  int Added() const { return _added; }

 private:
  void AddOrbOfSuccess();
  void RemoveOrbOfSuccess();
  void SetAdded(int added);
  int SuccessRate() const { return _baseChance + _added * _chancePerOrb; }

  Label _rate;
  Label _chanceText = Find("chanceText");
  int _baseChance = 0, _chancePerOrb = 0, _added = 0;
};

}  // namespace morvane
