/*
 * Runs the trade window from the player's replicated state. Update compares that state with the
 * partner the window was opened for, and from this decides when to clear the window and when to
 * open it. While a trade is loaded, list changes redraw the items through the subscriptions made
 * in Follow, and DrawState refreshes status, coins and unread count at each update. The click
 * handlers mostly send commands and leave the drawing to the answer. OpenWindow and ClearWindow
 * are a pair: what one subscribes and blocks, the other releases.
 */
#include "client/ui/economy/trade_ui_controller.h"

#include "client/ui/ui_utils.h"
#include "client/world/client_player.h"
#include "platform/core/parse_number.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// When the list holds this many rows, the oldest is destroyed before a new one is added.
constexpr size_t kMostChatRows = 100;

}  // namespace

// The layout's root draws nothing and is always shown, so that this keeps stepping while the window is hidden.
TradeUIController::TradeUIController() : BaseUIController("economy/trade") { Show(); }

// These connections belong to no single trade. Those that do are made in Follow and dropped in
// ClearWindow.
void TradeUIController::SetupPlayer(Player&) {
  OnClick("close", &TradeUIController::CloseAction);
  OnClick("accept", &TradeUIController::AcceptCancelAction);
  OnClick("openChat", &TradeUIController::OpenChatAction);
  OnClick("send", &TradeUIController::SendMessageAction);
  OnClick("closeChat", [this] { _chatPanel.Hide(); });
  _ownCoins.AddListener([this](const std::string& value) { ChangeCoinsAction(value); });
  _chatInput.SetCharacterLimit(BaseConstants::ChatInputFieldLimit);
  _chatInput.OnSubmit([this] { SendMessageAction(); });
  _inventory.Clicked.Connect(*this, &TradeUIController::ShowInventoryItemInfoEvent);
  _inventory.ActionClicked.Connect(*this, &TradeUIController::SelectItemClickEvent);
  // Rows of the own offer also report inventory positions, so they share the inventory's handler.
  _ownOffer.Clicked.Connect(*this, &TradeUIController::ShowInventoryItemInfoEvent);
  _ownOffer.ActionClicked.Connect(*this, &TradeUIController::SlotRemove_ActionClickEvent);
  _partnerOffer.Clicked.Connect(*this, &TradeUIController::ShowOtherInventoryItemInfoEvent);
}

void TradeUIController::Update() {
  BaseUIController::Update();
  Player* player = GetPlayer();
  if (!player) return;
  // One update may end a trade and begin the next, and the old partner's offer must not pass for the new one's.
  if (_partnerName && (!player->IsTrading() || player->TradeRequestFrom() != *_partnerName)) {
    if (_isLoaded) ClearWindow();
    // Must come after ClearWindow, which still needs the old name to tell whether another trade
    // has begun.
    _partnerName.reset();
  }
  // After the close button the name is still set, so the window does not reopen while the player's
  // status still says trading.
  if (!_partnerName && player->IsTrading()) OpenWindow(*player);
  if (!_isLoaded) return;

  DrawState(*player);
  if (_chatPanel.IsShown() && GetDisplay().GetInput().GetKeyDown(Key::Enter)) SendMessageAction();
}

void TradeUIController::OpenWindow(Player& player) {
  _isLoaded = true;
  _partnerName = player.TradeRequestFrom();
  Label(Find("ownName")).SetText(player.Nickname());
  Label(Find("partnerName")).SetText(player.TradeRequestFrom());
  Label(Find("coins")).SetText(fmt::format("Coins: {}", player.Coins()));
  player.Get<ClientPlayer>().BlockInteractions(BlockSource::Trade, true);
  // If the partner is not found, the window opens all the same, with an empty offer and 0 coins on
  // that side.
  _partner = Player::OnlinePlayers(GetWorld()).Find(player.TradeRequestFrom());
  Follow(player);
  if (_partner) Follow(*_partner);
  DrawItems();
  Root().Raise();
  _window.Show();
}

// An offer is a list of positions, so what it shows changes with the inventory too.
void TradeUIController::Follow(Player& side) {
  // The lambda keeps a reference to the player, so it must not be called once that player is gone.
  // Only added lines are drawn; other operations on the chat list are ignored.
  const auto onLine = [this, &side](SyncOperation operation, int, const std::string&, const std::string& line) {
    if (operation == SyncOperation::Add) AddChatLine(side, line);
  };
  _subscriptions.push_back(side.InventoryChanged().Connect(*this, &TradeUIController::DrawItems));
  _subscriptions.push_back(side.TradeOfferItemsChanged().Connect(*this, &TradeUIController::DrawItems));
  _subscriptions.push_back(side.TradeChatMessagesChanged().Connect(*this, onLine));
}

void TradeUIController::DrawItems() {
  const auto drawOffer = [](ItemRows& rows, Player* side, const ItemRows::SetUp& setUp) {
    side ? rows.FillPlaces(side->Inventory().Items(), side->TradeOfferItems().Items(), setUp) : rows.Clear();
  };
  _inventory.Fill(GetPlayer()->Inventory().Items(), &ItemListUISlot::SetForTrade);
  const std::vector<uint8_t>& offered = GetPlayer()->TradeOfferItems().Items();
  // An item already on offer stays in the inventory list, but its action is disabled. With
  // positions 3 and 7 offered, those two rows cannot be offered again.
  _inventory.EnableActions([&offered](uint8_t place) { return !Contains(offered, place); });
  drawOffer(_ownOffer, GetPlayer(), &ItemListUISlot::SetRemove);
  drawOffer(_partnerOffer, _partner.Get(), &ItemListUISlot::SetOther);
}

