/*
 * Spawns batches of test monsters around a fixed point and destroys them again, in routines that
 * handle one monster a frame. Both routines share _monsters: spawning appends at the back and
 * clearing takes from the front.
 */
#include "server/admin/arena_test_monsters.h"

#include "platform/core/world.h"
#include "platform/net/network_object.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

constexpr int kBatchSize = 50;
constexpr Vec2 kProvingGround{19, 255};
constexpr int kSpread = 8;

}  // namespace

void ArenaTestMonsters::Spawn() {
  // A second batch may start while one is running. Both take equally many frames, so if it starts
  // 10 frames later it ends 10 frames later, and watching the newest handle is enough.
  if (!_clearing.IsRunning()) _spawning = StartRoutine(SpawnArenaTestMonstersWithDelay());
}

void ArenaTestMonsters::Clear() {
  if (!_spawning.IsRunning() && !_clearing.IsRunning()) _clearing = StartRoutine(ClearArenaTestMonstersWithDelay());
}

Routine ArenaTestMonsters::SpawnArenaTestMonstersWithDelay() {
  const auto templateName = Object().Values().Get<std::string>("testMonster");
  // Drawn separately for each axis in whole steps, so two monsters may land on the same spot.
  const auto shift = [this] { return static_cast<float>(GetWorld().GetRandom().Range(-kSpread, kSpread + 1)); };
  for (int i = 0; i < kBatchSize; ++i) {
    auto& monster = GetWorld().Instantiate<NetworkObject>(templateName, kProvingGround + Vec2{shift(), shift()});
    monster.MoveToScene(BaseConstants::StartingMap);
    monster.Spawn();
    _monsters.emplace_back(&monster);
    co_await EndOfFrame();
  }
}

Routine ArenaTestMonsters::ClearArenaTestMonstersWithDelay() {
  while (!_monsters.empty()) {
    // The handle may be empty, as when a monster has died since. Its entry is dropped all the same
    // and still takes a frame.
    if (SceneObject* monster = _monsters.front().Get()) monster->Destroy();
    _monsters.pop_front();
    co_await EndOfFrame();
  }
}

}  // namespace morvane
