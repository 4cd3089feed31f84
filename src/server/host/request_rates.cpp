/*
 * Each request spends from an allowance kept by connection and kind, which is created at the
 * connection's first request and erased when the server reports the connection gone.
 */
#include "server/host/request_rates.h"

#include "platform/net/network_server.h"
#include "server/server_settings.h"

namespace morvane {

RequestRates::RequestRates(ServerManager& manager) : Component(manager) {
  manager.RegisteringHandlers.Connect(
      *this, [this] { GetWorld().Server().Disconnected.Connect(*this, &RequestRates::Forget); });
}

bool RequestRates::Admits(ConnectionId connection, RequestKind kind) {
  const CommandRates& rates = GetWorld().Shared<ServerSettings>().rates;
  Allowances& allowances = _connections[connection];
  const double now = GetWorld().Time();
  switch (kind) {
    case RequestKind::Board: return allowances.board.TrySpend(now, rates.board);
    case RequestKind::Lobby: return allowances.lobby.TrySpend(now, rates.lobby);
  }
  // Reached only by a value outside the enumeration, which is refused.
  return false;
}

}  // namespace morvane