// The server withdraws an acceptance whenever an offer changes, so the button follows it and not the last click.
void TradeUIController::DrawState(const Player& player) {
  const bool hasAccepted = player.TradeStatus() == TradeStatus::Accepted;
  _accept.SetText(hasAccepted ? "Unlock" : "Accept");
  _inventoryBlock.SetActive(hasAccepted);
  _ownBlock.SetActive(hasAccepted);
  _ownCoins.SetEnabled(!hasAccepted);
  if (hasAccepted) {
    // What was typed while the acceptance was on its way has been ignored.
    _ownCoins.SetTextWithoutNotify(std::to_string(player.TradeOfferCoins()));
  } else {
    UIUtils::LimitCoinField(_ownCoins, player.Coins());
  }

  _partnerBlock.SetActive(_partner && _partner->TradeStatus() == TradeStatus::Accepted);
  _partnerCoins.Write(std::to_string(_partner ? _partner->TradeOfferCoins() : 0));
  // DrawItems runs only on a change or on opening, so without a partner the rows are emptied here.
  if (!_partner) _partnerOffer.Clear();

  _unread.Write(std::to_string(_unreadCount));
  _unread.SetActive(_unreadCount > 0);
}

void TradeUIController::AddChatLine(const Player& speaker, const std::string& text) {
  // Lines are added one at a time, so the count cannot step over the limit and a test for equality
  // is enough.
  if (_chatLines.Count() == kMostChatRows) _chatLines.Rows().front().Destroy();
  Label(_chatLines.Add()).SetText(speaker.Nickname() + ": " + text);
  // The player's own lines never count as unread, nor do lines that arrive while the chat is open.
  if (&speaker != GetPlayer() && !_chatPanel.IsShown()) ++_unreadCount;
}

void TradeUIController::ClearWindow() {
  // Disconnecting keeps later changes on either side from drawing into a closed window, and keeps
  // a next trade from being drawn twice.
  for (Subscription& subscription : std::exchange(_subscriptions, {})) subscription.Disconnect();
  _chatLines.Clear();
  GetPlayer()->Get<ClientPlayer>().BlockInteractions(BlockSource::Trade, false);
  // If the trade with A has ended and one with B has begun within one update, the player is
  // trading and the name differs from A, so no stop command is sent that could hit the new trade.
  // After the close button the name is still the same, and the command goes out.
  const bool hasNextTrade = GetPlayer()->IsTrading() && GetPlayer()->TradeRequestFrom() != _partnerName;
  if (!hasNextTrade) GetPlayer()->CmdStopTrading();
  // With notification, this reset would run ChangeCoinsAction and send a coin command.
  _ownCoins.SetTextWithoutNotify("0");
  _unreadCount = 0;
  _partner = nullptr;
  _isLoaded = false;
  _chatPanel.Hide();
  _window.Hide();
}

void TradeUIController::SelectItemClickEvent(uint8_t index) {
  // Checked against the replicated offer, so a position already in it sends nothing.
  if (!GetPlayer()->TradeOfferItems().Contains(index)) GetPlayer()->CmdAddTradeOfferItem(index);
}

void TradeUIController::SlotRemove_ActionClickEvent(uint8_t index) {
  if (GetPlayer()->TradeOfferItems().Contains(index)) GetPlayer()->CmdRemoveTradeOfferItem(index);
}

void TradeUIController::ShowInventoryItemInfoEvent(uint8_t index) {
  _itemInfo.ShowSimpleInfo(GetPlayer()->Inventory()[index], "Inventory");
}

void TradeUIController::ShowOtherInventoryItemInfoEvent(uint8_t index) {
  if (_partner) _itemInfo.ShowSimpleInfo(_partner->Inventory()[index], _partner->Nickname() + " item");
}

void TradeUIController::ChangeCoinsAction(const std::string& value) {
  // Text that does not parse, such as a half-deleted entry, sends no command.
  if (const auto coins = ParseNumber<uint64_t>(value)) GetPlayer()->CmdSetTradeCoins(*coins);
}

void TradeUIController::AcceptCancelAction() {
  // The toggle starts from the player's replicated status and not from the button's caption.
  const bool hasAccepted = GetPlayer()->TradeStatus() == TradeStatus::Accepted;
  GetPlayer()->CmdSetTradeStatus(hasAccepted ? TradeStatus::Free : TradeStatus::Accepted);
}

void TradeUIController::OpenChatAction() {
  _chatPanel.Show();
  _unreadCount = 0;
  _chatInput.Focus();
}

void TradeUIController::SendMessageAction() {
  // Enter can arrive both through the field's submit and through the key check in Update. Clearing
  // the field after the first leaves the second with blank text, which is not sent.
  if (!IsBlank(_chatInput.Text())) GetPlayer()->CmdAddTradeChatMessage(_chatInput.Text());
  _chatInput.SetText("");
  _chatInput.Focus();
}

void TradeUIController::CloseAction() {
  // ClearWindow leaves _partnerName set. Update resets it once the trade is over or has passed to
  // another partner.
  GetPlayer()->CmdClearTrade();
  ClearWindow();
}

}  // namespace morvane
