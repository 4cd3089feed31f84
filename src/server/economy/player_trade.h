// One side of a trade between two players: the invitation, the offer, and the exchange once both have accepted.
#pragma once

#include <string>

#include "server/player/player_component.h"
#include "shared/model/player_enums.h"

namespace morvane {

class PlayerTrade : public PlayerComponent {
 public:
  explicit PlayerTrade(Player& player);

  bool CanTrade() const;
  // Ends this side's trade or pending request. Any status other than trading stays as it is.
  void ClearTrade();
  void ServerTradeRequestAccepted(std::string receiver);

 private:
  void CmdSendTradeInvitation(const std::string& otherName);
  void CmdTradeRequestAccept();
  void CmdTradeRequestReject();
  void CmdAddTradeOfferItem(uint8_t index);
  void CmdRemoveTradeOfferItem(uint8_t index);
  void CmdSetTradeCoins(uint64_t coins);
  void CmdAddTradeChatMessage(const std::string& message);
  void CmdSetTradeStatus(TradeStatus status);
  void CmdClearTrade();
  void CmdStopTrading();

  // The player whom this one names and who names this one, or none.
  Player* FindPartner() const;
  bool CanChangeOffer() const;
  void EmptyOffer();
  // Nobody is held to an offer other than the one they saw.
  void WithdrawAcceptances();
  void OnInventoryChanged();
  void EndTradeInProgress();
  bool CheckRoom(size_t items) const;
  void Complete(Player& partner);

  // The exchange is being stored. Until it is answered the trade stays as both sides accepted it, and its answer ends
  // it on both sides in the step in which the goods change hands.
  bool _storing = false;
};

}  // namespace morvane
