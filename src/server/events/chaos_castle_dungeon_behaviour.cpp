/*
 * Runs one castle from the first entry to the last warp home. Enter places the entrance block,
 * Begin removes it and raises the first objective, and from there the fall of each objective
 * drives the run: OnObjectiveDestroyed adds points and raises or unseals what comes next, until
 * the boss doors fall and the boss appears. Routines spawn waves and guards one monster a frame,
 * while CheckMonsters brings dead guards back. The boss's death pays out the score, rolls the
 * rewards and starts the countdown to Close; End cuts the run short at whatever stage it is.
 */
#include "server/events/chaos_castle_dungeon_behaviour.h"

#include "platform/core/world.h"
#include "server/events/chaos_castle_monsters_stats.h"
#include "server/events/chaos_castle_rewards.h"
#include "server/events/timed_event.h"
#include "server/player/player_travel.h"
#include "shared/model/numbers.h"
#include "shared/monsters/event_objects.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

using enum MonsterType;

constexpr int32_t kObjectiveDefenceRate = 80;
constexpr size_t kMonstersPerSpawnPoint = 4, kMostGuards = 15;
constexpr int kWaveScatter = 3, kGuardScatter = 2;
constexpr int kClosingMinutes = 4;

struct ObjectiveRow {
  std::string_view templateKey, positionKey, guardPostKey;
  bool scores;
};

// In the order of the goals.
// clang-format off
constexpr ObjectiveRow kObjectives[] = {
  {"doorsTemplate",   "entranceDoorsSpawnPoint",         "entranceProtectorsSpawn",         true},
  {"crystalTemplate", "firstRoomLeftCrystalSpawnPoint",  "leftCrystalProtectorsSpawn",      true},
  {"crystalTemplate", "firstRoomRightCrystalSpawnPoint", "rightCrystalProtectorsSpawn",     true},
  {"doorsTemplate",   "firstRoomDoorsSpawnPoint",        "crystalDoorsProtectorsSpawn",     true},
  {"doorsTemplate",   "hallDoorsSpawnPoint",             "hallDoorProtectorsSpawn",         false},
  {"crystalTemplate", "leftHallCrystalSpawnPoint",       "leftBossCrystalProtectorsSpawn",  true},
  {"crystalTemplate", "rightHallCrystalSpawnPoint",      "rightBossCrystalProtectorsSpawn", true},
  {"doorsTemplate",   "bossDoorsSpawnPoint",             "bossDoorsProtectorsSpawn",        false},
};
// clang-format on

constexpr std::string_view kWaveKeys[] = {"firstSpawns",  "secondSpawns", "thirdSpawns",
                                          "fourthSpawns", "fifthSpawns",  "sixhSpawns"};

// Each player gets the group's points in full as experience; they are not divided.
void ChaosCastleEndPoints(Player& player, int32_t points) {
  player.TargetRpcShowChaosCastleDungeonEndPanel(points);
  player.ServerAddExperience(points);
}

}  // namespace

// Reads the scene's values once. _boss looks up its template in _monsterTemplates, which must
// therefore stay declared before it, as members are initialised in order of declaration.
ChaosCastleDungeonBehaviour::ChaosCastleDungeonBehaviour(SceneObject& manager, const Properties& values)
    : EventGround(manager, EventAdmission::OfCastle(values), values.Get<Vec2>("playersSpawnPoint")),
      _eventObjectMaxHp(values.Get<int32_t>("eventObjectMaxHp")),
      _eventTimeBonusExp(values.Get<int32_t>("eventTimeBonusExp")),
      _bossKillBonusXp(values.Get<int32_t>("bossKillBonusXp")),
      _monsterTemplates(values.Get<Properties>("monsterTemplates")),
      _block{values.Get<std::string>("entranceBlockTemplate"), values.Get<Vec2>("entranceBlockSpawnPoint")},
      _boss{_monsterTemplates.Get<std::string>(NameOf(Diablos)), values.Get<Vec2>("bossSpawn")},
      _chest{values.Get<std::string>("rewardChestTemplate"), values.Get<Vec2>("rewardChestSpawn")},
      _archangel{values.Get<std::string>("archangelTemplate"), values.Get<Vec2>("rewardAngelSpawn")} {
  _chaosCastleMonstersStats =
      Place<ChaosCastleMonstersStats>(values.Get<std::string>("chaosCastleMonstersStats"), SpawnPoint());
  for (const std::string_view key : kWaveKeys) _waveSpawns.push_back(values.Get<std::vector<Vec2>>(key));
  for (size_t goal = 0; goal < GoalCount; ++goal) {
    _objectives[goal].templateName = values.Get<std::string>(kObjectives[goal].templateKey);
    _objectives[goal].position = values.Get<Vec2>(kObjectives[goal].positionKey);
    _objectives[goal].guardPost = values.Get<Vec2>(kObjectives[goal].guardPostKey);
  }
}

