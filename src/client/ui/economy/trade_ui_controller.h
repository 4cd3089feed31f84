// The trade window. It opens and closes with the player's status, and shows only what the server says of both sides.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/ui/base_ui_controller.h"
#include "client/ui/economy/item_rows.h"
#include "client/ui/items/item_info_ui_controller.h"

namespace morvane {

class TradeUIController : public BaseUIController {
 public:
  TradeUIController();

 private:
  void SetupPlayer(Player& player) override;
  void Update() override;

  void OpenWindow(Player& player);
  void Follow(Player& side);
  void DrawItems();
  void DrawState(const Player& player);
  void AddChatLine(const Player& speaker, const std::string& text);
  void ClearWindow();

  void SelectItemClickEvent(uint8_t index);
  void SlotRemove_ActionClickEvent(uint8_t index);
  void ShowInventoryItemInfoEvent(uint8_t index);
  void ShowOtherInventoryItemInfoEvent(uint8_t index);
  void ChangeCoinsAction(const std::string& value);
  void AcceptCancelAction();
  void OpenChatAction();
  void SendMessageAction();
  void CloseAction();

  // Whom the window was opened for. It outlasts the close button, until the server says that this trade is over.
  std::optional<std::string> _partnerName;
  Handle<Player> _partner;
  std::vector<Subscription> _subscriptions;
  bool _isLoaded = false;
  int _unreadCount = 0;

  Widget _window = Find("window"), _chatPanel = Find("chatPanel");
  ItemRows& _inventory = Add<ItemRows>(Find("inventory"));
  ItemRows& _ownOffer = Add<ItemRows>(Find("ownOffer"));
  ItemRows& _partnerOffer = Add<ItemRows>(Find("partnerOffer"));
  Widget _inventoryBlock = Find("inventoryBlock"), _ownBlock = Find("ownBlock"), _partnerBlock = Find("partnerBlock");
  TextField _ownCoins = Find("ownCoins"), _chatInput = Find("chatInput");
  Label _partnerCoins = Find("partnerCoins"), _unread = Find("unread");
  Button _accept = Find("accept");
  List _chatLines = Find("chatLines");
  ItemInfoUIController& _itemInfo = Add<ItemInfoUIController>(_window);
};

}  // namespace morvane
