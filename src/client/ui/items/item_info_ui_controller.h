// The card that describes an item in full. Its buttons raise events, and the window that owns it does the work.
#pragma once

#include "client/ui/items/item_description.h"
#include "platform/gui/window.h"
#include "shared/items/game_market_item.h"

namespace morvane {

enum class EquipmentSide : uint8_t { None, Left, Right };

class ItemInfoUIController : public Window {
 public:
  struct Card {
    Widget widget;
  };

  // `Add<ItemInfoUIController>(Root())` opens over that window and dims it. It hides itself on CloseItemInfoEvent, and
  // when the window does.
  explicit ItemInfoUIController(const Widget& owner);
  // Takes charge of an ItemCard in the owner's own layout, which the owner hides.
  explicit ItemInfoUIController(const Card& card);

  Signal<> CloseItemInfoEvent;
  // By inventory slot.
  Signal<uint8_t> EquipItemInfoEvent, EquipAsOffhandEvent;
  Signal<uint8_t, bool /*left*/> EquipRingEvent;
  Signal<uint8_t, const std::string& /*itemName*/> DestroyItemInfoEvent;
  Signal<> UseTownPortalEvent;
  Signal<const GameItem&> UseAsDefaultEvent;
  // By equipment slot.
  Signal<uint8_t> UnEquipItemInfoEvent;
  Signal<EquipmentSide> ShowRingEquipmentSide, ShowWeaponEquipmentSide;
  // The merchant's row or the inventory slot, and the amount. CloseItemInfoEvent follows.
  Signal<uint8_t, uint8_t> BuyItemEvent, SellItemEvent;
  Signal<const GameMarketItem&> RemoveFromMarketEvent;

  void ShowSimpleInfo(const GameItem& item, std::string_view title);
  void ShowForEnchantInventoryItemInfo(const GameItem& item) { ShowSimpleInfo(item, "Inventory"); }
  // `isDefault`: the item is of the kind of the player's default potion or ether.
  void ShowInventoryItemInfo(const Player& player, const GameItem& item, uint8_t index, bool isDefault);
  void ShowEquipmentIventoryItemInfo(const Player& player, const GameItem& item, uint8_t characterEquipmentTypeId,
                                     EquipmentSide equipmentSide);
  void ShowMerchantItemInfo(const GameItem& item, bool isBuyAction, uint8_t index, int32_t price);
  void ShowMarketBuyInfo(const GameItem& item, std::string_view buyInfo);
  void ShowMarketSellInfo(uint8_t inventorySlot, const GameItem& item);
  void ShowOnSaleItemInfo(const GameMarketItem& marketItem);
  void Close() { Hide(); }

 private:
  void Awake() override;
  void OnDisable() override { Hide(); }

  void ShowInfo(const GameItem& item, const Player* judged, std::string_view title);
  // Shows the card without a button, a price or an amount.
  void Prepare(std::string_view title);
  void Offer(std::string_view button, Widget::Action action);
  void OfferEquipping(const GameItem& item, uint8_t index);
  void OfferOtherSide(Signal<EquipmentSide>& event, EquipmentSide shown, const GameItem& left, const GameItem& right);
  void OfferDeal(std::string_view button, Signal<uint8_t, uint8_t>& event, uint8_t index);
  void ShowTradeLine(std::string_view text);
  void SetAmount(int amount);

  ItemDescription _description{Root()};
  Label _sectionName = Find("title");
  Widget _buttons = Find("buttons");
  Widget _buySellInfoHolder = Find("trade");
  Label _buySellInfo = Find("buySellInfo");
  Widget _amountSection = Find("amountSection");
  Slider _amountSlider = Find("amountSlider");
  Label _amountValue = Find("amount");

  GameItem _item;
  uint8_t _amount = 1;
  bool _isBuyAction = false;
  int32_t _price = 0;
};

}  // namespace morvane
