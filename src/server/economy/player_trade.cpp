/*
 * Runs a trade between two players from invitation to exchange. Each player has a PlayerTrade, and
 * the two are linked by names: TradeRequestFrom holds the inviter while an invitation is open and
 * the partner once the trade runs. An offer may change while its side's status is Free, and a
 * change sets both sides back to Free. When the second side accepts, Complete checks both offers,
 * stores both results as one batch and ends the trade when the answer comes; _storing blocks
 * changes until then.
 */
#include "server/economy/player_trade.h"

#include "platform/core/world.h"
#include "server/economy/goods.h"
#include "server/player/player_session.h"
#include "server/player/save_batch.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

// Every observer is sent these lines, so neither their length nor their number may be a client's to choose.
constexpr int kMostChatLines = 100;

// A copy of one side's offer, so that later changes to the player's offer list do not reach an
// exchange under way.
struct Offer {
  std::vector<uint8_t> indexes;
  uint64_t coins;

  explicit Offer(Player& player) : indexes(player.TradeOfferItems().Items()), coins(player.TradeOfferCoins()) {}
};

// Whether the player can give one offer and take the other. A player with 100 coins who gives 30
// and gets 50 needs 100 >= 30 and room under the limit for 50 on top of 70. The balance test must
// come first, or the unsigned subtraction could wrap.
bool CanHonour(Player& player, const Offer& given, const Offer& received) {
  return player.Coins() >= given.coins && FitsCoinLimit(player.Coins() - given.coins, received.coins) &&
         std::ranges::all_of(given.indexes, [&](uint8_t index) { return CanChangeHands(player.Inventory(), index); });
}

// Builds the change to one side's goods. The incoming items are looked up in the other inventory
// now, since their positions may no longer hold them when the function runs.
std::function<void(Goods&)> Exchange(const Offer& given, const Offer& received, Player& from) {
  return [given, coins = received.coins, items = EntriesAt(from.Inventory(), received.indexes)](Goods& goods) {
    RemoveEntries(goods.inventory, given.indexes);
    for (const GameItem& item : items) AddItem(goods.inventory, item);
    goods.coins = goods.coins - given.coins + coins;
  };
}

}  // namespace

PlayerTrade::PlayerTrade(Player& player) : PlayerComponent(player) {
  player.CmdSendTradeInvitation.Serve(*this, &PlayerTrade::CmdSendTradeInvitation);
  player.CmdTradeRequestAccept.Serve(*this, &PlayerTrade::CmdTradeRequestAccept);
  player.CmdTradeRequestReject.Serve(*this, &PlayerTrade::CmdTradeRequestReject);
  player.CmdAddTradeOfferItem.Serve(*this, &PlayerTrade::CmdAddTradeOfferItem);
  player.CmdRemoveTradeOfferItem.Serve(*this, &PlayerTrade::CmdRemoveTradeOfferItem);
  player.CmdSetTradeCoins.Serve(*this, &PlayerTrade::CmdSetTradeCoins);
  player.CmdAddTradeChatMessage.Serve(*this, &PlayerTrade::CmdAddTradeChatMessage);
  player.CmdSetTradeStatus.Serve(*this, &PlayerTrade::CmdSetTradeStatus);
  player.CmdClearTrade.Serve(*this, &PlayerTrade::CmdClearTrade);
  player.CmdStopTrading.Serve(*this, &PlayerTrade::CmdStopTrading);

  player.InventoryChanged().Connect(*this, &PlayerTrade::OnInventoryChanged);
  PlayerSession& session = Require<PlayerSession>(player);
  session.Disconnecting.Connect(*this, &PlayerTrade::EndTradeInProgress);
  session.Leaving.Connect(*this, &PlayerTrade::EndTradeInProgress);
}

bool PlayerTrade::CanTrade() const {
  return !_player.IsTrading() && !_player.IsDead() && _player.Status() != Status::ForceMove && !IsDestroyed();
}

void PlayerTrade::ClearTrade() {
  if (!ServerOnly()) return;
  PlayerWrites::TradeRequestFrom(_player) = "";
  if (_player.IsTrading()) _player.ServerSetStatus(Status::IDLE);
  EmptyOffer();
}

