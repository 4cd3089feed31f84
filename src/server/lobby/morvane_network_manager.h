// What the game does when the server starts listening, when a connection ends, and when the server stops or quits.
#pragma once

#include <chrono>
#include <set>
#include <string>

#include "platform/core/singleton_behaviour.h"
#include "platform/net/ids.h"
#include "platform/store/object_id.h"
#include "shared/model/named_enum.h"

namespace morvane {

MORVANE_ENUM(ServerType, int32_t, (Europe, 0), (Asia, 1), (NAmerica, 2), (Test, 3));

// Make it after the database context, which must outlast it.
class MorvaneNetworkManager : public SingletonBehaviour<MorvaneNetworkManager> {
 public:
  // The region of the server's settings. Throws std::invalid_argument when they name none of the four.
  morvane::ServerType ServerType() const;

  // Frees the accounts and characters that a crash of this server left marked as in use, then listens.
  void StartServer();

  // This server's public address, by which the database tells it from the others; set before StartServer.
  std::string networkAddress;
  // How long the claims of another server on its accounts hold without being renewed.
  std::chrono::milliseconds ClaimLapse() const;

  // Raised when the server stops or quits: the first before the accounts are logged out, the second after.
  // A handler's failure is logged and the others still run, so each player object has a handler of its own.
  Signal<> SavingPlayers, SavingGuilds;

 private:
  void AwakeSingleton() override;
  void OnQuit() override;

  void ReleaseStaleSessions() const;
  void RenewClaims();
  void OnServerDisconnect(ConnectionId connection);
  void OnStopServer();
  void LeaveLobby(ConnectionId connection);
  void TryLogOut(ObjectId accountId);
  void RetryLogouts();

  // Accounts whose connection has ended while the database could not be told.
  std::set<ObjectId> _unsavedLogouts;
};

}  // namespace morvane
