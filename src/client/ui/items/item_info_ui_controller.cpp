/*
 * Shows one item in its several settings, from inventory and equipment to merchant and market, and
 * reports the player's choice through signals instead of carrying it out. Each setting draws the
 * item and runs Prepare, which hides the buttons and resets the amount, before it adds its own
 * buttons with Offer; in the reverse order Prepare would hide them again. For merchants, SetAmount
 * keeps amount, slider and price line in step.
 */
#include "client/ui/items/item_info_ui_controller.h"

#include <fmt/format.h>

#include "shared/items/equipment.h"
#include "shared/model/numbers.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// Prepare hides the buttons named here, so one that is offered but not listed would remain visible
// for the next item.
constexpr std::string_view kButtons[] = {
    "showLeft", "equip",        "equipOffhand", "equipLeftRing", "equipRightRing", "unequip",         "showRight",
    "use",      "useAsDefault", "destroy",      "buy",           "sell",           "removeFromMarket"};

}  // namespace

ItemInfoUIController::ItemInfoUIController(const Widget& owner) : Window("items/item_info", owner) {
  Root().On("dismissed", [this] { CloseItemInfoEvent.Emit(); });
  // The window closes by listening to its own event, so the close button, a dismissal and a
  // finished deal share one path.
  CloseItemInfoEvent.Connect(*this, &ItemInfoUIController::Close);
}

// A card does not connect CloseItemInfoEvent to Close, so emitting the event does not by itself
// hide it.
ItemInfoUIController::ItemInfoUIController(const Card& card) : Window(card.widget) { Hide(); }

void ItemInfoUIController::Awake() {
  OnClick("close", [this] { CloseItemInfoEvent.Emit(); });
  // The sum is an int, so at 255 SetAmount receives 256 and can limit it, where a uint8_t would
  // wrap to 0.
  OnClick("addOne", [this] { SetAmount(_amount + 1); });
  OnClick("removeOne", [this] { SetAmount(_amount - 1); });
  _amountSlider.AddListener([this](float value) { SetAmount(RoundToInt(value)); });
}

void ItemInfoUIController::ShowSimpleInfo(const GameItem& item, std::string_view title) {
  ShowInfo(item, Player::LocalPlayer(GetWorld()), title);
}

void ItemInfoUIController::ShowInventoryItemInfo(const Player& player, const GameItem& item, uint8_t index,
                                                 bool isDefault) {
  ShowInfo(item, &player, "Inventory");
  if (player.CanEquip(item)) OfferEquipping(item, index);
  if (item.UsableItemType() == UsableItemType::TownPortalScroll) Offer("use", [this] { UseTownPortalEvent.Emit(); });
  if (item.IsPotionOrEther() && !isDefault) {
    Offer("useAsDefault", [this, item] {
      // The window stays open after this choice, so the button is taken away here.
      _buttons.Find("useAsDefault").Hide();
      UseAsDefaultEvent.Emit(item);
    });
  }
  // The action runs after this method has returned, so it keeps copies of index and name, not the
  // item reference.
  Offer("destroy", [this, index, name = item.FullName()] { DestroyItemInfoEvent.Emit(index, name); });
}

void ItemInfoUIController::ShowEquipmentIventoryItemInfo(const Player& player, const GameItem& item,
                                                         uint8_t characterEquipmentTypeId,
                                                         EquipmentSide equipmentSide) {
  using Slot = CharacterEquipmentType::Ids;
  ShowInfo(item, &player, "Equipment");
  if (item.JeweleryType() == JeweleryType::Ring) {
    OfferOtherSide(ShowRingEquipmentSide, equipmentSide, player.Worn(Slot::LeftRing), player.Worn(Slot::RightRing));
  } else if (item.CanBeOffhand()) {
    OfferOtherSide(ShowWeaponEquipmentSide, equipmentSide, player.ActiveWeapon(), player.ActiveOffhand());
  }
  Offer("unequip", [this, characterEquipmentTypeId] { UnEquipItemInfoEvent.Emit(characterEquipmentTypeId); });
}

void ItemInfoUIController::ShowMerchantItemInfo(const GameItem& item, bool isBuyAction, uint8_t index, int32_t price) {
  // SetAmount reads these three fields, so they are stored before it is called.
  _item = item;
  _isBuyAction = isBuyAction;
  _price = price;
  ShowSimpleInfo(item, isBuyAction ? "Merchant" : "Inventory");
  _amountSlider.Set("to", std::max<int>(1, isBuyAction ? item.MaxStack() : item.amount));
  _amountSection.SetActive(item.MaxStack() > 1);
  // This has to follow ShowSimpleInfo, whose Prepare hides the price line that SetAmount shows.
  SetAmount(1);
  if (isBuyAction) {
    OfferDeal("buy", BuyItemEvent, index);
  } else if (!item.IsQuestItem()) {
    OfferDeal("sell", SellItemEvent, index);
  }
}

