// One of the six tiles on which a new character's weapon class is chosen.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

// The same identifiers as the weapon types.
enum class ProfessionType : uint8_t { Sword = 1, Axe, Spear, Mace, Bow, CrossBow, Staff };

class SelectWeaponInfo : public Window {
 public:
  SelectWeaponInfo(Widget tile, ProfessionType type, Label description);

  static std::string_view GetDescription(ProfessionType type);
  ProfessionType Type() const { return _type; }
  void HideFrame() const { Button(Root()).SetSelected(false); }

  Signal<ProfessionType> OnClick;

 private:
  ProfessionType _type;
};

}  // namespace morvane
