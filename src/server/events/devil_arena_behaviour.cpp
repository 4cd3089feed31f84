/*
 * Runs one arena from the event's clock. Begin places the crowd over many frames, the periodic
 * check brings the dead back at a level that rises with time, and End clears the ground and pays
 * the players. Deaths add points to the participant list kept by the base class. The routines
 * suspend between monsters, so the monster list may change while one of them waits.
 */
#include "server/events/devil_arena_behaviour.h"

#include "platform/core/world.h"
#include "server/player/player_travel.h"
#include "shared/model/numbers.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr size_t kMonstersCount = 120, kEliteMonstersCount = 4;
constexpr int kSpawnColumns = 40, kSpawnRows = 32;
constexpr double kSecondsPerIncrease = 30;
constexpr int32_t kExperiencePerPoint = 10;

void ArenaEndPoints(Player& player, int32_t points) {
  const int32_t bonus = points * kExperiencePerPoint;
  player.ServerAddExperience(bonus);
  player.TargetRpcShowDevilArenaEndPanel(bonus);
}

}  // namespace

DevilArenaBehaviour::DevilArenaBehaviour(SceneObject& manager, const Properties& values)
    : EventGround(manager, EventAdmission::OfArena(values), values.Get<Vec2>("arenaSpawn")),
      _normals(ReadKinds(values, "normal")),
      _elites(ReadKinds(values, "elite")),
      _startLevel(values.Get<int>("startLevel")),
      _arenaMonsterLevelInrease(values.Get<float>("arenaMonsterLevelInrease")) {
  _possibleSpawnPoints.SetFallback(SpawnPoint());
  _possibleSpawnPoints.AddAround(SpawnPoint(), 1, kSpawnColumns, kSpawnRows);
}

std::vector<DevilArenaBehaviour::Kind> DevilArenaBehaviour::ReadKinds(const Properties& values,
                                                                      const std::string& rank) {
  const auto templates = values.Get<std::vector<std::string>>(rank + "Templates");
  const auto maxLevels = values.Get<std::vector<int>>(rank + "MaxLevels");
  // The two lists are paired by index. An empty one is refused because SpawnMonsters divides by
  // the number of kinds.
  if (templates.empty() || templates.size() != maxLevels.size()) {
    values.Fail(fmt::format("needs at least one {} template, and a highest level for each", rank));
  }
  std::vector<Kind> kinds;
  for (size_t i = 0; i < templates.size(); ++i) kinds.push_back({templates[i], maxLevels[i]});
  return kinds;
}

void DevilArenaBehaviour::Begin() { StartRoutine(SpawnMonsters()); }

Routine DevilArenaBehaviour::SpawnMonsters() {
  // Whole passes only: 7 kinds give 17 passes and 119 monsters, not 120.
  for (size_t pass = 0; pass < kMonstersCount / _normals.size(); ++pass) {
    for (const Kind& kind : _normals) {
      SpawnMonster(kind);
      co_await EndOfFrame();
    }
  }
  for (size_t i = 0; i < kEliteMonstersCount; ++i) {
    SpawnMonster(_elites[i % _elites.size()]);
    co_await EndOfFrame();
  }
}

void DevilArenaBehaviour::SpawnMonster(const Kind& kind) {
  auto& monster = Place<Monster>(kind.templateName, _possibleSpawnPoints.Draw(GetWorld()));
  _arenaMonsters.push_back(monster);
  // The level and the death handler are set before Spawn, so the monster enters the world with
  // both in place.
  monster.SetupDevilArenaCustomLevel(_startLevel, kind.maxLevel);
  monster.OnDeathAction.Connect(*this, &DevilArenaBehaviour::ScoreKill);
  monster.Spawn();
}

void DevilArenaBehaviour::CheckMonsters(double elapsedSeconds) {
  if (!HasPlayers()) return UnspawnMonsters();
  // With 0.5 levels per 30 seconds, 120 seconds add 2 levels to the starting one. ReturnMonsters
  // then caps the sum at the monster's own highest level.
  const int gained = RoundToInt(elapsedSeconds / kSecondsPerIncrease * _arenaMonsterLevelInrease);
  StartRoutine(ReturnMonsters(_startLevel + gained));
}

Routine DevilArenaBehaviour::ReturnMonsters(int level) {
  // An index survives the list growing during a wait, as SpawnMonsters may still be adding to it;
  // an iterator might not.
  for (size_t i = 0; i < _arenaMonsters.size(); ++i) {
    Monster* monster = _arenaMonsters[i].Get();
    if (!monster || monster->State() != State::DEAD) continue;
    monster->DevilArenaReSpawn(std::min(level, monster->DevilArenaMaxLevel()), _possibleSpawnPoints.Draw(GetWorld()));
    co_await EndOfFrame();
  }
}

void DevilArenaBehaviour::UnspawnMonsters() {
  // Routines stop first, or a suspended SpawnMonsters would go on placing monsters after the list
  // was emptied.
  StopAllRoutines();
  Remove(_arenaMonsters);
}

// A killer in a party is one of its members too, and so scores twice.
void DevilArenaBehaviour::ScoreKill(Monster& monster) {
  if (monster.Damages.empty()) return;
  const NetId killerId = std::ranges::max_element(monster.Damages, {}, &Tally::Entry::value)->id;
  Player* killer = FindSpawned<Player>(GetWorld(), killerId);
  if (!killer) return;

  std::vector<Player*> scorers = Player::OnlinePlayers(GetWorld()).PartyOf(*killer);
  scorers.push_back(killer);
  for (const Player* scorer : scorers) {
    // Party members who are not in this arena are no participants and get nothing.
    if (Participant* participant = FindParticipant(scorer)) participant->points += monster.Level();
  }
}

void DevilArenaBehaviour::End() {
  UnspawnMonsters();
  UnwarpPlayers();
}

void DevilArenaBehaviour::UnwarpPlayers() {
  // The list is emptied before the loop because warping a player home can lead back to TryRemove,
  // which would erase from the list being walked. The points live on in the exchanged list.
  for (const auto& [player, points] : std::exchange(_participants, {})) {
    if (!player) continue;
    player->Get<PlayerTravel>().WarpHome();
    ArenaEndPoints(*player, points);
  }
}

}  // namespace morvane
