/*
 * Shows what can be reset and at what price, and sends the reset commands. Both pages look their
 * widgets up once in the constructor, then refresh texts and buttons from the local player on
 * every update. The same CanReset test enables a button and guards its click, so the two cannot
 * follow different rules.
 */
#include "client/ui/town/reset_pages.h"

#include <fmt/format.h>

#include "shared/player/player.h"
#include "shared/player/reset_costs.h"

namespace morvane {
namespace {

// Points count as spent when they differ from the profession's level: level 10 with 7 points left
// does, level 10 with 10 does not. A profession the player lacks has nothing to give back.
bool HasSpentPoints(const Player& player, WeaponType weapon) {
  const GameProfession* profession = player.Professions().Find(weapon.Id);
  return profession && profession->level != profession->points;
}

// The server would refuse it: the statistic is at its floor, or the player cannot pay.
bool CanReset(const Player& player, Stat stat, ResetAmount amount) {
  // std::cmp_greater_equal compares by value whatever the signedness of either side, where a plain
  // >= could turn a negative number into a huge one.
  return player.Statistic(stat) > BaseConstants::BaseStat &&
         std::cmp_greater_equal(player.Coins(), CalculateResetStatsCost(player, stat, amount));
}

bool CanReset(const Player& player, WeaponType weapon) {
  return HasSpentPoints(player, weapon) && player.Coins() >= CalculateResetProfessionCost(player, weapon.Id);
}

std::string PriceOf(const Player& player, WeaponType weapon) {
  // Tested before the cost, so that a profession with nothing spent is not offered as "Free".
  if (!HasSpentPoints(player, weapon)) return "Nothing to reset";
  const uint32_t cost = CalculateResetProfessionCost(player, weapon.Id);
  return cost == 0 ? "Free" : fmt::format("{} coins", cost);
}

}  // namespace

ResetStatsUIController::ResetStatsUIController(Widget root) : Window(std::move(root)) {
  for (const Stat stat : EnumValues<Stat>()) {
    const Widget row = Find(NameOf(stat));
    _values.emplace_back(stat, row.Find("value"));
    for (const ResetAmount amount : EnumValues<ResetAmount>()) {
      const Button button = row.Find(NameOf(amount));
      // Statistic and amount are captured by value, because the loop variables are gone by the
      // time of a click.
      button.AddListener([this, stat, amount] { ResetPointAction(stat, amount); });
      _amounts.push_back({stat, amount, button});
    }
  }
}

void ResetStatsUIController::Update() {
  const Player* player = Player::LocalPlayer(GetWorld());
  if (!player) return;
  _coins.SetText(fmt::format("Your coins: {}", player->Coins()));
  // The level FreeStatReset itself is still free. The label gives the price from
  // ResetStatPointCost, whereas CanReset weighs the cost of the amount on its button.
  _price.SetText(player->Level() <= BaseConstants::FreeStatReset ? "FREE"
                                                                 : std::to_string(ResetStatPointCost(*player)));
  for (const auto& [stat, label] : _values) label.SetText(fmt::format("{}: {}", NameOf(stat), player->Statistic(stat)));
  for (const auto& [stat, amount, button] : _amounts) button.SetEnabled(CanReset(*player, stat, amount));
}

void ResetStatsUIController::ResetPointAction(Stat stat, ResetAmount amount) {
  Player* player = Player::LocalPlayer(GetWorld());
  // Tested again at the click, since coins or statistics may have changed after the last update
  // set the button.
  if (player && CanReset(*player, stat, amount)) player->CmdResetStats(stat, amount);
}

ResetProfessionUIController::ResetProfessionUIController(Widget root) : Window(std::move(root)) {
  using W = WeaponType;
  for (const WeaponType weapon : {W::Axe, W::Sword, W::Spear, W::Bow, W::Staff, W::Mace}) {
    const Widget card = Find(weapon.Name);
    _cards.push_back({weapon, card.Find("price"), card.Find("reset")});
    _cards.back().reset.AddListener([this, weapon] { ResetProfession(weapon); });
  }
}

void ResetProfessionUIController::Update() {
  const Player* player = Player::LocalPlayer(GetWorld());
  if (!player) return;
  for (const auto& [weapon, price, reset] : _cards) {
    price.SetText(PriceOf(*player, weapon));
    reset.SetEnabled(CanReset(*player, weapon));
  }
}

void ResetProfessionUIController::ResetProfession(WeaponType weapon) {
  Player* player = Player::LocalPlayer(GetWorld());
  if (player && CanReset(*player, weapon)) player->CmdResetProfession(weapon.Id);
}

}  // namespace morvane