void ChaosCastleDungeonBehaviour::Enter(Player& player) {
  EventGround::Enter(player);
  // The first to enter places the block; later entrants find _init already set.
  if (std::exchange(_init, true)) return;
  _entranceBlock = Place<NetworkObject>(_block.templateName, _block.position);
  _entranceBlock->Spawn();
}

void ChaosCastleDungeonBehaviour::Begin() {
  _startTime = GetWorld().NetworkTime();
  // Two guards a player and two more, up to 15: one player meets 4 at each post, five meet 12, and
  // seven or more meet 15. The number is fixed here and does not fall when players leave.
  _protectingMonstersCount = std::min(2 * _participants.size() + 2, kMostGuards);
  Remove(_entranceBlock);
  Raise(EntranceDoors, true);
  StartWave(0, {SkeletonWarrior, OrcWarrior});
  PostGuards(EntranceDoors, {SkeletonWarrior, OrcWarrior});
}

// An objective raised with attackable false stays sealed until UnsealWhenBothFell opens it.
void ChaosCastleDungeonBehaviour::Raise(Goal goal, bool attackable) {
  Objective& objective = _objectives[goal];
  auto& object = Place<EventObjectEntity>(objective.templateName, objective.position);
  object.SetMaxHp(_eventObjectMaxHp, kObjectiveDefenceRate, attackable);
  object.OnDeathEvent.Connect(*this, [this, goal] { OnObjectiveDestroyed(goal); });
  object.Spawn();
  objective.standing = object;
}

void ChaosCastleDungeonBehaviour::OnObjectiveDestroyed(Goal goal) {
  // Cleared before the switch, because UnsealWhenBothFell reads standing for both crystals and
  // must see the one just destroyed as gone.
  _objectives[goal].standing = nullptr;
  if (kObjectives[goal].scores) _points += _eventObjectMaxHp / 2;
  switch (goal) {
    case EntranceDoors: return EntranceDoorsDestroy();
    case FirstRoomLeftCrystal:
    case FirstRoomRightCrystal:
      return UnsealWhenBothFell(FirstRoomLeftCrystal, FirstRoomRightCrystal, FirstRoomDoors,
                                {SkeletonWarrior, OrcWarrior, SkeletonPirate});
    case FirstRoomDoors: return FirstRoomDoorsDestroy();
    case HallDoors: return HallDoorsDestroy();
    case LeftHallCrystal:
    case RightHallCrystal:
      return UnsealWhenBothFell(LeftHallCrystal, RightHallCrystal, BossDoors,
                                {SkeletonPirate, Reaper, SpiritSorcerer, Ambrosia});
    case BossDoors: return BossDoorsDestroyed();
    case GoalCount: return;
  }
}

void ChaosCastleDungeonBehaviour::EntranceDoorsDestroy() {
  const Kinds kinds{SkeletonWarrior, OrcWarrior, SkeletonPirate};
  // Raised sealed, and before the crystals, since the fall of the second crystal dereferences the
  // doors' standing.
  Raise(FirstRoomDoors, false);
  StartWave(1, kinds);
  for (const Goal crystal : {FirstRoomLeftCrystal, FirstRoomRightCrystal}) {
    Raise(crystal, true);
    PostGuards(crystal, kinds);
  }
}

void ChaosCastleDungeonBehaviour::FirstRoomDoorsDestroy() {
  const Kinds kinds{OrcWarrior, SkeletonPirate, Reaper};
  Raise(HallDoors, true);
  StartWave(2, kinds);
  PostGuards(HallDoors, kinds);
}

void ChaosCastleDungeonBehaviour::HallDoorsDestroy() {
  Raise(BossDoors, false);
  for (const size_t wave : {3, 4, 5}) StartWave(wave, {OrcWarrior, SkeletonPirate, Reaper, SpiritSorcerer});
  for (const Goal crystal : {LeftHallCrystal, RightHallCrystal}) {
    Raise(crystal, true);
    PostGuards(crystal, {SkeletonPirate, Reaper, SpiritSorcerer});
  }
}

