/*
 * Turns a click on a weapon tile into a choice. The tile emits its type, frames itself and writes
 * its text into the description label; whoever listens has to clear the frames of the other tiles,
 * since a tile knows nothing of them.
 */
#include "client/lobby/select_weapon_info.h"

namespace morvane {

// CharacterPanelManager gives its six tiles the same description widget, so the last one clicked
// decides the text.
SelectWeaponInfo::SelectWeaponInfo(Widget tile, ProfessionType type, Label description)
    : Window(std::move(tile)), _type(type) {
  Button(Root()).AddListener([this, description = std::move(description)] {
    OnClick.Emit(_type);
    Button(Root()).SetSelected(true);
    description.SetText(GetDescription(_type));
  });
}

// With no default case, a compiler that warns about unhandled enumerators points out a new type
// that has no text.
std::string_view SelectWeaponInfo::GetDescription(ProfessionType type) {
  switch (type) {
    case ProfessionType::Sword:
      return "Swords are either one-handed or two-handed. Their main tasks in combat are [DPS] or [TANK]. They have "
             "various abilities that allow them to deal damage, attract opponents' attention or support allies. The "
             "main stat scaling damage is [Strength], and the supporting [Dexterity].";
    case ProfessionType::Axe:
      return "Axes are like swords, but they are stronger and attack more slowly. They are usually two-handed. Their "
             "main tasks in combat are [DPS] or [TANK]. They have various abilities that allow them to deal damage, "
             "attract opponents' attention or support allies. Damage is based only on [Strength]";
    case ProfessionType::Spear:
      return "Spears are powerful two-handed weapons that usually combine power and speed. They are very popular, and "
             "usually require less strength and more agility. Their main tasks in combat is [DPS]. Main damage is "
             "based on [Strength] and [Dexterity]";
    case ProfessionType::Mace:
      return "Maces are used by holy warriors. Unlike other weapons, this one focuses on supporting other players, but "
             "also has some offensive abilities. Their strength is largely based on [Strength] and [Mind]";
    // Both types share one text, though only Bow has a tile in CharacterPanelManager.
    case ProfessionType::Bow:
    case ProfessionType::CrossBow:
      return "Bows - as the name suggests, it is a long-range weapon that can hit a single target as well as several "
             "targets at once. Their main tasks in combat is [DPS]. The main source of damage is [Dexterity]";
    case ProfessionType::Staff:
      return "The staffs aren't very strong for physical attacks, but instead increase the power of the spells cast. "
             "Their main task is to support the team with close and long range spells. Damage fully depends on "
             "[Intelligence].";
  }
  // Reached by a value that names no enumerator, such as 0 or 8, which a cast from a number can
  // produce.
  return "";
}

}  // namespace morvane
