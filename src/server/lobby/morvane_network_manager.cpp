#include "server/lobby/morvane_network_manager.h"

#include "database/repositories.h"
#include "database/store_jobs.h"
#include "platform/net/network_object.h"
#include "platform/net/network_server.h"
#include "server/lobby/lobby.h"
#include "server/player/player_session.h"
#include "server/server_settings.h"

namespace morvane {
namespace {

constexpr double kLogoutRetrySeconds = 5;

void LogOut(ObjectId accountId) {
  std::optional<Account> account = AccountRepository::Get(accountId);
  if (!account) return;
  account->IsLogged = false;
  AccountRepository::Update(*account);
}

}  // namespace

ServerType MorvaneNetworkManager::ServerType() const {
  if (const auto region = ParseEnum<morvane::ServerType>(GetWorld().Shared<ServerSettings>().region)) return *region;
  throw std::invalid_argument("serverType");
}

void MorvaneNetworkManager::StartServer() {
  ReleaseStaleSessions();
  GetWorld().Server().Start();
}

void MorvaneNetworkManager::AwakeSingleton() {
  GetWorld().Server().Disconnected.Connect(*this, &MorvaneNetworkManager::OnServerDisconnect);
  GetWorld().Server().Stopping.Connect(*this, &MorvaneNetworkManager::OnStopServer);
  Repeat(kLogoutRetrySeconds, kLogoutRetrySeconds, [this] { RetryLogouts(); });
}

void MorvaneNetworkManager::OnQuit() {
  if (GetWorld().Server().IsActive()) GetWorld().Server().Stop();
}

// Only the flags are written, so that nothing another server saves meanwhile is overwritten.
void MorvaneNetworkManager::ReleaseStaleSessions() const {
  WriteBatch release;
  std::set<ObjectId> playingElsewhere;
  for (const Character& character : CharacterRepository::Query().Where(&Character::Online, true).ToList()) {
    if (character.Server == networkAddress) {
      release.Set(character.Id, &Character::Online, false);
    } else {
      playingElsewhere.insert(character.AccountId);
    }
  }
  for (const Account& account : AccountRepository::Query().Where(&Account::IsLogged, true).ToList()) {
    if (!playingElsewhere.contains(account.Id)) release.Set(account.Id, &Account::IsLogged, false);
  }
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

// After whatever the account's login or its player still has to write; a failure is tried again later.
void MorvaneNetworkManager::TryLogOut(ObjectId accountId) {
  const auto failed = [manager = Handle<MorvaneNetworkManager>(*this), accountId](std::exception_ptr failure) {
    if (!failure || !manager) return;
    Guard([&] { std::rethrow_exception(failure); });
    manager->_unsavedLogouts.insert(accountId);
  };
  try {
    PostToStore(
        {AccountLane(accountId)}, StoreQueue::kWaitsForever, [accountId] { LogOut(accountId); }, failed);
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
