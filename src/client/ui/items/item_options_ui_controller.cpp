/*
 * Lists an item's options by showing lines that the layout already holds, one for each option id.
 * Each setter goes through ShowLines, which clears what the last item left, and then settles
 * whether the additional option and the view itself appear.
 */
#include "client/ui/items/item_options_ui_controller.h"

#include "shared/items/item_texts.h"

namespace morvane {

void ItemOptionsUIController::ClearView() const {
  for (const EquipmentOptionType option : EquipmentOptionType::GetAll()) Line(option.Id).Hide();
  _additionalOption.Hide();
}

void ItemOptionsUIController::SetWeaponOptions(const GameItem& item) const {
  SetActive(ShowLines(item, Group::WeaponAndNecklace));
}

void ItemOptionsUIController::SetArmorOptions(const GameItem& item) const {
  SetActive(ShowLines(item, Group::ArmorAndRing));
  // ShowAdditionalOption shows the view again, so armor that has just an additional option isn't
  // left hidden by the false from ShowLines.
  if (item.additionalOption != AdditionalOption::Ids::None) ShowAdditionalOption(item);
}

void ItemOptionsUIController::SetNecklaceOptions(const GameItem& item) const {
  ShowLines(item, Group::WeaponAndNecklace);
  ShowAdditionalOption(item);
}

void ItemOptionsUIController::SetRingOptions(const GameItem& item) const {
  ShowLines(item, Group::ArmorAndRing);
  ShowAdditionalOption(item);
}

bool ItemOptionsUIController::ShowLines(const GameItem& item, Group group) const {
  using Ids = EquipmentOptionType::Ids;
  ClearView();
  bool any = false;
  for (const uint8_t id : item.equipmentOptions) {
    // Ids from IncreaseMaxHpOption to ReflectDamageOption, both included, count as the armor and
    // ring group; an option of the other group is skipped.
    const bool defends = id >= Ids::IncreaseMaxHpOption && id <= Ids::ReflectDamageOption;
    if (!EquipmentOptionType::Find(id) || defends != (group == Group::ArmorAndRing)) continue;
    Line(id).Show();
    any = true;
  }
  return any;
}

void ItemOptionsUIController::ShowAdditionalOption(const GameItem& item) const {
  _additionalOption.SetText(GetAdditionalOptionDescription(item));
  Show();
}

}  // namespace morvane
