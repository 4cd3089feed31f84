// The server's half of the account handshake: registration, and the login that authenticates a connection.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/scene_object.h"
#include "platform/net/ids.h"
#include "server/lobby/attempt_gate.h"
#include "shared/network/account_messages.h"

namespace morvane {

struct Account;

// A refusal is a reply and leaves the connection open, but for a login that the database keeps too long, which is
// answered busy and closed. A message that lacks a text that is needed gets no reply.
// Who keeps failing to log in, or keeps registering, waits longer for each answer.
class MorvaneNetworkAuthenticator : public SceneObject {
 private:
  void Awake() override;
  void OnStartServer();

  void OnServerLoginHandler(ConnectionId connection, const LoginMessage& message);
  Routine CheckLogin(ConnectionId connection, LoginMessage message);
  bool IsAccountLoggedIn(const Account& account) const;
  void SendUnsuccessLogin(ConnectionId connection, std::string_view refusal) const;

  void OnAccountCreateHandler(ConnectionId connection, const AccountCreateMessage& message);
  Routine OnServerAccountCreate(ConnectionId connection, AccountCreateMessage message);

  std::optional<AttemptGate> _logins, _registrations;
  // Logins that wait for the database.
  int _loginsReading = 0;
};

}  // namespace morvane
