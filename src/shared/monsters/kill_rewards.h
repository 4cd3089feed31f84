// Who gets what when a monster dies: experience, quest progress and bags of loot, all by the damage dealt.
#pragma once

#include <cstdint>

namespace morvane {

class Monster;
class Random;

namespace KillRewards {

void DistributeXpAndQuests(Monster& monster);
void DropLoot(Monster& monster);

// A little less for each level above the monster, more for each level below it, and a random spread.
float BalanceExperienceReward(int64_t baseExperience, int monsterLevel, int attackerLevel, Random& random);

}  // namespace KillRewards
}  // namespace morvane
