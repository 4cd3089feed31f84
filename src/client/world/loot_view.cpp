/*
 * Draws the pile or chest at the loot's position, with the amount above it when it is gold.
 */
#include "client/world/loot_view.h"

#include "client/world/name_plate.h"
#include "shared/entities/loot.h"
#include "shared/model/custom_color.h"
#include "shared/player/player.h"

namespace morvane {

LootView::LootView(Loot& loot) : View(loot), _loot(loot) {}

void LootView::Draw(Canvas& canvas) {
  constexpr float kPileHeight = 0.34f;
  const bool gold = _loot.lootType == Loot::kGold;
  // A rarity that is not found falls back to the Normal chest.
  const std::string chest =
      "Chest" + std::string(RarityType::Find(_loot.DropRarity()).value_or(RarityType::Normal).Name);
  const Player* local = Player::LocalPlayer(GetWorld());

  SpriteDraw picture = Standing(FindSprite("Images/Loot/" + (gold ? "Gold" : chest)), Age(), _loot.Position());
  // Without a local player everything is drawn faint.
  if (!local || !_loot.IsOpenTo(local->Nickname())) picture.tint = HalfInvisible(picture.tint);
  canvas.Draw(picture);
  if (!gold || _loot.drop.empty()) return;
  // The plate is a temporary, so its destructor hands the line to the canvas as this statement
  // ends.
  NamePlate(GetDisplay(), _loot.Position(), kPileHeight)
      .AddLine(std::to_string(_loot.drop[0].amount), CustomColor::Gold, 15);
}

}  // namespace morvane
