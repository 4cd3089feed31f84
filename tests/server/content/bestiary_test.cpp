// The rules that the monsters' templates must keep for quests, chases, events and levelling to work.
#include <set>

#include <gmock/gmock.h>

#include "platform/physics/physics.h"
#include "shared/monsters/monster.h"
#include "support/test_server.h"

namespace morvane {
namespace {

TEST(Bestiary, EveryKindCanBeMadeAndHitAndGivesUpAChase) {
  // Both the range at which a monster notices and the range at which it attacks must stay below
  // this distance.
  constexpr float kChaseEnds = 8;
  TestServer server;
  World& world = server.GetWorld();
  // Each monster is placed 50 further along x than the last, so a search of radius 10 around one
  // can find no collider but its own.
  Vec2 place{1000, 1000};
  for (const std::string& name : server.content->TemplateNames()) {
    const Properties& values = server.content->Template(name);
    // Templates without both values are not fighting monsters, and the numbers read below are not
    // asked of them.
    if (!values.Has("attackSpeed") || !values.Has("look")) continue;
    SCOPED_TRACE(name);
    EXPECT_LT(values.Get<float>("aggroRange"), kChaseEnds);
    EXPECT_LT(values.Get<float>("attackRange"), kChaseEnds);
    EXPECT_LE(values.Get<int>("minLevel"), values.Get<int>("maxLevel"));
    EXPECT_LE(values.Get<float>("baseMinAttack"), values.Get<float>("baseMaxAttack"));
    // The first two marks count by their value, `monsterType` by merely being present.
    const bool ofAnEvent =
        values.Get<bool>("isEventMonster") || values.Get<bool>("isDevilArenaMonster") || values.Has("monsterType");
    EXPECT_FALSE(ofAnEvent && values.Get<bool>("isRespawnable"));

    place.x += 50;
    const auto& monster = world.Instantiate<Monster>(name, place);
    const Physics& physics = world.GetPhysics();
    EXPECT_EQ(physics.OverlapCircle(monster.Position(), 10, Layer::TargetCollider).size(), 1u);
    // The point that attacks aim at must lie on the monster's collider, or within a hundredth of
    // it.
    EXPECT_EQ(physics.OverlapCircle(monster.TargetPoint(), 0.01f, Layer::TargetCollider).size(), 1u);
  }
}

TEST(Bestiary, TheFieldsOfferEveryLevelAndWhatQuestsAndDropsName) {
  constexpr int kHighestLevel = 90;
  TestServer server({.shippedWorld = true});
  std::set<std::string> names;
  std::set<int> levels;
  std::map<std::string, std::set<std::string>> kindsByRegion;
  for (const Monster* monster : server.GetWorld().FindAll<Monster>()) {
    const Properties& values = monster->Values();
    // Recorded before the filter below, so bosses and fixed monsters count as names that quests
    // and drops can use, but not towards levels or regions.
    names.insert(monster->NpcName());
    if (monster->IsBoss() || !monster->IsMovable()) continue;
    kindsByRegion[values.Get<std::string>("habitat")].insert(monster->NpcName());
    // Takes the whole range of the template, both ends included, not the level this monster
    // happens to have: 3 to 5 adds 3, 4 and 5.
    for (int level = values.Get<int>("minLevel"); level <= values.Get<int>("maxLevel"); ++level) levels.insert(level);
  }
  EXPECT_THAT(names, testing::IsSupersetOf({"Crab", "Octopus", "Scorpion", "Spider", "Snake", "Boar", "Eagle",
                                            "Silver Eagle", "Golden Eagle", "Eikthyrnir", "Cerber", "Odin", "Baba Yaga",
                                            "Lich", "Beholder", "Ifrit", "Phoenix", "Wurgoth"}));
  for (int level = 1; level <= kHighestLevel; ++level) EXPECT_TRUE(levels.contains(level)) << "level " << level;
  EXPECT_EQ(kindsByRegion.size(), 6u);
  // The sets hold names, so many monsters of one kind in a region count once.
  for (const auto& [region, kinds] : kindsByRegion) EXPECT_GE(kinds.size(), 4u) << region;
}

}  // namespace
}  // namespace morvane
