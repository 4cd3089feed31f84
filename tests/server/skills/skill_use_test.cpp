// From a command to the end of its cast, and the projectiles that fly on after it.
#include <functional>

#include <gtest/gtest.h>

#include "platform/core/object_pooler.h"
#include "server/player/player_travel.h"
#include "server/skills/skill_arena.h"
#include "shared/items/item_constants.h"
#include "shared/skills/projectiles.h"
#include "support/test_state.h"

namespace morvane {
namespace {

// The refusal has to show in three ways: Begin returns false, the mana stays what it was before
// the attempt, and no post is struck during the second that follows. Every row gets an arena of
// its own, so one obstacle cannot hide behind another.
TEST(SkillUse, ARefusalChangesNothing) {
  const std::pair<const char*, std::function<void(SkillArena&)>> obstacles[] = {
      {"not learned", [](SkillArena& a) { TestState::Skills(a.caster).Clear(); }},
      {"cooling down",
       [](SkillArena& a) {
         TestState::Skills(a.caster).Set(Skill::Ids::Slash, {1, Skill::Ids::Slash, 1, 0, 99});
       }},
      {"short of mana", [](SkillArena& a) { TestState::Mana(a.caster) = 3; }},
      {"casting", [](SkillArena& a) { a.caster.ServerSetCasting("Other", 5); }},
      {"stunned", [](SkillArena& a) { a.caster.AddDebuff({.debuffType = DebuffType::Stun, .duration = 99}, 0); }},
      {"dead", [](SkillArena& a) { TestState::Hp(a.caster) = 0; }},
      {"too far",
       [](SkillArena& a) {
         a.Post('A').SetPosition({1.45f, 0});
       }},
      {"behind a wall",
       [](SkillArena& a) {
         a.AddWall({0.7f, 0}, {0.2f, 2});
       }},
      {"other weapon", [](SkillArena& a) { a.caster.ServerWear(0, TestItem("Spear")); }},
      {"too weak for the weapon", [](SkillArena& a) { TestState::Attribute(a.caster, Stat::Strength) = 1; }},
  };
  for (const auto& [name, prepare] : obstacles) {
    SkillArena arena(WeaponType::Sword);
    // With regeneration running, the row that starts with 3 mana could gain some during the run,
    // and the comparison with the earlier value would fail for a reason that has nothing to do
    // with the skill.
    arena.caster.ServerRegenTicked.DisconnectAll();
    SkillArena::Teach(arena.caster, Skill::Slash, 1);
    // Has to come after Teach: two rows clear or overwrite the very skill entry that Teach puts
    // there.
    prepare(arena);
    // Read after the obstacle is in place, since one of them changes the mana itself.
    const int32_t mana = arena.caster.Mana();
    EXPECT_FALSE(arena.Begin(Skill::Slash, &arena.Post('A'))) << name;
    arena.server.Run(1);
    EXPECT_EQ(arena.caster.Mana(), mana) << name;
    EXPECT_EQ(arena.Struck(), "") << name;
  }
}

// Sends skills through commands that do not fit them, plus a skill id and a target id that should
// lead nowhere. None may start a cast, whichever command carries it.
TEST(SkillUse, NoCommandIsAWayAroundTheRules) {
  SkillArena arena(WeaponType::Sword);
  const NetId bystander = arena.Join("Bystander", {0, 1}).OnServer().GetNetId();
  // All three are learned, so no refusal of them can be explained by a missing skill.
  for (const Skill skill : {Skill::Slash, Skill::Inferno, Skill::DualWieldPower})
    SkillArena::Teach(arena.caster, skill, 1);
  Player& local = arena.client.Local();
  const LogCapture log;

  local.CmdUseSkillOnTarget(Skill::Ids::Slash, bystander);
  local.CmdUseSkillOnPlayer(Skill::Ids::Slash, bystander);
  local.CmdUseSkillOnPlayer(Skill::Ids::DualWieldPower, bystander);
  local.CmdUserNonTargetSkill(Skill::Ids::Inferno);
  local.CmdUserNonTargetSkill(Skill::Ids::Slash);
  local.CmdUserNonTargetSkill(82);
  local.CmdUseSkillOnPlayer(7, 9999);
  arena.server.Settle();

  EXPECT_EQ(arena.caster.CastingSkillName(), "");
  // The whole log is compared, not just searched: of the seven commands the last one leaves a
  // line, and the other six are turned down silently.
  EXPECT_EQ(log.lines,
            std::vector<std::string>{"CmdUseSkillOnPlayer player is null for skillDataType: [7], targetId: [9999]"});
}

// The log's share is ten lines. Of 2500 refusals 10 are written at once and 2490 are counted; the
// count appears later as a single summary line, which makes 11 lines in all.
TEST(SkillUse, AFloodOfRefusedCommandsGetsOnlyItsShareOfTheLog) {
  SkillArena arena(WeaponType::Sword);
  const LogCapture log;
  for (int command = 0; command < 2500; ++command) arena.client.Local().CmdUseSkillOnPlayer(7, 0);
  arena.server.Run(3);
  EXPECT_EQ(log.Count("CmdUseSkillOnPlayer player is null"), 10);
  // The summary is not there after the first three seconds' check; it needs this longer run to be
  // written.
  arena.server.Run(60);
  EXPECT_EQ(log.Count("Left out 2490 more entries like \"CmdUseSkillOnPlayer player is null"), 1);
  EXPECT_EQ(log.lines.size(), 11u);
}

// The mana is lowered between the start of the cast and its end, so the moment of payment can be
// told apart from the moment of the check.
TEST(SkillUse, ManaIsTakenWhenTheCastEndsAndNeverBelowZero) {
  SkillArena arena(WeaponType::Staff);
  std::vector<std::string> popups;
  arena.client.Local().RpcShowInstaPopupMessage.Serve(
      arena.client.Owner(), [&](const std::string& text, FloatingValueType) { popups.push_back(text); });
  arena.caster.ServerRegenTicked.DisconnectAll();
  SkillArena::Teach(arena.caster, Skill::Inferno, 0);

  ASSERT_TRUE(arena.Begin(Skill::Inferno, nullptr));
  // Still full although the cast has begun: starting costs nothing yet.
  EXPECT_EQ(arena.caster.Mana(), arena.caster.MaxMana());
  // The next attack is allowed one attack cooldown after the cast ends, so the wait is counted
  // from the end of the cast and not from its start.
  EXPECT_NEAR(arena.caster.NextAttack() - arena.caster.CastingSkillEnd(), arena.caster.CountAttackCooldown(), 1e-3);
  // The start was accepted with full mana. What is left now does not cover the cost, so the
  // payment stops at 0, and the skill still strikes its targets.
  TestState::Mana(arena.caster) = 5;
  arena.RunPastCast(1);

  EXPECT_EQ(arena.caster.Mana(), 0);
  EXPECT_EQ(arena.Struck(), "ABCD");
  EXPECT_EQ(popups, std::vector<std::string>{"Inferno"});
}

// The target is destroyed after the cast was accepted. When the cast ends there is nobody to hit,
// so the mana stays full, yet the skill's next use already lies in the future.
TEST(SkillUse, ATargetThatVanishesCostsTheCooldownButNoMana) {
  SkillArena arena(WeaponType::Sword);
  SkillArena::Teach(arena.caster, Skill::Slash, 1);
  ASSERT_TRUE(arena.Begin(Skill::Slash, &arena.Post('A')));
  arena.Post('A').Destroy();
  arena.RunPastCast(0.1);
  EXPECT_EQ(arena.caster.Mana(), arena.caster.MaxMana());
  EXPECT_GT(arena.caster.Skills().At(Skill::Ids::Slash).nextUse, arena.caster.NetworkTime());
}

// A dash moves its caster when the cast ends. If the warp did not cancel that, the caster would be
// pulled from (60, 0) back towards post E.
TEST(SkillUse, AWarpDuringTheCastLeavesNoDashAcrossTheWorld) {
  for (const Skill dash : {Skill::FireRush, Skill::Charge, Skill::Impale}) {
    SkillArena arena(ModelOf(dash).WeaponType());
    SkillArena::Teach(arena.caster, dash, 1);
    ModelOf(dash).Use(arena.caster, &arena.Post('E'));
    // Makes sure that the warp below falls inside the cast; without it the test could pass with no
    // dash pending.
    ASSERT_TRUE(arena.caster.Casting());
    arena.caster.Get<PlayerTravel>().ServerWarp({60, 0}, CharacterMapRegion::ValleyOfZaver);
    arena.RunPastCast(1);
    EXPECT_EQ(arena.caster.Position(), Vec2(60, 0)) << dash.Name;
  }
}

TEST(SkillUse, ACrossbowIsABow) {
  SkillArena arena(WeaponType::Bow);
  arena.caster.ServerWear(CharacterEquipmentType::Ids::Weapon, TestItem(ItemConstants::Name::Crossbow));
  ASSERT_TRUE(arena.Use(Skill::AimedArrow, 1, &arena.Post('E'), 1));
  EXPECT_EQ(arena.Struck(), "E");
}

// Two skills are used and one point of pet life goes: Taunt costs nothing, SpinningSlash costs 1.
// Both uses are asserted, so a refused skill cannot pass for a free one.
TEST(SkillUse, OnlyDamageSkillsWearOutAFightingPet) {
  SkillArena arena(WeaponType::Sword);
  arena.caster.ServerWear(CharacterEquipmentType::Ids::Pet, TestItem(ItemConstants::Name::Strengthening));
  const int life = arena.caster.Pet().petLife;
  ASSERT_TRUE(arena.Use(Skill::Taunt, 1, nullptr));
  ASSERT_TRUE(arena.Use(Skill::SpinningSlash, 1, nullptr));
  EXPECT_EQ(arena.caster.Pet().petLife, life - 1);
}

// Compares the damage booked on the post with that of one hit, as a whole-number quotient: 1 at
// level 0 and 2 at level 20. A post with nothing booked would give 0 and match neither.
TEST(SkillUse, TheDoubleDamagePassiveDoublesASkillsHit) {
  std::vector<int32_t> dealt;
  for (const int level : {0, 20}) {
    SkillArena arena(ModelOf(Skill::IncreaseDoubleDamageRate).WeaponType());
    SkillArena::Teach(arena.caster, Skill::IncreaseDoubleDamageRate, level);
    Monster& post = arena.Post('A');
    const int32_t hit =
        ModelOf(Skill::SpinningSlash).As<DamageSkillModel>()->DamageTarget(arena.caster, post, 1, 0, 1).damage;
    arena.server.Run(0.5);
    EXPECT_GT(hit, 0);
    dealt.push_back(post.Damages.Of(arena.caster.GetNetId()).value_or(0) / hit);
  }
  EXPECT_EQ(dealt, (std::vector<int32_t>{1, 2}));
}

// The same command is tried on a player and on a monster, with a skill for each. A trading caster
// must ignore it and stay in the trade.
TEST(SkillUse, AChaseEndsInTheSkillAtItsRange) {
  SkillArena arena(WeaponType::Mace);
  Player& ally = arena.Join("Ally", {0, 7.5f}).OnServer();
  SkillArena::Teach(arena.caster, Skill::Protect, 1);
  SkillArena::Teach(arena.caster, Skill::Smite, 1);

  arena.caster.ServerSetStatus(Status::TRADING);
  arena.client.Local().CmdChaseTargetWithSkill(ally.GetNetId(), Skill::Ids::Protect);
  arena.server.Settle();
  EXPECT_TRUE(arena.caster.IsTrading());

  arena.caster.ServerSetStatus(Status::IDLE);
  arena.client.Local().CmdChaseTargetWithSkill(ally.GetNetId(), Skill::Ids::Protect);
  arena.server.Run(2);
  EXPECT_TRUE(ally.Buffs().Contains(BuffType::Protect));
  // The ally stands at (0, 7.5). The chase stops with about 6 between them, so walking right up to
  // the ally would fail here just as casting from the starting point would.
  EXPECT_NEAR(Distance(arena.caster.Position(), ally.Position()), 6, 0.1);

  arena.client.Local().CmdChaseTargetWithSkill(arena.Post('E').GetNetId(), Skill::Ids::Smite);
  arena.server.Run(2);
  EXPECT_EQ(arena.Struck(), "E");
}

// The stored character is written directly before the join, with 30 seconds left on two skills.
// Meteor's becomes a time about 30 seconds ahead of the server's clock, while ManaShield's is
// dropped to 0.
TEST(SkillUse, CooldownsSurviveALogoutExceptThoseThatAreDropped) {
  TestServer server;
  const auto edit = [](Character& character) {
    character.Skills = {{Skill::Meteor, 3, 30.0f}, {Skill::ManaShield, 1, 30.0f}, {Skill::ManaReduction, 2, {}}};
  };
  const Player& player = server.Join({.weapon = WeaponType::Staff, .edit = edit}).OnServer();
  EXPECT_NEAR(player.Skills().At(Skill::Ids::Meteor).nextUse - player.NetworkTime(), 30, 0.5);
  // The stored entry holds no weapon type, so this value has to be filled in at entry, as does the
  // passive bonus checked below.
  EXPECT_EQ(player.Skills().At(Skill::Ids::Meteor).weaponType, WeaponType::Ids::Staff);
  EXPECT_EQ(player.Skills().At(Skill::Ids::ManaShield).nextUse, 0);
  EXPECT_EQ(player.PassiveValue(Skill::ManaReduction), 9.26f);
}

TEST(Projectiles, ANetworkedOneFliesOnTheClientUntilTheServerEndsIt) {
  SkillArena arena(WeaponType::Staff);
  ASSERT_TRUE(arena.Use(Skill::PowerBeam, 1, &arena.Post('C'), 0.3));
  const auto* seen = arena.client.GetWorld().Find<NetworkProjectile>();
  ASSERT_NE(seen, nullptr);
  EXPECT_NEAR(seen->Rotation(), 47.3, 1);
  // At a speed of 12 the beam is 12 * 0.3 = 3.6 from the origin after 0.3 seconds, give or take
  // 0.5.
  EXPECT_NEAR(Length(seen->Position()), 12 * 0.3, 0.5);

  arena.RunPastCast(0.7);
  EXPECT_EQ(arena.client.GetWorld().Find<NetworkProjectile>(), nullptr);
}

// An unhindered piercing shot strikes A, B and E; every other row changes one thing and shows
// which of the three remain.
TEST(Projectiles, WhatTheyHitOnTheirWay) {
  struct Case {
    const char* name;
    bool isPierce;
    std::function<void(SkillArena&, Player& shooter)> meanwhile;
    std::string hurt;
  };
  const Case cases[] = {
      {"piercing", true, [](auto&, auto&) {}, "ABE"},
      {"not piercing", false, [](auto&, auto&) {}, "A"},
      {"another scene", true, [](SkillArena& arena, auto&) { arena.Post('B').MoveToScene("Elsewhere"); }, "AE"},
      {"a wall", true,
       [](SkillArena& arena, auto&) {
         arena.AddWall({3, 0}, {0.2f, 2});
       },
       "AB"},
      {"caster gone", true, [](auto&, Player& shooter) { shooter.Destroy(); }, ""},
  };
  // Both kinds of projectile run through the same table, so they must agree on every row.
  for (const bool isNetworked : {true, false}) {
    for (const auto& [name, isPierce, meanwhile, expected] : cases) {
      SkillArena arena(WeaponType::Sword);
      Player& shooter = arena.Join("Shooter", {0, 0}).OnServer();
      const auto& skill = *ModelOf(Skill::Penetration).As<DamageSkillModel>();
      if (isNetworked) {
        SpawnNetworkProjectile(shooter, skill, {"PowerBeamProjectile", {6, 0}, 10, isPierce});
      } else {
        ServerSpawnServerProjectile(shooter, skill, {"PenetrateServerProjectile", {6, 0}, 10, isPierce});
      }
      // One that does not pierce would end at the first player it touches.
      for (Player* player : {&shooter, &arena.caster}) player->ServerBlink({0, 1});
      // Runs after the spawn, so the moved post, the new wall or the missing shooter meets a
      // projectile that already exists.
      meanwhile(arena, shooter);
      arena.server.Run(1);

      std::string hurt;
      for (const char post : std::string("ABCDEF")) {
        if (arena.Post(post).LastTimeHitted() > 0) hurt += post;
      }
      EXPECT_EQ(hurt, expected) << name << (isNetworked ? ", networked" : ", pooled");
    }
  }
}

// Two casters stand almost on one spot and use the same skill. Three casts are made, yet Struck
// shows two hits a post, those of the arena's caster; the other's hit is looked up in A's damage
// record.
TEST(Projectiles, EachCastCountsItsOwnHitsAndThePoolIsReused) {
  SkillArena arena(WeaponType::Mace);
  Player& other = arena.Join("Other", {0, 0.05f}, WeaponType::Mace).OnServer();
  const size_t pooled = ObjectPooler::Singleton()->pooledObjects.size();
  SkillArena::Teach(other, Skill::SanctifiedScream, 1);

  ModelOf(Skill::SanctifiedScream).Use(other, nullptr);
  ASSERT_TRUE(arena.Use(Skill::SanctifiedScream, 1, nullptr, 1));
  ASSERT_TRUE(arena.Use(Skill::SanctifiedScream, 1, nullptr, 1));

  EXPECT_EQ(arena.Struck(), "AABBEE");
  EXPECT_TRUE(arena.Post('A').Damages.Of(other.GetNetId()));
  // The size was taken before the first cast, so a cast that left additional objects in the pool
  // would show here.
  EXPECT_EQ(ObjectPooler::Singleton()->pooledObjects.size(), pooled);
}

}  // namespace
}  // namespace morvane
