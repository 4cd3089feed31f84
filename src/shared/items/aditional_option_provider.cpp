/*
 * Turns an additional option's identifier and an item's level into a number, and that number into
 * display text. RowOf checks the identifier and picks a row of one constant table, Calculate
 * interpolates between the row's two values, and Describe puts the result into the row's text.
 * Rows are found by position, so the table's order matters as much as its contents.
 */
#include "shared/items/aditional_option_provider.h"

#include <stdexcept>

#include <fmt/format.h>

#include "shared/items/game_item.h"
#include "shared/model/additional_option.h"
#include "shared/model/numbers.h"

namespace morvane::AditionalOptionProvider {
namespace {

// Has to agree with the +13 column of kOptions, since Calculate spreads max - min over this many
// levels.
constexpr float kLevelOfMaximum = 13.0f;

struct Row {
  AdditionalOption option;
  AdditionalOptionValue value;
  // A fmt pattern with one {} for the value; a % after it is printed as it stands.
  std::string_view text;
};

// In the order of the identifiers, from 1.
// clang-format off
constexpr Row kOptions[] = {
  // option                                    +0, +13  text
    {AdditionalOption::Brutal,                 {4, 28}, "Additional damage +{}"},
    {AdditionalOption::Strong,                 {4, 28}, "Additional defense +{}"},
    {AdditionalOption::Amber,                  {1, 8},  "Automatic HP Recovery +{}%"},
    {AdditionalOption::Azure,                  {1, 8},  "Automatic Mana Recovery +{}%"},
    {AdditionalOption::Evade,                  {5, 40}, "Additional defense rate +{}"},
    {AdditionalOption::AdditionalDef,          {3, 25}, "Additional defense +{}"},
    {AdditionalOption::AdditionalDefRate,      {4, 37}, "Additional defense rate +{}"},
    {AdditionalOption::AdditionalHp,           {1, 7},  "Additional max HP +{}%"},
    {AdditionalOption::AdditionalMana,         {1, 7},  "Additional max Mana +{}%"},
    {AdditionalOption::HpRegen,                {1, 8},  "Automatic HP Recovery +{}%"},
    {AdditionalOption::ManaRegen,              {1, 5},  "Automatic Mana Recovery +{}%"},
    {AdditionalOption::ProcDmgDecrease,        {1, 8},  "Decrease damage +{}%"},
    {AdditionalOption::IncreaseMinDmg,         {2, 20}, "Additional Min dmg +{}"},
    {AdditionalOption::IncreaseMaxDmg,         {3, 29}, "Additional Max dmg +{}"},
    {AdditionalOption::IncreaseDamage,         {1, 19}, "Additional damage +{}"},
    {AdditionalOption::IncreaseCritDmg,        {1, 20}, "Additional Crit Dmg +{}%"},
    {AdditionalOption::IncreaseCritChance,     {1, 8},  "Additional Crit chance +{}%"},
    {AdditionalOption::IncreaseSkillDmg,       {1, 20}, "Additional skill Dmg +{}"},
    {AdditionalOption::IncreaseMagicDmg,       {6, 31}, "Additional Magic Dmg +{}"},
    {AdditionalOption::IncreaseAttackSpeed,    {1, 20}, "Additional attack speed +{}"},
    {AdditionalOption::IncreaseAttackRate,     {1, 14}, "Additional attack rate +{}"},
    {AdditionalOption::ProcCooldownReduction,  {1, 8},  "Reduce cooldown +{}%"},
    {AdditionalOption::ProcReduceManaCost,     {1, 8},  "Reduce mana cost +{}%"},
    {AdditionalOption::ProcBuffSkillsDuration, {1, 10}, "Additional buff duration +{}%"},
};
// clang-format on

const Row& RowOf(uint8_t optionId) {
  // Has to come before the lookup: identifier 0 would give index -1.
  if (AdditionalOption::FromId(optionId) == AdditionalOption::None) {
    throw std::out_of_range("The additional option None has no value");
  }
  // The row's option field is not compared with the identifier, so a row out of order would
  // silently give another option's value.
  return kOptions[optionId - 1];
}

}  // namespace

int32_t Calculate(AdditionalOptionValue value, uint8_t itemLevel) {
  // The cast makes this a float division; in integers, {1, 8} would give a step of 0.
  const float step = static_cast<float>(value.max - value.min) / kLevelOfMaximum;
  // Brutal, {4, 28}, at level 5 is about 1.846 * 5 + 4 = 13.23 before rounding. The level isn't
  // clamped, so above 13 the result goes past max.
  return RoundFloorToInt(step * static_cast<float>(itemLevel) + static_cast<float>(value.min));
}

int32_t GetValue(uint8_t optionId, uint8_t itemLevel) { return Calculate(RowOf(optionId).value, itemLevel); }

int32_t GetValue(const GameItem& item) {
  // Option 0 is answered here because RowOf would throw for it.
  return item.additionalOption == 0 ? 0 : GetValue(item.additionalOption, item.itemLevel);
}

std::string Describe(uint8_t optionId, uint8_t itemLevel) {
  // The pattern is only known at run time, hence fmt::runtime; a malformed one throws instead of
  // failing to compile. Option 1 at level 0 gives "Additional damage +4".
  return fmt::format(fmt::runtime(RowOf(optionId).text), GetValue(optionId, itemLevel));
}

}  // namespace morvane::AditionalOptionProvider
