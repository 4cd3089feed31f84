// The client's half of the login and registration handshake.
#pragma once

#include <string_view>

#include "platform/core/version.h"
#include "platform/net/network_client.h"
#include "shared/network/account_messages.h"

namespace morvane {

// Keeps a reference to the client, which must outlive it. Sending returns no result: the answers
// arrive at the handlers that LobbyManager registers.
class ClientAuthenticator {
 public:
  explicit ClientAuthenticator(NetworkClient& client) : _client(client) {}

  void Login(std::string_view login, std::string_view password) const {
    _client.Send(LoginMessage{Text(login), Text(password), Text(ProgramVersion())});
  }
  void RegisterAccount(std::string_view login, std::string_view password, std::string_view rePassword,
                       std::string_view email) const {
    _client.Send(AccountCreateMessage{Text(login), Text(password), Text(rePassword), Text(email)});
  }
  // LobbyManager calls this after a successful login and before it opens the character panel,
  // which sends the first request for characters.
  void OnClientLoginResponse() const { _client.Authenticate(); }

 private:
  NetworkClient& _client;
};

}  // namespace morvane