void ChaosCastleDungeonBehaviour::UnsealWhenBothFell(Goal left, Goal right, Goal doors, Kinds guards) {
  // The first crystal to fall returns here; the second unseals the doors.
  if (_objectives[left].standing || _objectives[right].standing) return;
  _objectives[doors].standing->SetAttackable();
  PostGuards(doors, std::move(guards));
}

void ChaosCastleDungeonBehaviour::BossDoorsDestroyed() {
  // The boss does not go through SpawnMonster, so it takes no stats from the castle's table, and
  // its death scores through Diablos_OnDeathAction instead of by level.
  auto& boss = Place<ChaosDungeonMonster>(_boss.templateName, _boss.position);
  boss.OnDeathAction.Connect(*this, &ChaosCastleDungeonBehaviour::Diablos_OnDeathAction);
  boss.Spawn(_boss.position);
  _spawnedMonsters.push_back(boss);

  _rewardChest = Place<ChaosCastleRewardChest>(_chest.templateName, _chest.position);
  _rewardChest->Setup(static_cast<uint8_t>(Admission().number));
  _rewardChest->Spawn();
}

// A group that takes longer than the event's length loses points by the second.
void ChaosCastleDungeonBehaviour::Diablos_OnDeathAction() {
  const double secondsLeft = _startTime + TimedEvent::kArenaLength - GetWorld().NetworkTime();
  // With a time bonus of 2, a kill with 90 seconds left adds 180 points and one 10 seconds late
  // takes off 20, before the two fixed sums are added.
  _points += RoundToInt(secondsLeft * _eventTimeBonusExp) + _eventObjectMaxHp + _bossKillBonusXp;
  for (const Player* player : Players()) {
    // Rolled separately for each player present at the kill and kept by nickname, so somebody
    // absent now gets no entry.
    _rewardChestDrop[player->Nickname()] = RollChaosCastleRewards(Admission().number, GetWorld().GetRandom());
  }
  _rewardArchangel = Place<NetworkObject>(_archangel.templateName, _archangel.position);
  _rewardArchangel->Spawn();
  _rewardChest->SetOpenable();

  // The order matters: ClearDungeon sets the points to zero, so they are paid out first, and it
  // stops the running routines, so the countdown starts after it.
  for (Player* player : Players()) ChaosCastleEndPoints(*player, _points);
  ClearDungeon();
  StartRoutine(CloseAfterCountdown());
}

Routine ChaosCastleDungeonBehaviour::CloseAfterCountdown() {
  // Announces 4, 3, 2 and 1 minutes, with a minute's wait after each message, so the castle closes
  // four minutes after the kill.
  for (int minutes = kClosingMinutes; minutes > 0; --minutes) {
    SendMessageToPlayers("Chaos Castle Dungeon will be closed in " + MinutesText(minutes));
    co_await Seconds(kSecondsPerMinute);
  }
  Close();
}

// Puts four monsters at each point, taking the kinds in turn: two kinds give two of each, three
// kinds give the first one twice. The kinds come by value, so the routine has its own copy after
// StartWave has returned.
Routine ChaosCastleDungeonBehaviour::SpawnWave(size_t wave, Kinds kinds) {
  for (const Vec2& point : _waveSpawns[wave]) {
    for (size_t i = 0; i < kMonstersPerSpawnPoint; ++i) {
      ChaosDungeonMonster& monster = SpawnMonster(kinds[i % kinds.size()], Scatter(point, kWaveScatter));
      // Wave monsters score their level. SpawnGuards connects no such handler, so guards, who come
      // back, add no points.
      monster.OnDeathAction.Connect(*this, [this](Monster& slain) { _points += slain.Level(); });
      _spawnedMonsters.push_back(monster);
      co_await EndOfFrame();
    }
  }
}

Routine ChaosCastleDungeonBehaviour::SpawnGuards(Goal goal, Kinds kinds) {
  Objective& objective = _objectives[goal];
  for (size_t i = 0; i < _protectingMonstersCount; ++i) {
    // Kept with the objective rather than in _spawnedMonsters, so that ReturnGuards can send each
    // one back to its own post.
    objective.guards.push_back(SpawnMonster(kinds[i % kinds.size()], Scatter(objective.guardPost, kGuardScatter)));
    co_await EndOfFrame();
  }
}

