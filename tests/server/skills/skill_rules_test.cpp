// The skills that have rules of their own.
#include <gtest/gtest.h>

#include "server/skills/skill_arena.h"
#include "support/test_state.h"

namespace morvane {
namespace {

// As the draw of a hit roll.
constexpr double kMiss = 99;

// Uses each skill once on one post and compares every recorded blow with the table: whom it
// struck, with what part of a plain hit, and how long after the cast.
TEST(SkillRules, BlowsLandWithTheirShareAndDelay) {
  struct Case {
    Skill skill;
    int level;
    char target;
    // Taken in order by the rolls of the skill. Once they run out, or when there are none, each
    // draw is 0 again, which means a hit.
    std::vector<double> draws;
    // Listed by post, then by time, as Blows returns them, not in the order of flight.
    // AegisOfMenhir at level 7 strikes E first with 1, then B with 0.85 * 0.85 = 0.7225, then A
    // with 0.7225 * 0.85 = 0.614.
    std::vector<Blow> blows;
  };
  // clang-format off
  const Case cases[] = {
    {Skill::DoubleSlash,     1,  'A', {},       {{'A', 0.5f, 0}, {'A', 0.5f, 0.2f}}},
    {Skill::FireRush,        1,  'A', {},       {{'A', 0.333f, 0.33f}, {'A', 0.333f, 1.33f}, {'A', 0.333f, 2.33f}}},
    {Skill::AegisOfMenhir,   3,  'E', {},       {{'E', 1, 0.56f}}},
    {Skill::AegisOfMenhir,   7,  'E', {},       {{'A', 0.614f, 1.46f}, {'B', 0.7225f, 1.11f}, {'E', 1, 0.56f}}},
    {Skill::AegisOfMenhir,   7,  'E', {kMiss},  {{'A', 0.85f, 1.46f}, {'B', 0.85f, 1.11f}}},
    {Skill::AxeThrow,        4,  'A', {},       {{'A', 0.9f, 0.12f}}},
    {Skill::AxeThrow,        15, 'E', {},       {{'A', 0.85f, 0.12f}, {'B', 0.85f, 0.19f}, {'C', 0.85f, 0.18f}, {'E', 0.85f, 0.5f}}},
    {Skill::Jab,             1,  'A', {},       {{'A', 0.37f, 0}, {'A', 0.37f, 0.3f}, {'A', 0.37f, 0.6f}}},
    {Skill::Impale,          1,  'B', {},       {{'B', 1, 0}}},
    {Skill::Impale,          1,  'E', {},       {{'E', 1, 0.6f}}},
    {Skill::SpearThrow,      0,  'A', {11, 11}, {{'A', 1, 0.1f}}},
    {Skill::SpearThrow,      0,  'C', {11, 10}, {{'A', 1, 0.1f}, {'B', 1, 0.16f}}},
    {Skill::SpearThrow,      10, 'A', {50, 36, 36}, {{'A', 1, 0.1f}, {'B', 1, 0.16f}}},
    {Skill::Fend,            0,  'D', {},       {{'A', 1, 0.1f}, {'B', 1, 0.2f}, {'D', 1, 0}}},
    {Skill::LightningStrike, 3,  'A', {},       {{'A', 1, 0.2f}, {'B', 0.8f, 0.32f}, {'C', 0.8f, 0.42f}}},
    {Skill::AimedArrow,      20, 'A', {kMiss},  {}},
    {Skill::TripleShot,      20, 'E', {},       {{'E', 1, 0.42f}}},
    {Skill::TripleShot,      20, 'D', {0, 0, 0, 24, 0, 0, 0, 25, 0, 0, 0, 25},
                                                {{'A', 0.9f, 0.1f}, {'A', 0.486f, 0.3f}, {'C', 0.9f, 0.15f}, {'D', 0.9f, 0.1f}}},
    {Skill::FocusShot,       1,  'E', {},       {{'E', 0.6f, 0.42f}, {'E', 0.6f, 0.57f}, {'E', 0.6f, 0.72f}, {'E', 0.6f, 0.87f}}},
    {Skill::FireBall,        6,  'E', {},       {{'E', 1, 0.5f}}},
    {Skill::FireBall,        7,  'E', {},       {{'E', 0.75f, 0.5f}, {'E', 0.75f, 0.7f}}},
    {Skill::FireBall,        14, 'E', {},       {{'E', 0.66f, 0.5f}, {'E', 0.66f, 0.7f}, {'E', 0.66f, 0.9f}}},
    {Skill::ChainLightning,  0,  'D', {},       {{'A', 0.857f, 0.3f}, {'B', 0.8145f, 0.36f}, {'D', 1, 0.1f}}},
    {Skill::ChainLightning,  0,  'D', {kMiss},  {{'A', 0.9025f, 0.3f}, {'B', 0.9025f, 0.36f}}},
    {Skill::Meteor,          8,  'A', {},       {{'A', 0.85f, 0.25f}, {'A', 0.7225f, 0.55f}}},
    {Skill::Twister,         4,  'F', {},       {{'F', 1, 0.73f}}},
    {Skill::Twister,         5,  'F', {},       {}},
  };
  // clang-format on
  for (const auto& [skill, level, target, draws, expected] : cases) {
    SCOPED_TRACE(testing::Message() << skill.Name << " " << level << " on " << target);
    SkillArena arena(ModelOf(skill).WeaponType());
    // Each call adds one draw to the queue, since the length of the list is known only at run
    // time.
    for (const double draw : draws) arena.Chance().Script({draw});
    // Three seconds cover the latest blow in the table, the third of FireRush at 2.33.
    ASSERT_TRUE(arena.Use(skill, level, &arena.Post(target), 3));

    const std::vector<Blow> blows = arena.Blows(skill, level);
    EXPECT_EQ(blows.size(), expected.size()) << arena.Struck();
    // A wrong number of blows is reported above without ending the test, so the loop stops at the
    // shorter list instead of reading past its end.
    for (size_t i = 0; i < std::min(blows.size(), expected.size()); ++i) {
      EXPECT_EQ(blows[i].post, expected[i].post);
      // Damage is a whole number, so a share such as 0.333 is met only approximately.
      EXPECT_NEAR(blows[i].share, expected[i].share, 0.01);
      // The window leans to the late side: a blow listed at 0.2 may arrive from 0.18 to 0.28
      // seconds after the cast, but hardly earlier than listed.
      EXPECT_NEAR(blows[i].delay, expected[i].delay + 0.03, 0.05);
    }
  }
}

// Rows come in pairs around the limit where one exists: CuttingSlash at level 10 leaves its debuff
// on a draw of 5 and none on a draw of 6.
TEST(SkillRules, DebuffsFollowTheirOwnChanceTests) {
  struct Case {
    Skill skill;
    // A miss takes a single draw, so the debuff's own draw then comes second. IceArrow with a miss
    // and a 7 still freezes its target, while the other skills tried with a miss leave nothing.
    std::vector<double> draws;  // hit, critical, damage, then the debuff's
    // Empty when the post must end up without any debuff; the two fields after it are then not
    // looked at.
    std::optional<DebuffType> debuff;
    float duration = 0;
    int value = 0;
  };
  // clang-format off
  const Case cases[] = {
    {Skill::CuttingSlash,  {0, 99, 0, 5}, DebuffType::CuttingSlash,   7,    117},
    {Skill::CuttingSlash,  {0, 99, 0, 6}, {}},
    {Skill::CuttingSlash,  {kMiss},       {}},
    {Skill::Impale,        {0, 0, 0, 6},  DebuffType::ShatterDefence, 6,    15},
    {Skill::Impale,        {0, 0, 0, 7},  {}},
    {Skill::Impale,        {kMiss},       {}},
    {Skill::IceArrow,      {kMiss, 7},    DebuffType::IceArrow,       5.1f, 40},
    {Skill::IceArrow,      {0, 0, 0, 8},  {}},
    {Skill::PoisonArrow,   {},            DebuffType::Poison,         10,   55},
    {Skill::PoisonArrow,   {kMiss},       {}},
    {Skill::PlagueJavelin, {},            DebuffType::Poison,         10,   142},
    {Skill::ShockWave,     {},            DebuffType::Stun,           2.3f, 1},
    {Skill::ShockWave,     {kMiss},       {}},
    {Skill::Forcewave,     {},            {}},
  };
  // clang-format on
  for (const auto& [skill, draws, debuff, duration, value] : cases) {
    SCOPED_TRACE(testing::Message() << skill.Name << " after " << draws.size() << " draws");
    SkillArena arena(ModelOf(skill).WeaponType());
    // A reference to the post's live collection, so it shows what the skill adds later.
    const auto& debuffs = arena.Post('A').Debuffs();
    for (const double draw : draws) arena.Chance().Script({draw});
    ASSERT_TRUE(arena.Use(skill, 10, &arena.Post('A'), 0.3));

    // Ends the test if the count is wrong, because the lines below look the debuff up and need it
    // to be there.
    ASSERT_EQ(debuffs.Count(), debuff ? 1 : 0);
    if (!debuff) continue;
    // Poison and CuttingSlash must name the caster as their maker. The other debuffs in the table
    // carry 0 instead.
    const bool hurts = debuff == DebuffType::Poison || debuff == DebuffType::CuttingSlash;
    // The skill has been left to run for 0.3 seconds, yet the full length is expected to within a
    // thousandth: this field holds the whole duration, not the time remaining.
    EXPECT_NEAR(debuffs.At(*debuff).duration, duration, 1e-3);
    EXPECT_EQ(debuffs.At(*debuff).value, value);
    EXPECT_EQ(debuffs.At(*debuff).maker, hurts ? arena.caster.GetNetId() : 0);
  }
}

// D stands behind the caster but within reach, so the caster turns left and strikes D alone. F is
// too far away, so the caster keeps looking right and strikes A, B and C.
TEST(SkillRules, ASweepTurnsOnlyToATargetInRange) {
  for (const auto& [target, struck] : {std::pair{'D', "D"}, {'F', "ABC"}}) {
    SkillArena arena(WeaponType::Axe);
    ASSERT_TRUE(arena.Use(Skill::Cleave, 1, &arena.Post(target)));
    EXPECT_EQ(arena.Struck(), struck);
    EXPECT_EQ(arena.caster.LookDirection(), Vec2(target == 'D' ? -1 : 1, 0));
  }
}

TEST(SkillRules, SmiteGainsItsAreaAtLevelTen) {
  for (const auto& [level, struck] : {std::pair{9, "A"}, {10, "AB"}}) {
    SkillArena arena(WeaponType::Mace);
    // Brings B from 0.7 to 0.5 away from A, close enough for the area around the target. C stays
    // 1.3 away and is not struck at either level.
    arena.Post('B').SetPosition({1.7f, 0});
    ASSERT_TRUE(arena.Use(Skill::Smite, level, &arena.Post('A'), 1));
    EXPECT_EQ(arena.Struck(), struck);
  }
}

// The killing blow on A is not among the recorded ones, so its death is checked by itself. The
// record then shows that both further jumps went to B and C, with none spent on A again.
TEST(SkillRules, AChainDoesNotReturnToAnEnemyItIsAboutToKill) {
  SkillArena arena(WeaponType::Staff, SkillArena::Posts::Movable);
  TestState::Hp(arena.Post('A')) = 1;
  ASSERT_TRUE(arena.Use(Skill::ChainLightning, 0, &arena.Post('A'), 1));
  EXPECT_TRUE(arena.Post('A').IsDead());
  EXPECT_EQ(arena.Struck(), "BC");
}

TEST(SkillRules, TripleShotStillShootsTheOthersWhenItsTargetFalls) {
  SkillArena arena(WeaponType::Bow, SkillArena::Posts::Movable);
  SkillArena::Teach(arena.caster, Skill::TripleShot, 0);
  // Begin and RunPastCast are called separately instead of Use, because the target has to fall
  // after the command is accepted and before the cast ends.
  ASSERT_TRUE(arena.Begin(Skill::TripleShot, &arena.Post('A')));
  // Deals exactly the Hp that is left, and names no attacker, so this damage does not come from
  // the caster.
  arena.Post('A').DealDamage(arena.Post('A').Hp(), DamageType::Normal, nullptr, 0, 0, HitKind::Passive);
  arena.RunPastCast(1);
  EXPECT_EQ(arena.Struck(), "BCD");
}

TEST(SkillRules, ChargeDragsAndVortexGathers) {
  // Uses the skill among movable posts and returns the letters of those that end within 0.5 of the
  // point. The caster must end there too.
  const auto gathered = [](Skill skill, char target, Vec2 point) {
    SkillArena arena(WeaponType::Axe, SkillArena::Posts::Movable);
    // An ASSERT cannot be used here, since it returns without a value and this lambda returns a
    // string.
    EXPECT_TRUE(arena.Use(skill, 1, &arena.Post(target), 1));
    EXPECT_LT(Distance(arena.caster.Position(), point), 0.5f);
    std::string posts;
    for (const char name : std::string("ABCDEF")) {
      if (Distance(arena.Post(name).Position(), point) < 0.5f) posts += name;
    }
    return posts;
  };
  // A and B stand on the line from the caster to E and are carried along. C is beside that line, D
  // behind the caster and F far below, so they stay.
  EXPECT_EQ(gathered(Skill::Charge, 'E', {5, 0}), "ABE");
  // The gathering point is the caster's own place, and even F comes from 7.5 away.
  EXPECT_EQ(gathered(Skill::Vortex, 'A', {0, 0}), "ABCDEF");
}

TEST(SkillRules, WhirlwindSlowsItsCasterWhileItLasts) {
  SkillArena arena(WeaponType::Axe);
  ASSERT_TRUE(arena.Use(Skill::Whirlwind, 0, nullptr, 1.4));
  EXPECT_TRUE(arena.caster.IsMovementSlowedDown());
  EXPECT_EQ(arena.caster.MovementSlowDownValue(), 3);
  // The time counts from the end of the cast, not from the previous call. With 1.4 seconds already
  // gone this runs 0.2 more, which puts the end of the slowdown between 1.4 and 1.6.
  arena.RunPastCast(1.6);
  EXPECT_FALSE(arena.caster.IsMovementSlowedDown());
}

TEST(SkillRules, ThreatIsTheSkillsOwnOrTheDamageOrNone) {
  const auto threatOf = [](Skill skill) {
    SkillArena arena(ModelOf(skill).WeaponType());
    EXPECT_TRUE(arena.Use(skill, 10, &arena.Post('A'), 1));
    const NetId id = arena.caster.GetNetId();
    // The -1 tells a post that has no threat entry from one whose entry is 0, as HoverShot is
    // expected to leave.
    const int32_t threat = arena.Post('A').Threats.Of(id).value_or(-1);
    // Threat that equals the damage is reported in words, so the expectation for AimedArrow does
    // not depend on a number that changes with the damage formula.
    return threat == arena.Post('A').Damages.Of(id) ? "the damage" : std::to_string(threat);
  };
  EXPECT_EQ(threatOf(Skill::HeavySwing), "240");
  EXPECT_EQ(threatOf(Skill::AimedArrow), "the damage");
  EXPECT_EQ(threatOf(Skill::HoverShot), "0");
}

TEST(SkillRules, TauntsReachTheMonstersInRangeAndInSight) {
  for (const Skill skill : {Skill::Taunt, Skill::Warcry}) {
    SkillArena arena(ModelOf(skill).WeaponType());
    // The wall covers x from -0.8 to -0.6, between the caster and D at -1.2. D is near enough but
    // out of sight.
    arena.AddWall({-0.7f, 0}, {0.2f, 2});
    ASSERT_TRUE(arena.Use(skill, 1, nullptr, 0.6));
    std::string taunted;
    for (const char name : std::string("ABCDEF")) {
      // At level 50 this asks for a threat of 10000. A post without an entry gives an empty
      // optional, which compares as less than any number and so is not counted.
      if (arena.Post(name).Threats.Of(arena.caster.GetNetId()) >= 200 * arena.caster.Level()) taunted += name;
    }
    EXPECT_EQ(taunted, "ABC") << skill.Name;
  }
}

TEST(SkillRules, BlinkNeverEndsInOrBehindAWall) {
  struct Case {
    // Each wall is given by its corner, width and height, so {4, -2, 1, 4} covers x from 4 to 5
    // and y from -2 to 2.
    std::vector<Rect> walls;
    // The x at which the caster ends. Only x matters because the caster looks right, and 0 means
    // that it did not move.
    float landing;
  };
  // In the last case the first wall limits the jump to 3, as in the first case, but the long wall
  // beside the path catches the body there as well, so the caster stays where it was.
  const Case cases[] = {
      {{{4, -2, 1, 4}}, 3},
      {{{4, -2, 1, 4}, {5, -2, 1, 4}}, 3},
      {{{4.5f, 0.1f, 3, 1}}, 4},  // only the body is in the way
      {{{0.5f, 0.1f, 8, 1}}, 0},  // all along
      {{{4, -2, 1, 4}, {0.5f, 0.1f, 3, 1}}, 0},
  };
  for (const auto& [walls, landing] : cases) {
    SkillArena arena(WeaponType::Staff);
    // AddWall expects the centre and the size, so the corner form is converted.
    for (const Rect& wall : walls) arena.AddWall(wall.Centre(), {wall.width, wall.height});
    ASSERT_TRUE(arena.Use(Skill::Blink, 10, nullptr));
    EXPECT_NEAR(arena.caster.Position().x, landing, 0.05);
  }
}

TEST(SkillRules, PartySkillsReachOnlyMembersWhoAreNear) {
  SkillArena arena(WeaponType::Mace);
  std::vector<Player*> others;
  // The members stand 9, 2, 3 and 4 away. The marks compared below follow this order, not the
  // order of distance.
  for (const float y : {9, 2, 3, 4}) others.push_back(&arena.Join("At" + std::to_string(int(y)), {0, y}).OnServer());
  // Has to come before FormParty: without a party the skill is refused even on the caster.
  EXPECT_FALSE(arena.Use(Skill::PartyHealing, 1, &arena.caster));
  arena.FormParty(others);
  for (Player* member : others) {
    TestState::Hp(*member) = 1;
    // Stops regeneration for these members, so that Hp above 1 can only come from the heal.
    member->ServerRegenTicked.DisconnectAll();
  }
  const auto each = [&](auto has) {
    std::string marks;
    for (const Player* member : others) marks += has(*member) ? 'x' : '-';
    return marks;
  };

  ASSERT_TRUE(arena.Use(Skill::PartyHealing, 1, &arena.caster, 1));
  // The heal reaches the members at 2 and 3 but not the one at 4. Wrath below reaches that one
  // too, and neither reaches 9.
  EXPECT_EQ(each([](const Player& member) { return member.Hp() > 1; }), "-xx-");

  // The arena gave the caster a mace, so the weapon is changed before Wrath is used.
  arena.caster.ServerWear(CharacterEquipmentType::Ids::Weapon, TestItem("Spear"));
  ASSERT_TRUE(arena.Use(Skill::Wrath, 1, nullptr));
  EXPECT_EQ(each([](const Player& member) { return member.Buffs().Contains(BuffType::Wrath); }), "-xxx");
}

TEST(SkillRules, AidsRefuseTargetsTheyCannotHelp) {
  SkillArena arena(WeaponType::Mace, SkillArena::Posts::Movable);
  Player& well = arena.Join("Well", {0, 2}).OnServer();
  Player& dead = arena.Join("Dead", {0, 3}).OnServer();
  // One dead player and one dead monster: the first cannot be healed or cured, the second cannot
  // be revived although it is dead. The vector names its type because the two pointers differ.
  for (GameEntity* entity : std::vector<GameEntity*>{&dead, &arena.Post('B')}) {
    entity->DealDamage(entity->Hp(), DamageType::Normal, nullptr, 0, 0, HitKind::Passive);
  }
  const std::pair<Skill, const GameEntity*> refused[] = {
      {Skill::Heal, &dead},           {Skill::Cure, &dead},
      {Skill::Revive, &well},         {Skill::Revive, &arena.Post('B')},
      {Skill::Devotion, &well},       {Skill::Devotion, &arena.Post('A')},
      {Skill::HallowedGround, &well}, {Skill::HallowedGround, nullptr}};
  // Use teaches the skill first, so the refusal is not for want of having learned it.
  for (const auto& [skill, target] : refused) EXPECT_FALSE(arena.Use(skill, 1, target)) << skill.Name;
}

TEST(SkillRules, CureDrawsForEachDebuff) {
  SkillArena arena(WeaponType::Mace);
  for (const DebuffType type : {DebuffType::IceArrow, DebuffType::ShatterDefence}) {
    // Lasting 100 seconds, the debuffs cannot run out by themselves before they are counted.
    arena.caster.AddDebuff({.debuffType = type, .duration = 100}, 0);
  }
  // One draw for each debuff, in turn. At level 10 a draw of 60 fails and 59 succeeds, so IceArrow
  // stays and ShatterDefence is removed.
  arena.Chance().Script({60, 59});
  ASSERT_TRUE(arena.Use(Skill::Cure, 10, &arena.caster));
  EXPECT_EQ(arena.caster.Debuffs().Keys(), std::vector{DebuffType::IceArrow});
}

TEST(SkillRules, DevotionOfAFallenCasterTakesNoManaAway) {
  SkillArena arena(WeaponType::Mace);
  Player& ally = arena.Join("Ally", {0, 2}).OnServer();
  TestState::Mana(ally) = 10;
  SkillArena::Teach(arena.caster, Skill::Devotion, 1);
  // The cast is started but not finished, so that the caster can fall in the middle of it.
  ASSERT_TRUE(arena.Begin(Skill::Devotion, &ally));
  arena.caster.DealDamage(10000, DamageType::Normal, nullptr, 0, 0, HitKind::Passive);
  arena.RunPastCast(1);
  // The skill gives mana in proportion to Hp, and the caster has none left. The ally must keep at
  // least its 10; more is allowed, since regeneration goes on.
  EXPECT_GE(ally.Mana(), 10);
}

}  // namespace
}  // namespace morvane
