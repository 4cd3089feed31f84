/*
 * Fills an item's card, starting from Clear each time so that nothing of the item drawn before is
 * left. Draw writes icon, name, rarity and description, then goes by item type: weapons and armor
 * continue in DrawGear, the other kinds are finished in its switch. ShowValue and ShowRequirement
 * fill one row and reveal the section around it, so a section without rows stays hidden. The
 * judged player affects only the colour of requirements.
 */
#include "client/ui/items/item_description.h"

#include <fmt/format.h>

#include "shared/items/item_texts.h"
#include "shared/model/enumeration_dictionary.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// Clear hides the rows named here and in kRequirementLines. A row that is shown but not listed
// would stay on the card for the next item.
constexpr std::string_view kValueLines[] = {"damage",       "attackSpeed",        "defence",
                                            "defenceRate",  "magicDamage",        "life",
                                            "absorbDamage", "increaseProcDamage", "scaling"};
constexpr std::string_view kRequirementLines[] = {"requiredStr",  "requiredAgi",       "requiredInt",
                                                  "requiredMind", "requiredIntOrMind", "requiredLevel"};
// The order is that of the letters in ScalingLetters: "AC--" for a sword puts A on strength, C on
// agility and a dash on the other two. Clear does not touch these labels; DrawScaling rewrites all
// four.
constexpr std::string_view kScalingLines[] = {"strengthScaling", "agilityScaling", "intelligenceScaling",
                                              "mindScaling"};

// One letter for each of kScalingLines.
std::string_view ScalingLetters(WeaponType type) {
  switch (type.Id) {
    case WeaponType::Ids::Sword: return "AC--";
    case WeaponType::Ids::Axe: return "S---";
    case WeaponType::Ids::Spear: return "BB--";
    case WeaponType::Ids::Mace: return "A--C";
    case WeaponType::Ids::Bow: return "CA--";
    case WeaponType::Ids::Staff: return "--S-";
    default: return "";
  }
}

template <class Catalogue>
std::string DisplayText(Catalogue member) {
  return EnumerationDictionary::GetDisplayValueById<Catalogue>(member.Id);
}

std::string RarityLine(const GameItem& item) {
  const RarityType rarity = item.RarityType();
  switch (item.ItemType().Id) {
    case ItemType::Ids::Weapon:
      return fmt::format("{} {} {}", DisplayText(rarity), item.TwoHand() ? "Two-Handed" : "One-Handed",
                         DisplayText(item.WeaponType()));
    case ItemType::Ids::Armor: {
      const std::string weight = DisplayText(item.ArmorSubType());
      // The blank belongs to the weight, so armor without a weight text does not get two spaces in
      // a row.
      return DisplayText(rarity) + (weight.empty() ? "" : " " + weight) + " " + DisplayText(item.ArmorType());
    }
    case ItemType::Ids::Jewelery:
      return DisplayText(rarity) + (item.JeweleryType() == JeweleryType::Ring ? " Ring" : " Necklace");
    case ItemType::Ids::Misc: return rarity == RarityType::Normal ? "" : std::string(rarity.Name);
    case ItemType::Ids::Wings: return "Wings";
    default: return "";
  }
}

std::string DescriptionOf(const GameItem& item) {
  std::string text(GetDescription(item));
  if (IsBlank(text)) return "";
  if (item.ArmorType() == ArmorType::Boots) text += "\nIncreased movement speed from level 5";
  return text;
}

}  // namespace

bool TakesIntelligenceOrWisdom(const GameItem& item) {
  return item.ReqInteligence() > 0 &&
         (item.ArmorSubType() == ArmorSubType::Cloth || item.ArmorType() == ArmorType::Shield);
}

void ItemDescription::Draw(const GameItem& item, const Player* judged) const {
  Clear();
  _icon.SetItem(item);
  _itemName.SetText(item.FullName(), GetRarityColor(item.rarity));
  // Clear has hidden both labels, so a line without text simply stays hidden.
  if (const std::string line = RarityLine(item); !line.empty()) _rarity.SetText(line);
  if (const std::string text = DescriptionOf(item); !text.empty()) _additionalInfo.SetText(text);

  switch (item.ItemType().Id) {
    case ItemType::Ids::Weapon:
    // Gear and wings return from the switch, so the level check below it is reached by jewelery
    // and pets alone.
    case ItemType::Ids::Armor: return DrawGear(item, judged);
    case ItemType::Ids::Jewelery:
      item.JeweleryType() == JeweleryType::Necklace ? _options.SetNecklaceOptions(item) : _options.SetRingOptions(item);
      break;
    case ItemType::Ids::Pet: ShowValue("life", std::to_string(item.petLife)); break;
    case ItemType::Ids::Wings:
      ShowValue("defence", std::to_string(item.Defense()));
      ShowValue("absorbDamage", fmt::format("{}%", item.WingsAbsorbDamage()));
      ShowValue("increaseProcDamage", fmt::format("{}%", item.WingsIncreaseProcDamage()));
      return DrawLevel(item.WingsRequiredLevel(), judged);
    default: return;
  }
  if (item.RequiredLevel() > 0) DrawLevel(item.RequiredLevel(), judged);
}