void PlayerTrade::ServerTradeRequestAccepted(std::string receiver) {
  if (!ServerOnly()) return;
  // A trade that a death or a knock-back broke off has left its offer behind.
  EmptyOffer();
  _player.ServerSetStatus(Status::TRADING);
  PlayerWrites::TradeRequestFrom(_player) = std::move(receiver);
}

// The invitation is just the sender's name in the other player's TradeRequestFrom. A name already
// there is left alone, so a second inviter cannot displace the first, or the partner in a running
// trade.
void PlayerTrade::CmdSendTradeInvitation(const std::string& otherName) {
  Player* other = Player::OnlinePlayers().Find(otherName);
  if (!other || other == &_player || !other->TradeRequestFrom().empty()) return;
  if (CanTrade() && other->Get<PlayerTrade>().CanTrade()) PlayerWrites::TradeRequestFrom(*other) = _player.Nickname();
}

void PlayerTrade::CmdTradeRequestAccept() {
  Player* inviter = Player::OnlinePlayers().Find(_player.TradeRequestFrom());
  if (!inviter || !CanTrade() || !inviter->Get<PlayerTrade>().CanTrade() ||
      Distance(_player.Position(), inviter->Position()) > BaseConstants::TradeInvitationInteractionRange) {
    return CmdTradeRequestReject();
  }
  // Each side now names the other, which FindPartner requires.
  ServerTradeRequestAccepted(inviter->Nickname());
  inviter->Get<PlayerTrade>().ServerTradeRequestAccepted(_player.Nickname());
}

// A late answer, such as the second click on Accept, must not make a running trade forget its partner.
void PlayerTrade::CmdTradeRequestReject() {
  if (!_player.IsTrading()) PlayerWrites::TradeRequestFrom(_player) = "";
}

void PlayerTrade::CmdAddTradeOfferItem(uint8_t index) {
  if (!CanChangeOffer() || _player.TradeOfferItems().Contains(index)) return;
  if (!CanChangeHands(_player.Inventory(), index)) return;
  PlayerWrites::TradeOfferItems(_player).Add(index);
  WithdrawAcceptances();
}

void PlayerTrade::CmdRemoveTradeOfferItem(uint8_t index) {
  if (CanChangeOffer() && PlayerWrites::TradeOfferItems(_player).Remove(index)) WithdrawAcceptances();
}

void PlayerTrade::CmdSetTradeCoins(uint64_t coins) {
  if (!CanChangeOffer() || coins == _player.TradeOfferCoins()) return;
  // The sum is not compared with the player's coins here; CanHonour does that when the trade
  // completes.
  PlayerWrites::TradeOfferCoins(_player) = coins;
  WithdrawAcceptances();
}

void PlayerTrade::CmdAddTradeChatMessage(const std::string& message) {
  if (!_player.IsTrading() || IsBlank(message) || Utf16Length(message) > BaseConstants::ChatInputFieldLimit) return;
  if (_player.TradeChatMessages().Count() == kMostChatLines) PlayerWrites::TradeChatMessages(_player).RemoveAt(0);
  PlayerWrites::TradeChatMessages(_player).Add(message);
}

void PlayerTrade::CmdSetTradeStatus(TradeStatus status) {
  if (!_player.IsTrading() || !IsKnown(status) || _storing) return;
  // The first side to accept stops after this write, as its partner is not Accepted yet; the
  // second side's call runs Complete.
  PlayerWrites::TradeStatus(_player) = status;
  Player* partner = FindPartner();
  if (status != TradeStatus::Accepted || !partner) return;
  if (partner->IsTrading() && partner->TradeStatus() == TradeStatus::Accepted) Complete(*partner);
}

void PlayerTrade::CmdClearTrade() {
  if (_storing) return;
  // The partner is found and cleared first, because ClearTrade wipes this side's TradeRequestFrom
  // and FindPartner would then return null.
  if (Player* partner = FindPartner()) partner->Get<PlayerTrade>().ClearTrade();
  ClearTrade();
}

