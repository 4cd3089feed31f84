/*
 * Adds up the bonuses of a player's equipment into one ItemModifiers. ActiveOptions first picks
 * the worn items that the player can use, and Of then asks it about one option at a time. Options
 * of the first kind count by how many items bear them, while additional options bring a value from
 * each item. The result is a snapshot: it has to be made anew when the equipment, the level or
 * anything else that CanEquip looks at changes.
 */
#include "shared/player/item_modifiers.h"

#include "shared/items/aditional_option_provider.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr int32_t kLevelsPerDamagePoint = 20;

// The options on the worn items whose requirements the player meets.
class ActiveOptions {
 public:
  explicit ActiveOptions(const Player& player) {
    for (const auto& [slot, item] : player.Equipment()) {
      if (!item.IsEmpty() && player.CanEquip(item)) _items.push_back(&item);
    }
  }

  int32_t CountActiveItemOptions(EquipmentOptionType option) const {
    // Counts items, not entries: an item that lists the option twice still counts once.
    return Count(_items, [&](const GameItem* item) { return Contains(item->equipmentOptions, option.Id); });
  }

  int32_t CountAdditionalOptionsValue(AdditionalOption option) const {
    // An item has a single additional option, so it adds to at most one of these sums.
    return Sum(_items, [&](const GameItem* item) {
      return item->additionalOption == option.Id ? AditionalOptionProvider::GetValue(*item) : 0;
    });
  }

 private:
  // Points to the player's own items, so this object must not outlive them or a change of
  // equipment; Of uses it only while it runs.
  std::vector<const GameItem*> _items;
};

}  // namespace

ItemModifiers ItemModifiers::Of(const Player& player) {
  using Option = EquipmentOptionType;
  using Extra = AdditionalOption;
  const ActiveOptions options(player);
  const auto count = [&](Option option) { return options.CountActiveItemOptions(option); };
  // Shares add up without a cap: three items at 0.04 give 0.12.
  const auto each = [&](float share, Option option) { return share * static_cast<float>(count(option)); };
  const auto value = [&](Extra option) { return options.CountAdditionalOptionsValue(option); };
  // Turns whole percents into a fraction: a sum of 15 becomes 0.15.
  const auto percent = [&](Extra option) { return static_cast<float>(value(option)) / 100.0f; };

  // The initialisers must keep the order in which the fields are declared, or this won't compile.
  // Where both kinds feed one field they are added: two items with DecreaseIncomingDamageOption
  // and a ProcDmgDecrease of 5 give 0.08 + 0.05 = 0.13. manaCostReduction and buffDuration skip
  // the division by 100 and stay in percent. The damage per level is a whole-number division done
  // before the multiplication: at level 59 each item adds 59 / 20 = 2, and below level 20 it adds
  // nothing.
  return {
      .decreaseIncomingDamage = each(0.04f, Option::DecreaseIncomingDamageOption) + percent(Extra::ProcDmgDecrease),
      .procDefenseSuccesRate = each(0.1f, Option::DefenseSuccesRateOption),
      .goldRate = each(0.4f, Option::GoldRateOption),
      .experience = each(0.02f, Option::ExperienceOption),
      .reflectDamage = each(0.05f, Option::ReflectDamageOption),
      .procCriticalDamage = each(0.05f, Option::CriticalDamageOption) + percent(Extra::IncreaseCritDmg),
      .cooldownReduction = percent(Extra::ProcCooldownReduction),
      .manaCostReduction = static_cast<float>(value(Extra::ProcReduceManaCost)),
      .buffDuration = static_cast<float>(value(Extra::ProcBuffSkillsDuration)),
      .procHp = each(0.04f, Option::IncreaseMaxHpOption) + percent(Extra::AdditionalHp),
      .procMana = each(0.04f, Option::IncreaseMaxManaOption) + percent(Extra::AdditionalMana),
      .hpRegen = percent(Extra::Amber) + percent(Extra::HpRegen),
      .manaRegen = percent(Extra::Azure) + percent(Extra::ManaRegen),
      .procDamage = each(0.02f, Option::IncreaseDamageOption),
      .attackSpeed = value(Extra::IncreaseAttackSpeed) + 7 * count(Option::IncreaseAttackSpeedOption),
      .attackRate = value(Extra::IncreaseAttackRate),
      .defense = value(Extra::Strong) + value(Extra::AdditionalDef),
      .defenseRate = value(Extra::Evade) + value(Extra::AdditionalDefRate),
      .criticalRate = value(Extra::IncreaseCritChance) + 10 * count(Option::CriticalRateOption),
      .baseDamage = value(Extra::Brutal) + value(Extra::IncreaseDamage) +
                    count(Option::IncreaseDamagePerLevelOption) * (player.Level() / kLevelsPerDamagePoint),
      .lifeAfterKill = count(Option::LifeAfterKillOption),
      .manaAfterKill = count(Option::ManaAfterKillOption),
      .minDamage = value(Extra::IncreaseMinDmg),
      .maxDamage = value(Extra::IncreaseMaxDmg),
      .magicDamage = value(Extra::IncreaseMagicDmg),
      .skillDamage = value(Extra::IncreaseSkillDmg),
  };
}

}  // namespace morvane
