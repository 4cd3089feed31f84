// A server world of bare players and monsters, watched by one client, for tests of fights and their spoils.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/monsters/monster.h"
#include "shared/player/player.h"
#include "support/test_world.h"

namespace morvane {

// Every draw that a test has not scripted is 50: each attack hits, none is critical, and nobody strolls for 11 seconds.
class Battlefield : public testing::Test {
 protected:
  static constexpr int kPlayerHp = 100'000;

  Battlefield();

  // Level 10 with 1000 hit points, 100 damage, 100 base experience, a reach of 1.5 and no aggro area, standing exactly
  // there. `values` are JSON members that replace those of the template.
  Monster& AddMonster(Vec2 position, const std::string& values = "", const std::string& type = "Monster");
  // The first one is the client's, and so keeps the monsters near it awake.
  Player& AddPlayer(Vec2 position, int level = 10);
  void FormParty(const std::vector<Player*>& members);

  void Run(double seconds) { StepWorlds({&world, &client}, seconds); }
  // False when the time runs out first.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
  static void Hit(GameEntity& target, GameEntity& attacker, int damage);
  static int DamageTaken(const Player& player) { return kPlayerHp - player.Hp(); }

  TestWorld world;
  World client{Role::Client, world.content};
  Random& random = world.GetRandom();
  std::vector<Player*> players;
  // What each player was awarded, by nickname.
  std::map<std::string, std::vector<int64_t>> experience;

 private:
  int _monsterCount = 0;
};

}  // namespace morvane