void ItemInfoUIController::ShowMarketBuyInfo(const GameItem& item, std::string_view buyInfo) {
  ShowInfo(item, nullptr, "Buy");
  ShowTradeLine(buyInfo);
  OfferDeal("buy", BuyItemEvent, 0);
}

void ItemInfoUIController::ShowMarketSellInfo(uint8_t inventorySlot, const GameItem& item) {
  ShowInfo(item, nullptr, "Sell");
  if (!item.IsQuestItem()) OfferDeal("sell", SellItemEvent, inventorySlot);
}

void ItemInfoUIController::ShowOnSaleItemInfo(const GameMarketItem& marketItem) {
  marketItem.isCoins ? _description.DrawCoins(marketItem.price) : _description.Draw(marketItem.GameItem(), nullptr);
  Prepare("On Sale");
  Offer("removeFromMarket", [this, marketItem] { RemoveFromMarketEvent.Emit(marketItem); });
}

void ItemInfoUIController::ShowInfo(const GameItem& item, const Player* judged, std::string_view title) {
  _description.Draw(item, judged);
  Prepare(title);
}

void ItemInfoUIController::Prepare(std::string_view title) {
  _sectionName.Write(title);
  for (const std::string_view button : kButtons) _buttons.Find(button).Hide();
  _buttons.Hide();
  _buySellInfoHolder.Hide();
  _amountSection.Hide();
  _amount = 1;
  // Notifying would run the slider's listener, and SetAmount would bring back the price line
  // hidden just above.
  _amountSlider.SetValueWithoutNotify(1);
  Show();
}

void ItemInfoUIController::Offer(std::string_view name, Widget::Action action) {
  const Button button = _buttons.Find(name);
  button.SetListener(std::move(action));
  button.Show();
  _buttons.Show();
}

void ItemInfoUIController::OfferEquipping(const GameItem& item, uint8_t index) {
  if (item.JeweleryType() == JeweleryType::Ring) {
    Offer("equipLeftRing", [this, index] { EquipRingEvent.Emit(index, true); });
    Offer("equipRightRing", [this, index] { EquipRingEvent.Emit(index, false); });
  } else if (GetEquipmentType(item)) {
    Offer("equip", [this, index] { EquipItemInfoEvent.Emit(index); });
    if (item.CanBeOffhand()) Offer("equipOffhand", [this, index] { EquipAsOffhandEvent.Emit(index); });
  }
}

void ItemInfoUIController::OfferOtherSide(Signal<EquipmentSide>& event, EquipmentSide shown, const GameItem& left,
                                          const GameItem& right) {
  // The button leads to the side not shown, and only if something is worn there: with the right
  // ring shown and the left slot empty there is none.
  if (shown == EquipmentSide::Right) {
    if (!left.IsEmpty()) Offer("showLeft", [&event] { event.Emit(EquipmentSide::Left); });
  } else if (!right.IsEmpty()) {
    Offer("showRight", [&event] { event.Emit(EquipmentSide::Right); });
  }
}

void ItemInfoUIController::OfferDeal(std::string_view button, Signal<uint8_t, uint8_t>& event, uint8_t index) {
  Offer(button, [this, &event, index] {
    // The index is fixed when the button is offered, but the amount is read at the click and so
    // includes later changes.
    event.Emit(index, _amount);
    CloseItemInfoEvent.Emit();
  });
}

void ItemInfoUIController::ShowTradeLine(std::string_view text) {
  _buySellInfo.Write(text);
  _buySellInfoHolder.Show();
}

void ItemInfoUIController::SetAmount(int amount) {
  // Limiting comes before the narrowing to uint8_t. Selling 12 from a stack of 7 gives 7, buying
  // 300 gives 255, and 0 gives 1.
  _amount = static_cast<uint8_t>(std::max(1, std::min<int>(amount, _isBuyAction ? UINT8_MAX : _item.amount)));
  _amountSlider.SetValueWithoutNotify(_amount);
  _amountValue.Write(fmt::format("x{}", _amount));
  // Widening comes before the multiplication: 20,000,000 times 200 is 4,000,000,000, more than an
  // int32_t holds.
  ShowTradeLine(fmt::format("{} price: {}", _isBuyAction ? "Buy" : "Sell", int64_t{_price} * _amount));
}

}  // namespace morvane
