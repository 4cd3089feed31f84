/*
 * Turns clicks on the filter panel into one MarketFilterResult and reports it through
 * FilterChangedEvent. Constant tables pair widget names with values, and the constructor walks
 * them to bind buttons and toggles to the handlers. A handler changes _result and ends in
 * Announce, which redraws the panel and then emits. Listeners receive a reference to the same
 * _result that later clicks change, so a listener that keeps it sees the new state without asking
 * again.
 */
#include "client/ui/economy/market_filter_ui_controller.h"

#include "client/ui/ui_utils.h"

namespace morvane {
namespace {

// A widget's name in the panel and the value it stands for. The name is looked up with Find, so a
// table row and the panel's layout have to change together.
template <class Value>
struct Choice {
  const char* widget;
  Value value;
};

using Option = EquipmentOptionType;
using Addition = AdditionalOption;

// clang-format off
constexpr Choice<CategoryType> kCategories[] = {
    {"weapons", CategoryType::Weapon}, {"armors", CategoryType::Armor}, {"jewelery", CategoryType::Jewelery},
    {"usable", CategoryType::Usable},  {"orbs", CategoryType::Orb},     {"misc", CategoryType::Misc},
};
constexpr Choice<WeaponType> kWeapons[] = {
    {"sword", WeaponType::Sword}, {"axe", WeaponType::Axe},   {"spear", WeaponType::Spear},
    {"bow", WeaponType::Bow},     {"mace", WeaponType::Mace}, {"staff", WeaponType::Staff},
};
constexpr Choice<ArmorType> kArmorPieces[] = {
    {"helmet", ArmorType::Helmet}, {"armor", ArmorType::Armor}, {"gloves", ArmorType::Gloves},
    {"pants", ArmorType::Pants},   {"boots", ArmorType::Boots}, {"shield", ArmorType::Shield},
};
constexpr Choice<ArmorSubType> kArmorClasses[] = {
    {"cloth", ArmorSubType::Cloth}, {"light", ArmorSubType::Light}, {"heavy", ArmorSubType::Heavy},
};
constexpr Choice<JeweleryType> kJewelery[] = {{"ring", JeweleryType::Ring}, {"necklace", JeweleryType::Necklace}};

constexpr Choice<Option> kOptions[] = {
    {"criticalRate",      Option::CriticalRateOption},
    {"criticalDamage",    Option::CriticalDamageOption},
    {"damagePerLevel",    Option::IncreaseDamagePerLevelOption},
    {"increaseDamage",    Option::IncreaseDamageOption},
    {"attackSpeed",       Option::IncreaseAttackSpeedOption},
    {"lifeAfterKill",     Option::LifeAfterKillOption},
    {"manaAfterKill",     Option::ManaAfterKillOption},
    {"maxHp",             Option::IncreaseMaxHpOption},
    {"maxMana",           Option::IncreaseMaxManaOption},
    {"decreaseDamage",    Option::DecreaseIncomingDamageOption},
    {"additionalDefRate", Option::DefenseSuccesRateOption},
    {"goldRate",          Option::GoldRateOption},
    {"xpRate",            Option::ExperienceOption},
    {"reflectDamage",     Option::ReflectDamageOption},
};
constexpr Choice<Addition> kAdditions[] = {
    {"additionalDamage",        Addition::Brutal},
    {"additionalDefensee",      Addition::Strong},
    {"hpRegen",                 Addition::Amber},
    {"manaRegen",               Addition::Azure},
    {"defenseRate",             Addition::Evade},
    {"maxManaCloth",            Addition::AdditionalMana},
    {"manaRegenCloth",          Addition::ManaRegen},
    {"skillDamageCloth",        Addition::IncreaseSkillDmg},
    {"magicDamageCloth",        Addition::IncreaseMagicDmg},
    {"attackSpeedCloth",        Addition::IncreaseAttackSpeed},
    {"reduceCooldownCloth",     Addition::ProcCooldownReduction},
    {"reduceManaCostCloth",     Addition::ProcReduceManaCost},
    {"buffDurationCloth",       Addition::ProcBuffSkillsDuration},
    {"attackRateLeather",       Addition::IncreaseAttackRate},
    {"minDamageLeather",        Addition::IncreaseMinDmg},
    {"maxDamageLeather",        Addition::IncreaseMaxDmg},
    {"additionalDamageLeather", Addition::IncreaseDamage},
    {"criticalDamageLeather",   Addition::IncreaseCritDmg},
    {"criticalRateLeather",     Addition::IncreaseCritChance},
    {"additionalDefHeavy",      Addition::AdditionalDef},
    {"maxHpHeavy",              Addition::AdditionalHp},
    {"additionalDefRateHeavy",  Addition::AdditionalDefRate},
    {"hpRegenHeavy",            Addition::HpRegen},
    {"decreaseDamageHeavy",     Addition::ProcDmgDecrease},
};

// Each panel is shown while its value is chosen.
constexpr Choice<CategoryType> kCategoryPanels[] = {
    {"weaponFilters", CategoryType::Weapon}, {"armorFilters", CategoryType::Armor},
    {"jeweleryFilters", CategoryType::Jewelery},
};
// Keyed by armour class and not by armour piece. While no class is chosen, no row matches and the
// three panels stay hidden.
constexpr Choice<ArmorSubType> kAdditionPanels[] = {
    {"clothAdditions", ArmorSubType::Cloth}, {"lightAdditions", ArmorSubType::Light},
    {"heavyAdditions", ArmorSubType::Heavy},
};
// clang-format on

std::vector<ItemType> KindsOf(CategoryType category) {
  // Misc stands for two item types, pets included. None ends in the default, whose empty list lets
  // items of any type through.
  switch (category) {
    case CategoryType::Weapon: return {ItemType::Weapon};
    case CategoryType::Armor: return {ItemType::Armor};
    case CategoryType::Jewelery: return {ItemType::Jewelery};
    case CategoryType::Usable: return {ItemType::Usable};
    case CategoryType::Orb: return {ItemType::Orb};
    case CategoryType::Misc: return {ItemType::Pet, ItemType::Misc};
    default: return {};
  }
}

// Each toggle that was on raises its change, which takes its value off the result's list.
void SwitchOff(const Widget& panel, const auto& toggles) {
  for (const auto& toggle : toggles) Toggle(panel.Find(toggle.widget)).SetOn(false);
}

template <class Value>
void Keep(std::vector<Value>& list, const Value& value, bool isOn) {
  // Erasing first keeps a value in the list at most once, even if the same toggle reports "on"
  // twice. Switching off a value that is not there changes nothing.
  std::erase(list, value);
  if (isOn) list.push_back(value);
}

}  // namespace

MarketFilterUIController::MarketFilterUIController(const Widget& panel) : Window(panel) {
  // The binding holds its own copy of the value. The action is a member function, so a handler
  // bound here takes exactly the value type of its table.
  const auto bindButtons = [this](const auto& choices, auto action) {
    for (const auto& choice : choices) OnClick(choice.widget, std::bind_front(action, this, choice.value));
  };
  const auto bindToggles = [this](const auto& choices, auto action) {
    for (const auto& choice : choices) {
      // The choice and the action are copied into the listener, because both names belong to this
      // loop and are gone by the time a toggle changes.
      Toggle(Find(choice.widget)).AddListener([=, this](bool isOn) { (this->*action)(isOn, choice.value); });
    }
  };
  bindButtons(kCategories, &MarketFilterUIController::BaseCategorySelect);
  bindButtons(kWeapons, &MarketFilterUIController::WeaponSelect);
  bindButtons(kArmorPieces, &MarketFilterUIController::SelectArmorType);
  bindButtons(kArmorClasses, &MarketFilterUIController::SelectArmorSubtype);
  bindButtons(kJewelery, &MarketFilterUIController::SelectJewelery);
  bindToggles(kOptions, &MarketFilterUIController::OptionSelected);
  bindToggles(kAdditions, &MarketFilterUIController::AdditionSelected);
  Dropdown(Find("rarityType")).AddListener([this](int entry) { RarityChangeAction(entry); });
  // Paints the state in which nothing is chosen. Draw is enough here, as no listener can be
  // connected before the constructor has ended.
  Draw();
}

void MarketFilterUIController::BaseCategorySelect(CategoryType category) {
  // The toggles have to go off along with the lists, or they would stay lit while filtering
  // nothing. Each one that was on announces itself: with two options on, a click on a category
  // emits three times, twice from here and once from the Announce below, and only the last carries
  // the new category.
  SwitchOff(Root(), kOptions);
  SwitchOff(Root(), kAdditions);
  // Only the rarity is carried over; members not named here go back to their defaults, so no
  // sub-filter of the old category lingers. Choosing the current category again does not switch it
  // off, unlike a sub-filter, but it does clear the sub-filters.
  _result = {.RarityType = _result.RarityType, .ItemTypes = KindsOf(category)};
  _category = category;
  Announce();
}

void MarketFilterUIController::SelectArmorSubtype(ArmorSubType value) {
  // Draw shows the additions of the chosen class only. Left on, an addition of the previous class
  // would go on filtering from a hidden panel. The options are not tied to a class and stay as
  // they are.
  SwitchOff(Root(), kAdditions);
  Choose(_result.ArmorSubType, value);
}

void MarketFilterUIController::OptionSelected(bool isOn, EquipmentOptionType option) {
  Keep(_result.EquipmentOptionTypes, option, isOn);
  Announce();
}

void MarketFilterUIController::AdditionSelected(bool isOn, AdditionalOption addition) {
  Keep(_result.AdditionalOptions, addition, isOn);
  Announce();
}

void MarketFilterUIController::RarityChangeAction(int entry) {
  // The new entry simply replaces the old rarity; choosing the same one again does not go back to
  // any, as it does with the buttons.
  _result.RarityType = UIUtils::RarityOfEntry(entry);
  Announce();
}

void MarketFilterUIController::Announce() {
  // Drawing comes first, so the panel already agrees with the result when the listeners run.
  Draw();
  FilterChangedEvent.Emit(_result);
}

void MarketFilterUIController::Draw() const {
  // Colours one group of buttons. A chosen value of None equals no row of a table, so the whole
  // group turns inactive.
  const auto colour = [this](const auto& choices, auto chosen) {
    for (const auto& choice : choices)
      Find(choice.widget).SetColor(choice.value == chosen ? kActiveColor : kInactiveColor);
  };
  colour(kCategories, _category);
  colour(kWeapons, _result.WeaponType);
  colour(kArmorPieces, _result.ArmorType);
  colour(kArmorClasses, _result.ArmorSubType);
  colour(kJewelery, _result.JeweleryType);
  // Usable, Orb and Misc have no row in this table, so choosing one of them hides the three
  // sub-filter panels.
  for (const auto& panel : kCategoryPanels) Find(panel.widget).SetActive(panel.value == _category);
  for (const auto& panel : kAdditionPanels) Find(panel.widget).SetActive(panel.value == _result.ArmorSubType);
}

}  // namespace morvane
