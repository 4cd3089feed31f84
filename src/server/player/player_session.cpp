#include "server/player/player_session.h"

#include <map>

#include "platform/net/network_server.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/player/final_saves.h"
#include "server/player/player_documents.h"
#include "server/player/save_batch.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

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

void PlayerSession::AddAccountsInWorld(World& world, std::set<ObjectId>& accounts) {
  for (const auto& [accountId, characters] : world.Shared<AccountsInWorld>().characters) accounts.insert(accountId);
}

PlayerSession::PlayerSession(Player& player) : Component(player), _player(player) {
  // Whatever the player asked for is the answer's subject; the panels show this text as they show a refusal.
  player.CommandFailedOnDatabase.Connect(*this, [this] { _player.TargetRpcShowErrorMessage(kServerBusy); });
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
  PlayerWrites::MapRegion(_player) = CharacterMapRegion::ValleyOfZaver;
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
  if (AreGoodsHeld()) return 0;
  const uint64_t frame = GetWorld().FrameCount();
  if (std::exchange(GetWorld().Shared<PeriodicSaveTurn>().takenInFrame, frame) == frame) return 0;
  _lastSave = _player.NetworkTime();
  ServerSave();
  return _lastSave + kSecondsBetweenSaves;
}

// Saved meanwhile, the goods as they were would follow the deal into the database and undo it there.
void PlayerSession::ServerSave(std::function<void()> then) {
  if (!ServerOnly()) return;
  if (AreGoodsHeld()) return WhenGoodsFree([this, then = std::move(then)] { ServerSave(then); });
  SaveBatch().Save(_player).Post(std::move(then));
}

void PlayerSession::WhenGoodsFree(std::function<void()> action) {
  if (!AreGoodsHeld()) return action();
  _whenGoodsFree.push_back(std::move(action));
}

void PlayerSession::ReleaseGoods() {
  if (--_holds > 0 || IsDestroyed()) return;
  while (!AreGoodsHeld() && !_whenGoodsFree.empty()) {
    const std::function<void()> action = std::move(_whenGoodsFree.front());
    _whenGoodsFree.erase(_whenGoodsFree.begin());
    Guard(action);
  }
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

// A deal that is still under way decides what is stored: its goods if it is stored first, the goods as they are if not.
void PlayerSession::ServerSaveWithoutDelay() {
  WriteBatch writes, ifDealStored;
  // A state that cannot be stored leaves both documents as they were last saved, but still frees the account.
  Guard([&] { writes = FinalWrites(_dbCharacter, _dbStorage, {}); });
  if (_deal) Guard([&] { ifDealStored = FinalWrites(_deal->character, _deal->storage, _deal->change); });
  // Last, so that nobody can enter again before everything else is stored.
  writes.Set(_dbCharacter.Id, &Character::Online, false);
  ifDealStored.Set(_dbCharacter.Id, &Character::Online, false);
  FinalSaves::Singleton(GetWorld())
      ->Write(_dbCharacter.Name, _dbCharacter.AccountId, std::move(writes), _deal ? _deal->stored : nullptr,
              std::move(ifDealStored));
}

WriteBatch PlayerSession::FinalWrites(const Character& last, const AccountStorage& lastStorage,
                                      const std::function<void(Goods&)>& change) const {
  Character character = PrepareCharacterToSave(_player, last);
  if (change) ChangeStoredGoods(character, _player, change);
  AccountStorage storage = PrepareStorageToSave(_player, lastStorage);
  WriteBatch writes;
  if (_player.StorageRequiresSave()) writes.Update(storage);
  return writes.Update(character);
}

GoodsHold::GoodsHold(Player& player) : _session(player.Get<PlayerSession>()) { _session->HoldGoods(); }

GoodsHold::~GoodsHold() {
  if (PlayerSession* session = _session.Get()) session->ReleaseGoods();
}

}  // namespace morvane