ChaosDungeonMonster& ChaosCastleDungeonBehaviour::SpawnMonster(MonsterType kind, Vec2 position) {
  auto& monster = Place<ChaosDungeonMonster>(_monsterTemplates.Get<std::string>(NameOf(kind)), position);
  const ChaosCastleMonsterStats& stats = _chaosCastleMonstersStats->Of(kind);
  monster.SetStatsPerLevel(stats.perLevel, stats.MinLvl, stats.MaxLvl);
  monster.Spawn(position);
  return monster;
}

Vec2 ChaosCastleDungeonBehaviour::Scatter(Vec2 centre, int reach) {
  Random& random = GetWorld().GetRandom();
  // Two statements fix which draw goes to which axis; as constructor arguments their order would
  // be unspecified.
  const int across = random.Range(-reach, reach);
  const int up = random.Range(-reach, reach);
  return centre + Vec2(across, up);
}

void ChaosCastleDungeonBehaviour::CheckMonsters(double /*elapsedSeconds*/) {
  if (!HasPlayers()) return;
  for (uint8_t goal = 0; goal < GoalCount; ++goal) {
    if (_objectives[goal].standing) StartRoutine(ReturnGuards(static_cast<Goal>(goal)));
  }
}

Routine ChaosCastleDungeonBehaviour::ReturnGuards(Goal goal) {
  const Objective& objective = _objectives[goal];
  // Goes by index, because SpawnGuards may append to the same vector between two frames, and a
  // growing vector can invalidate iterators.
  for (size_t i = 0; i < objective.guards.size(); ++i) {
    ChaosDungeonMonster* guard = objective.guards[i].Get();
    if (!guard || guard->State() != State::DEAD) continue;
    guard->Spawn(Scatter(objective.guardPost, kGuardScatter));
    co_await EndOfFrame();
  }
}

void ChaosCastleDungeonBehaviour::End() {
  // Nothing is left to end if nobody has entered or the countdown has already closed the castle,
  // as UnwarpPlayers resets _init.
  if (!_init) return;
  ClearDungeon();
  Close();
}

// The routines end too: one that went on would fill the empty castle again, or close it a second time.
void ChaosCastleDungeonBehaviour::ClearDungeon() {
  StopAllRoutines();
  Remove(_spawnedMonsters);
  for (Objective& objective : _objectives) {
    Remove(objective.standing);
    Remove(objective.guards);
  }
  _points = 0;
}

void ChaosCastleDungeonBehaviour::Close() {
  Remove(_rewardChest);
  // Rewards still in the chest are lost when the castle closes.
  _rewardChestDrop.clear();
  Remove(_rewardArchangel);
  // It still stands if everybody left before the start.
  Remove(_entranceBlock);
  UnwarpPlayers();
}

void ChaosCastleDungeonBehaviour::UnwarpPlayers() {
  // Lets the next Enter place a new entrance block.
  _init = false;
  for (Player* player : Players()) {
    // A player who is already in another region is not moved.
    if (player->MapRegion() == CharacterMapRegion::ChaosCastle) player->Get<PlayerTravel>().WarpHome();
  }
  _participants.clear();
}

// Points into the map, so RemoveRewardChestItem changes the stored list through it. Null if no
// rewards were rolled for the player or the player is no longer a participant.
std::vector<DropGameItem>* ChaosCastleDungeonBehaviour::RewardsOf(const Player& player) {
  const auto found = _rewardChestDrop.find(player.Nickname());
  return found != _rewardChestDrop.end() && FindParticipant(&player) ? &found->second : nullptr;
}

std::vector<DropGameItem> ChaosCastleDungeonBehaviour::GetChaosCastleRewardChestItems(const Player& player) {
  const auto* rewards = RewardsOf(player);
  return rewards ? *rewards : std::vector<DropGameItem>{};
}

DropGameItem ChaosCastleDungeonBehaviour::GetRewardChestItem(const Player& player, uint8_t slot) {
  const auto* rewards = RewardsOf(player);
  return rewards && slot < rewards->size() ? (*rewards)[slot] : DropGameItem::Empty();
}

void ChaosCastleDungeonBehaviour::RemoveRewardChestItem(const Player& player, uint8_t slot) {
  auto* rewards = RewardsOf(player);
  // Later rewards move down a slot: with three left, removing slot 0 makes the old slot 1 the new
  // slot 0, so a slot number holds until the next removal.
  if (rewards && slot < rewards->size()) rewards->erase(rewards->begin() + slot);
}

}  // namespace morvane
