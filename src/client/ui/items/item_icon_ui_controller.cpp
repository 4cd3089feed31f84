/*
 * Draws an item as a picture, a background tint and a frame, the last two chosen by rarity.
 */
#include "client/ui/items/item_icon_ui_controller.h"

#include "shared/items/item_texts.h"

namespace morvane {
namespace {

constexpr float kBackgroundOpacity = 0.235f;

}  // namespace

ItemIconUIController::ItemIconUIController(const Widget& icon)
    : Widget(icon),
      _itemImage(Find("itemImage")),
      _background(Find("rarityBackground")),
      _frameAnimation(Find("rarityFrame")) {}

void ItemIconUIController::SetItem(const GameItem& item, bool coins) const {
  _itemImage.SetSprite(coins ? "ItemIcons/Coins" : ItemIconProvider::Get(item));

  const bool isNormal = item.rarity == RarityType::Ids::Normal;
  // Normal items get an alpha of 0, which makes the tint invisible, and below they get an empty
  // frame sprite. The background widget itself stays active.
  _background.SetColor(GetRarityColor(item.rarity).WithAlpha(isNormal ? 0 : kBackgroundOpacity));
  if (const auto rarity = RarityType::Find(item.rarity)) {
    _frameAnimation.SetSprite(isNormal ? "" : "Images/Frames/" + std::string(rarity->Name));
  }
}

}  // namespace morvane
