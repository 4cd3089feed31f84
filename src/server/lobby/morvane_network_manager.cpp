#include "server/lobby/morvane_network_manager.h"

#include "database/account_claims.h"
#include "database/repositories.h"
#include "database/store_jobs.h"
#include "platform/core/log.h"
#include "platform/net/network_object.h"
#include "platform/net/network_server.h"
#include "server/lobby/lobby.h"
#include "server/player/final_saves.h"
#include "server/player/player_session.h"
#include "server/server_settings.h"

namespace morvane {
namespace {

constexpr double kLogoutRetrySeconds = 5;
// Claims are renewed this many times within their lapse, so that one renewal that fails costs no account.
constexpr double kRenewalsInLapse = 3;

}  // namespace

ServerType MorvaneNetworkManager::ServerType() const {
  if (const auto region = ParseEnum<morvane::ServerType>(GetWorld().Shared<ServerSettings>().region)) return *region;
  throw std::invalid_argument("serverType");
}

void MorvaneNetworkManager::StartServer() {
  if (networkAddress.empty()) throw std::logic_error("The server has no address to claim accounts by");
  ReleaseStaleSessions();
  GetWorld().Server().Start();
  const double renewal = GetWorld().Shared<ServerSettings>().claimLapseSeconds / kRenewalsInLapse;
  Repeat(renewal, renewal, [this] { RenewClaims(); });
}

std::chrono::milliseconds MorvaneNetworkManager::ClaimLapse() const {
  const std::chrono::duration<double> lapse(GetWorld().Shared<ServerSettings>().claimLapseSeconds);
  return std::chrono::round<std::chrono::milliseconds>(lapse);
}

void MorvaneNetworkManager::AwakeSingleton() {
  GetWorld().Server().Disconnected.Connect(*this, &MorvaneNetworkManager::OnServerDisconnect);
  GetWorld().Server().Stopping.Connect(*this, &MorvaneNetworkManager::OnStopServer);
  Repeat(kLogoutRetrySeconds, kLogoutRetrySeconds, [this] { RetryLogouts(); });
}

// What this server holds is renewed; a claim of its own that nobody here needs is what a login answered as failed, or
// after its deadline, may have written after all, and is freed. A claim made since the list was taken is newer.
void MorvaneNetworkManager::RenewClaims() {
  std::set<ObjectId> held;
  const Lobby& lobby = GetWorld().Shared<Lobby>();
  for (const auto& [connection, accountId] : lobby.Entries()) held.insert(accountId);
  for (const auto& [accountId, entries] : lobby.Entering()) held.insert(accountId);
  PlayerSession::AddAccountsInWorld(GetWorld(), held);
  if (const FinalSaves* saves = FinalSaves::Singleton(GetWorld())) saves->AddAccounts(held);
  const auto renew = [server = networkAddress, held = std::move(held), now = GetWorld().UtcNow()] {
    AccountClaims::Renew(server, held, now, now);
  };
  try {
    PostToStore({ClaimsLane()}, StoreQueue::kRefusedWhenLate, renew, [](std::exception_ptr failure) {
      if (failure) Guard([&] { std::rethrow_exception(failure); });
    });
  } catch (const StoreError& failure) {
    Log::Warning("The claims on the accounts in use could not be renewed: {}", failure.what());
  }
}

void MorvaneNetworkManager::OnQuit() {
  if (GetWorld().Server().IsActive()) GetWorld().Server().Stop();
}

// Only the flags are written, so that nothing another server saves meanwhile is overwritten. The accounts are this
// server's claims alone: another's are its own to free, or anybody's once they lapse.
void MorvaneNetworkManager::ReleaseStaleSessions() const {
  AccountClaims::ReleaseAll(networkAddress);
  WriteBatch release;
  const auto here =
      CharacterRepository::Query().Where(&Character::Online, true).Where(&Character::Server, networkAddress);
  for (const Character& character : here.ToList()) release.Set(character.Id, &Character::Online, false);
  release.Commit();
}

void MorvaneNetworkManager::OnServerDisconnect(ConnectionId connection) {
  LeaveLobby(connection);
  if (NetworkObject* player = GetWorld().Server().PlayerOf(connection)) player->Get<PlayerSession>().ServerDisconnect();
}

void MorvaneNetworkManager::OnStopServer() {
  SavingPlayers.Emit();
  RetryLogouts();
  const auto& lobby = GetWorld().Shared<Lobby>().Entries();
  while (!lobby.empty()) LeaveLobby(lobby.begin()->first);
  SavingGuilds.Emit();
}

void MorvaneNetworkManager::LeaveLobby(ConnectionId connection) {
  Lobby& lobby = GetWorld().Shared<Lobby>();
  const std::optional<ObjectId> accountId = lobby.AccountOf(connection);
  lobby.Remove(connection);
  if (accountId) TryLogOut(*accountId);
}

// After whatever the account's login or its player still has to write; a failure is tried again later. A player who
// stays in the world a while, whose entry is under way or whose final save is not yet stored keeps the account's claim,
// which the final save gives up.
void MorvaneNetworkManager::TryLogOut(ObjectId accountId) {
  const auto failed = [manager = Handle<MorvaneNetworkManager>(*this), accountId](std::exception_ptr failure) {
    if (!failure || !manager) return;
    Guard([&] { std::rethrow_exception(failure); });
    manager->_unsavedLogouts.insert(accountId);
  };
  try {
    const FinalSaves* saves = FinalSaves::Singleton(GetWorld());
    const bool stays = PlayerSession::PlaysOn(GetWorld(), accountId) ||
                       GetWorld().Shared<Lobby>().IsEntering(accountId) || (saves && saves->Holds(accountId));
    const auto logOut = [accountId, server = networkAddress, stays] {
      stays ? AccountClaims::LogOut(accountId, server) : AccountClaims::Release(accountId, server);
    };
    PostToStore({AccountLane(accountId)}, StoreQueue::kWaitsForever, logOut, failed);
  } catch (const StoreError&) {
    failed(std::current_exception());
  }
}

void MorvaneNetworkManager::RetryLogouts() {
  const Lobby& lobby = GetWorld().Shared<Lobby>();
  for (const ObjectId accountId : std::exchange(_unsavedLogouts, {})) {
    if (!lobby.HasAccount(accountId)) TryLogOut(accountId);
  }
}

}  // namespace morvane
