/*
 * Turns an option's identifier into its prefix word and lists the options that belong to each
 * armour weight and to jewellery. The four lists do not overlap and together cover identifiers 1
 * to 24. A new option therefore needs a case in the prefix switch, or its prefix stays empty, and
 * a place in one list, or none of them offers it.
 */
#include "shared/model/additional_option.h"

#include "shared/model/item_types.h"

namespace morvane {

// The view points at a string literal, so it outlives the option object. Identifier and word often
// differ: AdditionalDef, 6, gives "Ivory".
std::string_view AdditionalOption::GetPrefixName() const {
  switch (Id) {
    case Ids::Brutal: return "Brutal";
    case Ids::Strong: return "Strong";
    case Ids::Amber: return "Amber";
    case Ids::Azure: return "Azure";
    case Ids::Evade: return "Evade";
    case Ids::AdditionalDef: return "Ivory";
    case Ids::AdditionalDefRate: return "Strange";
    case Ids::AdditionalHp: return "Life";
    case Ids::AdditionalMana: return "Mind";
    case Ids::HpRegen: return "Vigor";
    case Ids::ManaRegen: return "Energy";
    case Ids::ProcDmgDecrease: return "Osmosis";
    case Ids::IncreaseMinDmg: return "Crimson";
    case Ids::IncreaseMaxDmg: return "Wrath";
    case Ids::IncreaseDamage: return "Ruby";
    case Ids::IncreaseCritDmg: return "Wicked";
    case Ids::IncreaseCritChance: return "Proud";
    case Ids::IncreaseSkillDmg: return "Royal";
    case Ids::IncreaseMagicDmg: return "Mental";
    case Ids::IncreaseAttackSpeed: return "Alacrity";
    case Ids::IncreaseAttackRate: return "Precision";
    case Ids::ProcCooldownReduction: return "Balance";
    // The apostrophe is typographic, so comparing with a plain ASCII quote fails.
    case Ids::ProcReduceManaCost: return "Angel’s";
    case Ids::ProcBuffSkillsDuration: return "Defiant";
    // Reached by None and by identifiers outside the catalogue.
    default: return "";
  }
}

std::vector<AdditionalOption> AdditionalOption::ArmorOptions(uint8_t armorSubTypeId) {
  switch (armorSubTypeId) {
    case ArmorSubType::Ids::Cloth:
      return {AdditionalMana,        ManaRegen,          IncreaseSkillDmg,      IncreaseMagicDmg, IncreaseAttackSpeed,
              ProcCooldownReduction, ProcReduceManaCost, ProcBuffSkillsDuration};
    case ArmorSubType::Ids::Light:
      return {IncreaseAttackRate, IncreaseMinDmg, IncreaseMaxDmg, IncreaseDamage, IncreaseCritDmg, IncreaseCritChance};
    case ArmorSubType::Ids::Heavy: return {AdditionalDef, AdditionalHp, HpRegen, ProcDmgDecrease, AdditionalDefRate};
    default: return {};
  }
}

std::vector<AdditionalOption> AdditionalOption::JeweleryOptions() { return {Brutal, Strong, Amber, Azure, Evade}; }

}  // namespace morvane
