/*
 * Joins a server world and a client world by an in-memory transport and steps both together. The
 * constructor lays down the base template, the types, the hit rules and the connection; a test
 * then adds fighters, lets time run and reads what came of it. Players get their state written
 * directly, with no login or stored character.
 */
#include "support/battlefield.h"

#include <fmt/format.h>

#include "platform/net/memory_transport.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "server/combat/server_hit_rules.h"
#include "shared/monsters/monster_types.h"
#include "support/test_state.h"

namespace morvane {

Battlefield::Battlefield() {
  world.content->Overlay("templates/battlefield.json", R"({"Brawler": {
    "base": "Monster", "npcName": "Brawler", "minLevel": 10, "maxLevel": 10, "baseHp": 100, "baseMinAttack": 10,
    "baseMaxAttack": 10, "baseAttackRate": 1000, "baseDefence": 0, "baseDefenceRate": 0, "attackSpeed": 2,
    "attackRange": 1.5, "attackClipLength": 0.6, "moveSpeed": 2, "aggroRange": 0, "respawnTime": 20,
    "bonusExperiencePerLevel": 5}})");
  for (World* side : std::initializer_list<World*>{&world, &client}) {
    RegisterMonsterTypes(*side);
    side->Types().Register<Player>("Player");
  }
  InstallHitRules(world);
  const auto transport = std::make_shared<MemoryTransport>();
  world.Server().Configure(transport, "", 1);
  world.Server().Start();
  client.Client().Configure(transport);
  client.Client().Connect("", 1);
  random.Fix(50);
  // The first AddPlayer takes connection 0 of the server, so the client has to be connected before
  // the constructor ends.
  Run(0.1);
}

Monster& Battlefield::AddMonster(Vec2 position, const std::string& values, const std::string& type) {
  // A template of its own for each monster keeps one monster's `values` from changing another's.
  const auto name = fmt::format("Brawler{}", ++_monsterCount);
  world.content->Overlay(
      fmt::format("templates/{}.json", name),
      fmt::format(R"({{"{}": {{"base": "Brawler", "type": "{}", "possibleSpawns": [[{}, {}]]{}{}}}}})", name, type,
                  position.x, position.y, values.empty() ? "" : ", ", values));
  auto& monster = world.Instantiate<Monster>(name, position);
  // Scripted just before Spawn, which draws them; unscripted, both draws would be 50.
  random.Script({10, 0});  // Its level, and the first of its spawn points.
  monster.Spawn();
  return monster;
}

Player& Battlefield::AddPlayer(Vec2 position, int level) {
  auto& player = world.Instantiate<Player>(Player::kTemplateName, position);
  // One letter for the first 26, then doubled: player 0 is "A", 25 is "Z", 26 is "AA" and 27 is
  // "BB". Names must differ, because `experience` and the parties go by them.
  TestState::Nickname(player) = std::string(1 + players.size() / 26, static_cast<char>('A' + players.size() % 26));
  TestState::Level(player) = level;
  TestState::Attribute(player, Stat::Vitality) = kPlayerHp;
  TestState::Hp(player) = kPlayerHp;
  player.ExperienceAwarded.Connect(
      [this, name = player.Nickname()](int64_t value) { experience[name].push_back(value); });
  Player::OnlinePlayers(world).TryAdd(player);
  // Only the first player belongs to the client's connection; later ones are spawned without any.
  // The test for empty has to come before the player is added to the list.
  players.empty() ? world.Server().AddPlayer(world.Server().Connections().at(0), player) : player.Spawn();
  return *players.emplace_back(&player);
}

// Needs at least one member, as the first one's net id becomes the party's id. Each member gets a
// full copy, so a later change to one copy does not reach the others.
void Battlefield::FormParty(const std::vector<Player*>& members) {
  Party party;
  party.partyId = static_cast<int32_t>(members.front()->GetNetId());
  party.members.emplace();
  for (const Player* member : members) party.members->push_back(member->Nickname());
  for (Player* member : members) TestState::Party(*member) = party;
}

// The condition is asked before each step and once more at the end, so it may hold without any
// time passing, and must not change anything itself.
bool Battlefield::RunUntil(const std::function<bool()>& condition, double seconds) {
  const double end = world.Time() + seconds;
  while (!condition() && world.Time() < end) Run(World::kFixedStep);
  return condition();
}

void Battlefield::Hit(GameEntity& target, GameEntity& attacker, int damage) {
  target.DealDamage(damage, DamageType::Normal, &attacker, 0, 0, HitKind::Passive);
}

}  // namespace morvane
