// Answers the administrator's panel. Its connection never logs in as a player; a key guards its requests instead.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/net/ids.h"
#include "server/host/server_manager.h"
#include "server/lobby/attempt_gate.h"
#include "shared/network/admin_messages.h"

namespace morvane {

class AdminHandlers : public Component {
 public:
  explicit AdminHandlers(ServerManager& manager);

  // The key of each open connection that has logged in as the administrator.
  const std::map<ConnectionId, std::string>& Admins() const { return _admins; }

 private:
  void RegisterHandlers();

  void LoginAdminRequestMessageHandler(ConnectionId connection, const LoginAdminRequestMessage& message);
  void CheckAdminLogin(ConnectionId connection, const LoginAdminRequestMessage& message);
  void OnlinePlayersRequestMessageHandler(ConnectionId connection, const OnlinePlayersRequestMessage& message);
  void TurnOffServerMessageHandler(ConnectionId connection, const TurnOffServerRequestMessage& message);
  void KickRequestMessageHandler(ConnectionId connection, const KickRequestMessage& message);
  void BanRequestMessageHandler(ConnectionId connection, const BanRequestMessage& message);
  void SpawnArenaTestMonstersHandler(ConnectionId connection, const SpawnArenaTestMonstersMessage&);
  void ClearArenaTestMonstersHandler(ConnectionId connection, const ClearArenaTestMonstersMessage&);

  // An administrator who shows the wrong key loses both the right and the connection.
  bool PassesKeyTest(ConnectionId connection, const Text& key);
  Routine SendOnlinePlayers(ConnectionId connection, Text key);
  Routine CountDownToShutdown();
  void SendTurnOffMessage(std::string_view text);
  // What the kick did, for the log.
  std::string Kick(const Text& nickname);
  // "The administrator warden from 203.0.113.9 (connection 5)", for the log's line of each act.
  std::string Who(ConnectionId connection) const;

  std::map<ConnectionId, std::string> _admins;
  // Wrong guesses get no answer, but each further one from an address, or at a login, is tried later.
  std::optional<AttemptGate> _logins;
  bool _shutdownStarted = false;
};

}  // namespace morvane
