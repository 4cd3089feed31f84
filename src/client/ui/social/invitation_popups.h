// The popups of a pending party invitation, guild invitation and friend request. Each goes when the server clears it.
#pragma once

#include <string>

#include "client/ui/base_ui_controller.h"
#include "platform/net/ids.h"

namespace morvane {

class InvitationPopup : public BaseUIController {
 protected:
  InvitationPopup(std::string_view layout, const Widget& area);

  // The nickname to show, or the empty text for no popup.
  virtual std::string FindInviter(Player& player) = 0;
  virtual void AcceptAction(Player& player) = 0;
  virtual void RejectAction(Player& player) = 0;

 private:
  void Update() override;

  Widget _panel = Find("panel");
  Label _inviter = Find("inviter");
};

class PayerPartyUIRequest : public InvitationPopup {
 public:
  explicit PayerPartyUIRequest(const Widget& area) : InvitationPopup("social/party_invitation", area) {}

 private:
  std::string FindInviter(Player& player) override;
  void AcceptAction(Player& player) override;
  void RejectAction(Player& player) override;
};

class PayerGuildUIRequest : public InvitationPopup {
 public:
  explicit PayerGuildUIRequest(const Widget& area) : InvitationPopup("social/guild_invitation", area) {}

 private:
  std::string FindInviter(Player& player) override;
  void AcceptAction(Player& player) override;
  void RejectAction(Player& player) override;
};

// Offers only the newest request, and only while its sender is in sight.
class FriendRequestUIController : public InvitationPopup {
 public:
  explicit FriendRequestUIController(const Widget& area) : InvitationPopup("social/friend_request", area) {}

 private:
  std::string FindInviter(Player& player) override;
  void AcceptAction(Player& player) override;
  void RejectAction(Player& player) override;

  NetId _playerFriendRequestNetId = 0;
};

}  // namespace morvane