void ItemDescription::DrawCoins(uint64_t coins) const {
  Clear();
  // The empty item supplies just the rarity look; the flag replaces its picture with that of
  // coins.
  _icon.SetItem(GameItem::Empty(), true);
  _itemName.SetText(fmt::format("{} Coin(s)", coins), RarityType::Normal.GetRarityColor());
}

void ItemDescription::Clear() const {
  for (const std::string_view line : kValueLines) _values.Find(line).Hide();
  for (const std::string_view line : kRequirementLines) _requirements.Find(line).Hide();
  // Labels are handles, so the copies in this list act on the card's own widgets.
  for (const Label& label : {_rarity, _additionalInfo}) {
    label.Write("");
    label.Hide();
  }
  _values.Hide();
  _requirements.Hide();
  _options.Hide();
}

void ItemDescription::DrawGear(const GameItem& item, const Player* judged) const {
  if (item.IsWeapon()) {
    _options.SetWeaponOptions(item);
    ShowValue("damage", fmt::format("{}-{}", item.DamageMin(), item.DamageMax()));
    ShowValue("attackSpeed", std::to_string(item.AttackSpeed()));
    DrawScaling(item.WeaponType());
  } else {
    _options.SetArmorOptions(item);
    ShowValue("defence", std::to_string(item.Defense()));
  }
  if (item.ArmorType() == ArmorType::Shield) ShowValue("defenceRate", std::to_string(item.DefenseRate()));
  if (item.MagicPower() > 0) ShowValue("magicDamage", fmt::format("{}%", item.MagicPower()));

  // Without a judged player nothing counts as missed. Exactly meeting a requirement is enough: 20
  // strength passes for 20.
  const auto misses = [&](Stat stat, int32_t required) { return judged && judged->Statistic(stat) < required; };
  const auto require = [&](std::string_view line, Stat stat, int32_t required) {
    if (required > 0) ShowRequirement(line, required, misses(stat, required));
  };
  require("requiredStr", Stat::Strength, item.ReqStrength());
  require("requiredAgi", Stat::Agility, item.ReqAgility());
  // One row stands for both stats and turns red only if both fall short. With 20 required, 5
  // intelligence and 25 wisdom still pass.
  if (const int32_t either = item.ReqInteligence(); TakesIntelligenceOrWisdom(item)) {
    ShowRequirement("requiredIntOrMind", either, misses(Stat::Intelligence, either) && misses(Stat::Wisdom, either));
  } else {
    require("requiredInt", Stat::Intelligence, item.ReqInteligence());
    require("requiredMind", Stat::Wisdom, item.ReqWisom());
  }
}

void ItemDescription::DrawScaling(WeaponType type) const {
  const std::string_view letters = ScalingLetters(type);
  for (size_t i = 0; i < std::size(kScalingLines); ++i) {
    // The check for empty letters is needed because substr throws when it starts beyond the end,
    // as it would at the second label.
    Label(_values.Find(kScalingLines[i])).Write(letters.empty() ? "" : letters.substr(i, 1));
  }
  _values.Find("scaling").Show();
}

void ItemDescription::DrawLevel(int32_t level, const Player* judged) const {
  ShowRequirement("requiredLevel", level, judged && judged->Level() < level);
}

void ItemDescription::ShowValue(std::string_view line, std::string_view text) const {
  Label(_values.Find(line)).SetText(text);
  _values.Show();
}

// The colour is written on each call, so red from an earlier item does not linger.
void ItemDescription::ShowRequirement(std::string_view line, int32_t required, bool missed) const {
  Label(_requirements.Find(line)).SetText(std::to_string(required), missed ? kMissedColor : kDefaultColor);
  _requirements.Show();
}

}  // namespace morvane
