// One character's stay in the world: its load, its saves and its leaving.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "database/documents/account.h"
#include "database/documents/character.h"
#include "platform/core/scene_object.h"
#include "platform/core/signal.h"
#include "platform/net/ids.h"
#include "server/player/save_batch.h"
#include "shared/player/player_step.h"

namespace morvane {

class Player;

// The answer to a request that the database failed, or that it cannot take yet.
inline constexpr char kServerBusy[] = "Server is busy, try again";

// Others connect to it as they are made, through Require.
class PlayerSession : public Component, private PlayerStep {
 public:
  explicit PlayerSession(Player& player);

  // Until Enter has returned, destroying the player saves nothing and tells nobody.
  void ServerLoadData(const Character& character, const AccountStorage& storage);
  void Enter(ConnectionId connection);

  // The character as it was loaded or last saved.
  const Character& DbCharacter() const { return _dbCharacter; }
  // Whether a character of the account is in this world, from its entry until its final save is written.
  static bool PlaysOn(World& world, ObjectId accountId);
  // Adds the accounts of which that is true.
  static void AddAccountsInWorld(World& world, std::set<ObjectId>& accounts);
  ObjectId ServerDbId() const { return _dbCharacter.Id; }

  // Stores the character, with the storage if that has changed, on the database threads after the player's earlier
  // writes; `then` runs in a later step, once the save is answered, whatever the answer. A failure is logged.
  // See also SaveBatch.
  void ServerSave(std::function<void()> then = {});

  // While a deal of the player's waits for the database, its goods are held: its inventory, equipment, coins and
  // storage stay as the deal found them until it is answered. Commands that would change them are refused as busy.
  bool AreGoodsHeld() const { return _holds > 0; }
  // Runs now, or in the step in which the goods are free again, as long as the player stays.
  void WhenGoodsFree(std::function<void()> action);

  // Starts the wait after which `lastAction` runs and the player leaves; it replaces a wait that is running.
  void ServerDisconnect(std::function<void()> lastAction = {});
  bool IsWaitingToLeave() const { return _disconnectWait.IsRunning(); }
  // An act of the player's own keeps one who asked to log out, as long as the client is still there.
  void ServerStopDisconnectCouting();

  // For filling in more of the player. A handler's failure calls the entry off, so it must change nothing else.
  Signal<const Character&> Loading;
  // The player is registered and spawned: the moment to tell others.
  Signal<> Entered;
  // A wait to leave begins.
  Signal<> Disconnecting;
  // Once for each Entered, however the stay ends; before the final save, with the player still registered.
  Signal<> Leaving;

 private:
  friend class SaveBatch;
  friend class GoodsHold;

  void HoldGoods() { ++_holds; }
  void ReleaseGoods();
  void OnDestroy() override;
  void RestoreIfFallen();
  double ServerUpdate() override { return SaveWhenDue(); }
  // Returns when it is next due.
  double SaveWhenDue();
  void SaveOnServerDestroy();
  void ServerOnDestroy();
  void ServerSaveWithoutDelay();
  // The last save, as the documents stand on top of `character` and `storage`.
  WriteBatch FinalWrites(const Character& character, const AccountStorage& storage,
                         const std::function<void(Goods&)>& change) const;

  Player& _player;
  Character _dbCharacter;
  AccountStorage _dbStorage;
  bool _inWorld = false;
  double _lastSave = 0;
  RoutineHandle _disconnectWait;
  int _holds = 0;
  std::optional<DealInFlight> _deal;
  std::vector<std::function<void()>> _whenGoodsFree;
};

// Holds the player's goods for as long as it lives, as a deal does: for what a deal must read before it is made.
class GoodsHold {
 public:
  explicit GoodsHold(Player& player);
  ~GoodsHold();
  GoodsHold(const GoodsHold&) = delete;
  GoodsHold& operator=(const GoodsHold&) = delete;

 private:
  Handle<PlayerSession> _session;
};

}  // namespace morvane
