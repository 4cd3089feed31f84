// Holds each connection to the rates of its requests outside the world's commands: the town's boards and the lobby's
// panels, so that a few connections that ask as fast as the server reads cannot slow the game or the database for
// everyone.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/net/ids.h"
#include "server/host/server_manager.h"
#include "server/player/command_rates.h"

namespace morvane {

enum class RequestKind { Board, Lobby };

class RequestRates : public Component {
 public:
  explicit RequestRates(ServerManager& manager);

  // Spends one of the connection's allowance for the kind, and answers whether there was one.
  bool Admits(ConnectionId connection, RequestKind kind);

 private:
  void Forget(ConnectionId connection) { _connections.erase(connection); }

  struct Allowances {
    Allowance board, lobby;
  };
  std::unordered_map<ConnectionId, Allowances> _connections;
};

}  // namespace morvane
