#include "server/player/player_session.h"

#include <map>

#include "platform/net/network_server.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/player/final_saves.h"
#include "server/player/player_documents.h"
#include "server/player/save_batch.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr double kSecondsBetweenSaves = 120;

// Everyone who enters a young server falls due in the same frame; so they take turns, one a frame.
struct PeriodicSaveTurn {
  uint64_t takenInFrame = 0;
};

// The accounts of the characters in the world, each with how many of its characters are.
struct AccountsInWorld {
  std::map<ObjectId, int> characters;
};

}  // namespace

bool PlayerSession::PlaysOn(World& world, ObjectId accountId) {
  return world.Shared<AccountsInWorld>().characters.contains(accountId);
}

PlayerSession::PlayerSession(Player& player) : Component(player), _player(player) {
  // Whatever the player asked for is the answer's subject; the panels show this text as they show a refusal.
  player.CommandFailedOnDatabase.Connect(*this,
                                         [this] { _player.TargetRpcShowErrorMessage("Server is busy, try again"); });
}

void PlayerSession::ServerLoadData(const Character& character, const AccountStorage& storage) {
  if (!ServerOnly()) return;
  _dbCharacter = character;
  _dbStorage = storage;
  LoadPlayer(_player, character, storage);
  Loading.EmitOrThrow(character);
  RestoreIfFallen();
}

void PlayerSession::RestoreIfFallen() {
  if (_player.Hp() > 0 && _player.Hp() <= _player.MaxHp()) return;
  // A new character has no hit points yet either, but its quest begins where it stands.
  const bool neverSaved = _dbCharacter.Hp == 0 && !_dbCharacter.CharacterMainQuest && !_dbCharacter.Friends;
  _player.ServerRefillPools();
  if (neverSaved) return;
  _player.SetPosition(_player.SpawnPosition());
  _player._region = CharacterMapRegion::ValleyOfZaver;
}

void PlayerSession::Enter(ConnectionId connection) {
  if (!ServerOnly()) return;
  Player::OnlinePlayers(GetWorld()).TryAdd(_player);
  _player.MoveToScene(_player.Map());
  GetWorld().Server().AddPlayer(connection, _player);

  _inWorld = true;
  ++GetWorld().Shared<AccountsInWorld>().characters[_dbCharacter.AccountId];
  _player.JoinServerUpdate(*this);
  MorvaneNetworkManager::Singleton(GetWorld())->SavingPlayers.Connect(*this, &PlayerSession::SaveOnServerDestroy);
  Entered.Emit();
}

double PlayerSession::SaveWhenDue() {
  if (const double due = _lastSave + kSecondsBetweenSaves; _player.NetworkTime() <= due) return due;
  const uint64_t frame = GetWorld().FrameCount();
  if (std::exchange(GetWorld().Shared<PeriodicSaveTurn>().takenInFrame, frame) == frame) return 0;
  _lastSave = _player.NetworkTime();
  ServerSave();
  return _lastSave + kSecondsBetweenSaves;
}

void PlayerSession::ServerSave(std::function<void()> then) {
  if (ServerOnly()) SaveBatch().Save(_player).Post(std::move(then));
}

void PlayerSession::ServerDisconnect(std::function<void()> lastAction) {
  if (!ServerOnly() || IsDestroyed()) return;
  Disconnecting.Emit();
  _disconnectWait.Stop();
  _disconnectWait = After(BaseConstants::LogoutTimeInSeconds, [this, lastAction = std::move(lastAction)] {
    if (lastAction) Guard(lastAction);
    _player.Destroy();
  });
}

// A chase that ends in a skill also counts as acting, and must not keep a player without a client here for ever.
void PlayerSession::ServerStopDisconnectCouting() {
  if (IsWaitingToLeave() && GetWorld().Server().IsConnected(_player.OwnerConnection())) _disconnectWait.Stop();
}

void PlayerSession::SaveOnServerDestroy() {
  _player.Destroy();
  ServerOnDestroy();
}

void PlayerSession::OnDestroy() { ServerOnDestroy(); }

void PlayerSession::ServerOnDestroy() {
  if (_inWorld) {
    Leaving.Emit();
    _inWorld = false;
    std::map<ObjectId, int>& accounts = GetWorld().Shared<AccountsInWorld>().characters;
    if (const auto account = accounts.find(_dbCharacter.AccountId);
        account != accounts.end() && --account->second == 0) {
      accounts.erase(account);
    }
    Guard([&] { ServerSaveWithoutDelay(); });
  }
  Player::OnlinePlayers(GetWorld()).Remove(_player);
}

void PlayerSession::ServerSaveWithoutDelay() {
  WriteBatch writes;
  // A state that cannot be stored leaves both documents as they were last saved, but still frees the account.
  Guard([&] {
    Character character = PrepareCharacterToSave(_player, _dbCharacter);
    AccountStorage storage = PrepareStorageToSave(_player, _dbStorage);
    WriteBatch documents;
    if (_player.StorageRequiresSave()) documents.Update(storage);
    writes = documents.Update(character);
  });
  // Last, so that nobody can enter again before everything else is stored.
  writes.Set(_dbCharacter.Id, &Character::Online, false);
  FinalSaves::Singleton(GetWorld())->Write(_dbCharacter.Name, _dbCharacter.AccountId, std::move(writes));
}

}  // namespace morvane
