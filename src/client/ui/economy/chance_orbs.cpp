/*
 * Keeps the number of added orbs and derives the success rate from it. The owner supplies the odds
 * and reads Added() when it sends its request; the buttons change the count through SetAdded,
 * which rewrites the rate.
 */
#include "client/ui/economy/chance_orbs.h"

#include "shared/items/item_constants.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {

ChanceOrbs::ChanceOrbs(const Widget& section, Label rate) : Window(section), _rate(std::move(rate)) {
  OnClick("addOrb", &ChanceOrbs::AddOrbOfSuccess);
  OnClick("removeOrb", &ChanceOrbs::RemoveOrbOfSuccess);
}

void ChanceOrbs::SetOdds(int baseChance, int chancePerOrb) {
  _baseChance = baseChance;
  _chancePerOrb = chancePerOrb;
  _rate.Write(fmt::format("{}%", SuccessRate()));
}

void ChanceOrbs::TakeAllBack() {
  SetAdded(0);
  // SetAdded writes "(0)" to this label, so the hint has to come after it.
  _chanceText.Write("Add Orb of Chance to increase success rate");
}

void ChanceOrbs::AddOrbOfSuccess() {
  const Player* player = Player::LocalPlayer(GetWorld());
  if (!player) return;
  const int held = Sum(player->Inventory(), [](const GameItem& item) {
    return item.Name() == ItemConstants::Name::OrbOfChance ? item.amount : 0;
  });
  if (held == 0) _chanceText.Write("You don't have any Orb of Chance");
  // With a base of 60 and 20 for each orb, two orbs reach 100 and a third is refused, however many
  // are held.
  if (_added < held && SuccessRate() < 100) SetAdded(_added + 1);
}

void ChanceOrbs::RemoveOrbOfSuccess() {
  if (_added > 0) SetAdded(_added - 1);
}

void ChanceOrbs::SetAdded(int added) {
  _added = added;
  Find("removeOrb").SetEnabled(added > 0);
  SetOdds(_baseChance, _chancePerOrb);
  _chanceText.Write(fmt::format("({})", added));
}

}  // namespace morvane