void PlayerTrade::CmdStopTrading() {
  if (!_storing) ClearTrade();
}

Player* PlayerTrade::FindPartner() const {
  Player* named = Player::OnlinePlayers(GetWorld()).Find(_player.TradeRequestFrom());
  return named && named->TradeRequestFrom() == _player.Nickname() ? named : nullptr;
}

bool PlayerTrade::CanChangeOffer() const {
  return _player.IsTrading() && _player.TradeStatus() == TradeStatus::Free && !_storing;
}

void PlayerTrade::EmptyOffer() {
  PlayerWrites::TradeStatus(_player) = TradeStatus::Free;
  PlayerWrites::TradeOfferCoins(_player) = 0;
  if (!_player.TradeOfferItems().empty()) PlayerWrites::TradeOfferItems(_player).Clear();
  if (!_player.TradeChatMessages().empty()) PlayerWrites::TradeChatMessages(_player).Clear();
}

void PlayerTrade::WithdrawAcceptances() {
  PlayerWrites::TradeStatus(_player) = TradeStatus::Free;
  if (Player* partner = FindPartner()) PlayerWrites::TradeStatus(*partner) = TradeStatus::Free;
}

// An offer is a list of positions, and another item may now lie at any of them.
void PlayerTrade::OnInventoryChanged() {
  if (!_player.IsTrading()) return;
  PlayerWrites::TradeOfferItems(_player).Clear();
  WithdrawAcceptances();
}

void PlayerTrade::EndTradeInProgress() {
  const Player* partner = FindPartner();
  // Leaves a mere invitation alone. While an exchange is being stored CmdClearTrade does nothing,
  // so the trade then ends through the answer.
  if (_player.IsTrading() || (partner && partner->IsTrading())) CmdClearTrade();
}

// What a side gives away makes no room for what it gets.
bool PlayerTrade::CheckRoom(size_t items) const {
  if (_player.InventoryHaveSlots(static_cast<int>(items))) return true;
  Tell("You don't have enough space in your inventory!");
  return false;
}

// The trade is over whatever comes of it, a failed write included. Both sides see it end, and the goods change hands,
// once it is stored.
void PlayerTrade::Complete(Player& partner) {
  const Offer ours(_player), theirs(partner);
  PlayerTrade& other = partner.Get<PlayerTrade>();
  if (!CheckRoom(theirs.indexes.size()) || !other.CheckRoom(ours.indexes.size())) return CmdClearTrade();
  if (!CanHonour(_player, ours, theirs) || !CanHonour(partner, theirs, ours)) return CmdClearTrade();
  if (Session().AreGoodsHeld() || partner.Get<PlayerSession>().AreGoodsHeld()) {
    CmdClearTrade();
    return _player.TargetRpcShowErrorMessage(kServerBusy);
  }
  // The answer may come after a player is gone, hence the handles. The flags are lowered before
  // CmdClearTrade, which returns at once while _storing is set. One call ends both sides if they
  // still name each other, so the other side is asked just when this one no longer exists.
  const auto answered = [self = Handle<PlayerTrade>(*this), other = Handle<PlayerTrade>(other)](DealAnswer answer) {
    for (const Handle<PlayerTrade>& side : {self, other}) {
      if (side) side->_storing = false;
    }
    if (self) {
      self->CmdClearTrade();
      if (answer != DealAnswer::Stored) self->_player.TargetRpcShowErrorMessage(kServerBusy);
    } else if (other) {
      other->CmdClearTrade();
    }
  };
  // Raised before Commit, so that the answer, however soon it comes, finds the flags set and its
  // lowering of them is final.
  _storing = other._storing = true;
  try {
    SaveBatch()
        .Save(_player, Exchange(ours, theirs, partner))
        .Save(partner, Exchange(theirs, ours, _player))
        .Commit(answered);
  } catch (...) {
    // Without this the flags would stay up, and CmdClearTrade would leave both players locked in
    // the trade.
    _storing = other._storing = false;
    CmdClearTrade();
    throw;
  }
}

}  // namespace morvane
