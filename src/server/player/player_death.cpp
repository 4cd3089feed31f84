#include "server/player/player_death.h"

#include "server/loot/game_drop_manager.h"
#include "server/player/player_experience.h"
#include "server/player/player_session.h"
#include "server/player/player_travel.h"
#include "shared/items/equipment.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {

struct PlayerDeath::Penalty {
  float lostShare;  // of the coins, and of the experience that the level spans
  int inventoryDropChance;
  int equipmentDropChance;
};

PlayerDeath::PlayerDeath(Player& player) : PlayerComponent(player) {
  player.Died.Connect(*this, &PlayerDeath::ServerOnDeath);
  player.CmdRespawn.Serve(*this, &PlayerDeath::CmdRespawn);
}

void PlayerDeath::ServerOnDeath() {
  static constexpr std::array<Penalty, 4> kByOutlawLevel{{{0.05f, 6, 0}, {0.1f, 15, 3}, {0.15f, 30, 6}, {0.2f, 45, 9}}};
  const Penalty& penalty = kByOutlawLevel.at(_player.OutlawLevel());
  _player.ServerSetStatus(Status::DEAD);
  _player.RpcDead();
  _player.ServerClearCooldowns();
  _player.Get<PlayerExperience>().ServerLoseExperience(penalty.lostShare);
  // A deal under way would find other goods than it was made for when it is answered.
  Session().WhenGoodsFree([this, penalty, position = _player.Position(), scene = _player.SceneName()] {
    LoseGoods(penalty, position, scene);
  });
}

void PlayerDeath::LoseGoods(const Penalty& penalty, Vec2 position, const std::string& scene) {
  _player.ServerRemoveCoins(RoundToUInt(penalty.lostShare * static_cast<float>(_player.Coins())));
  const std::vector<GameItem> lost = LoseItems(penalty);
  if (lost.empty()) return;
  _player.ServerStatsChanged();
  // Otherwise the finder could be saved first, and a crash would leave the goods with both.
  Session().ServerSave([world = &GetWorld(), lost, position, scene] {
    GameDropManager* drops = GameDropManager::Singleton(*world);
    if (drops && !world->IsQuitting()) drops->Create(lost, position, scene);
  });
}

std::vector<GameItem> PlayerDeath::LoseItems(const Penalty& penalty) {
  Random& random = _player.GetRandom();
  std::vector<GameItem> lost;
  if (random.Chance(penalty.inventoryDropChance) && !_player.Inventory().empty()) {
    const int index = random.Range(0, _player.Inventory().Count());
    // The quest replaces a lost item for free, so one that others could pick up would be an endless supply.
    if (!_player.Inventory()[index].IsQuestItem()) lost.push_back(_player.ServerTakeEntry(index));
  }

  const auto filled = Where(_player.Equipment().Keys(), [&](uint8_t slot) { return !_player.Worn(slot).IsEmpty(); });
  if (penalty.equipmentDropChance > 0 && random.Chance(penalty.equipmentDropChance) && !filled.empty()) {
    lost.push_back(_player.ServerTakeOff(random.Pick(filled)));
  }
  return lost;
}

void PlayerDeath::CmdRespawn() {
  if (!_player.IsDead()) return;
  const Vec2 town = _player.SpawnPosition();
  _player.ServerRefillPools();
  _player.ServerSetStatus(Status::IDLE);
  _player.RpcRespawn(town.x, town.y);
  _player.Get<PlayerTravel>().ServerWarp(town, CharacterMapRegion::ValleyOfZaver);
}

}  // namespace morvane
