// The popup that shows who asks to trade, for as long as the request stands.
#pragma once

#include "client/ui/social/invitation_popups.h"
#include "shared/player/player.h"

namespace morvane {

class PlayerTradeUIRequest : public InvitationPopup {
 public:
  explicit PlayerTradeUIRequest(const Widget& area) : InvitationPopup("economy/trade_request", area) {}

 private:
  std::string FindInviter(Player& player) override { return player.IsTrading() ? "" : player.TradeRequestFrom(); }
  void AcceptAction(Player& player) override { player.CmdTradeRequestAccept(); }
  void RejectAction(Player& player) override { player.CmdTradeRequestReject(); }
};

}  // namespace morvane
