// Every active skill at level 10, cast through its command by a player with strength 600, agility 300, vitality 200,
// intelligence 900 and wisdom 450.
#include <functional>

#include <gtest/gtest.h>

#include "server/skills/skill_arena.h"
#include "support/test_state.h"

namespace morvane {
namespace {

// Used for the cast itself and for the damage figures in Strikes, so the numbers in the table hold
// for this level only.
constexpr int kLevel = 10;

// A second player stands at (0, 3) in the caster's party, hurt, poisoned and out of mana.
enum class On { Nothing, PostA, Self, Friend, DeadFriend };

// What a check gets to see once the cast has been accepted. It holds references, so a check can
// let the arena run on and then look at the same players.
struct Outcome {
  SkillArena& arena;
  Player& ally;
};
using Check = std::function<void(Outcome)>;

// Builds a check for skills that do damage. The values are captured by copy, because the check is
// stored in the table and runs long after this function has returned. `posts` must equal the
// arena's record exactly, so a repeated letter counts: "AA" does not pass for "A".
Check Strikes(std::string posts, int damage, int percent, float bonus) {
  return [=](Outcome outcome) {
    const Player& caster = outcome.arena.caster;
    // Takes the first skill the caster has as the one that was cast, so the caster must not have
    // another one in front of it.
    const auto& skill = *SkillsData::Instance().Find<DamageSkillModel>(caster.Skills().begin()->first);
    // Hits may land after the cast is over, so the game runs on before the record is read.
    outcome.arena.RunPastCast(4);
    EXPECT_EQ(outcome.arena.Struck(), posts);
    // The test sets the ally's last hit to the time before the cast. A later value would mean that
    // the skill struck a member of the caster's own party.
    EXPECT_LE(outcome.ally.LastTimeHitted(), caster.CastingSkillStart());
    // These three are asked of the skill's model rather than measured on the posts. The bonus
    // depends on the caster's stats and is written with two decimals in the table, hence the
    // tolerance.
    EXPECT_EQ(skill.Damage(kLevel), damage);
    EXPECT_EQ(skill.DamageProc(kLevel), percent);
    EXPECT_NEAR(skill.GetBonusDamage(caster), bonus, 0.01);
  };
}

// Bits, so that one value can name either player or both: 1 | 2 = 3.
enum Holders { kCaster = 1, kAlly = 2, kBoth = 3 };

// Builds a check for skills that give a buff. It looks at both players right after the cast is
// accepted, without letting more time pass.
Check Buffs(Holders holders, BuffType type, int value, double seconds, int subvalue = 0) {
  return [=](Outcome outcome) {
    for (const auto& [bit, player] : {std::pair{kCaster, &outcome.arena.caster}, {kAlly, &outcome.ally}}) {
      const BuffModel* buff = player->Buffs().Find(type);
      // Checks both ways: who should have the buff has it, and who should not has none. With kAlly
      // the caster gives 2 & 1 = 0, so a buff on the caster fails. A mismatch ends the check here,
      // before a missing buff could be read.
      ASSERT_EQ(buff != nullptr, (holders & bit) != 0) << player->Nickname();
      if (!buff) continue;
      EXPECT_EQ(std::tuple(buff->value, buff->duration, buff->subvalue), std::tuple(value, seconds, subvalue));
    }
  };
}

// The expected health includes what the ally started with. A living ally starts at 1, hence 1 + 94
// in the table, while a dead one starts at 0 and Revive's 367 stands alone.
Check Heals(int hp) {
  return [=](Outcome outcome) {
    outcome.arena.RunPastCast(1.5);
    EXPECT_EQ(outcome.ally.Hp(), hp);
    EXPECT_FALSE(outcome.ally.IsDead());
  };
}

// Devotion is paid in health instead of mana. With 1000 maximum health the caster is left with 640
// and the ally gains 350 mana. The tolerance of 0.5 allows for rounding to whole points.
void Devoted(Outcome outcome) {
  const int32_t hp = outcome.arena.caster.MaxHp();
  EXPECT_NEAR(outcome.arena.caster.Hp(), hp * 0.64, 0.5);
  // Regeneration is cut and mana set back to zero before the game runs on, so that whatever the
  // ally has afterwards comes from the skill.
  outcome.ally.ServerRegenTicked.DisconnectAll();
  TestState::Mana(outcome.ally) = 0;
  outcome.arena.RunPastCast(0.6);
  EXPECT_NEAR(outcome.ally.Mana(), hp * 0.35, 0.5);
}

// The test poisons the ally for far longer than any check runs, so an empty list means that the
// skill removed the poison.
void Cured(Outcome outcome) { EXPECT_TRUE(outcome.ally.Debuffs().empty()); }
void Blinked(Outcome outcome) { EXPECT_EQ(outcome.arena.caster.Position(), Vec2(6, 0)); }

// One row of the table. The test unpacks it by position, so the order of the fields must match the
// names there.
struct Case {
  Skill skill;
  On on;
  // The exact amount spent, not a share of the caster's mana.
  int mana;
  // Multiples of the caster's attack interval. If that were 0.8, Slash with 0.25 and 1.5 would
  // take 0.2 to cast and be ready again 1.2 after the cast ends.
  float cooldown, castingTime;  // in attack intervals
  Check check;
};

// clang-format off
const Case kCases[] = {
  {Skill::MightySlash,      On::Nothing,    11,  3,    0.25f, Strikes("A",             0,  108, 25.71f)},
  {Skill::Slash,            On::PostA,      9,   1.5f, 0.25f, Strikes("A",             7,  124, 45)},
  {Skill::CuttingSlash,     On::PostA,      8,   2.5f, 0.25f, Strikes("A",             15, 100, 25.71f)},
  {Skill::SpinningSlash,    On::Nothing,    8,   3,    0.4f,  Strikes("ABCD",          7,  100, 30)},
  {Skill::AegisOfMenhir,    On::PostA,      15,  4,    0.4f,  Strikes("AABB",          8,  98,  25.71f)},
  {Skill::FireBlow,         On::PostA,      30,  5,    0.4f,  Strikes("AB",            55, 91,  12)},
  {Skill::FireRush,         On::PostA,      16,  8,    0.4f,  Strikes("AAA",           0,  85,  22.5f)},
  {Skill::DoubleSlash,      On::PostA,      16,  4,    0.25f, Strikes("AA",            35, 73,  8)},
  {Skill::Taunt,            On::PostA,      30,  19,   0.4f,  Buffs(kCaster, BuffType::Taunt, 56, 6)},
  {Skill::RiseMorale,       On::Nothing,    32,  25,   0.4f,  Buffs(kBoth, BuffType::RiseMorale, 14, 950)},

  {Skill::Cleave,           On::Nothing,    9,   2.8f, 0.25f, Strikes("ABC",           0,  112, 17.14f)},
  {Skill::HeavySwing,       On::PostA,      11,  3,    0.25f, Strikes("A",             7,  112, 20)},
  {Skill::Forcewave,        On::PostA,      19,  3.5f, 0.4f,  Strikes("ABE",           15, 100, 6)},
  {Skill::Warcry,           On::Nothing,    27,  30,   0.4f,  Strikes("ABCDE",         30, 50,  12)},
  {Skill::AxeThrow,         On::PostA,      8,   4,    0.4f,  Strikes("ABC",           15, 112, 12)},
  {Skill::Charge,           On::PostA,      23,  5,    0.4f,  Strikes("A",             0,  106, 12)},
  {Skill::Whirlwind,        On::Nothing,    34,  11,   0.4f,  Strikes("AAAABBBBCCCCDDDD", 30, 70,  4)},
  {Skill::Vortex,           On::Nothing,    35,  20,   0.4f,  Strikes("ABCDEF",        50, 50,  12)},
  {Skill::Berserker,        On::Self,       80,  15,   0.25f, Buffs(kCaster, BuffType::Berserker, 15, 30, 77)},
  {Skill::Bloodseeker,      On::Self,       60,  15,   0.25f, Buffs(kCaster, BuffType::Bloodseeker, 14, 13)},

  {Skill::Jab,              On::PostA,      9,   3,    0.25f, Strikes("AAA",           0,  120, 30)},
  {Skill::Impale,           On::PostA,      12,  3,    0.05f, Strikes("A",             50, 70,  30)},
  {Skill::SpearThrow,       On::PostA,      30,  3.5f, 0.4f,  Strikes("ABE",           40, 70,  18)},
  {Skill::Fend,             On::PostA,      40,  4,    0.5f,  Strikes("ABCD",          60, 76,  9)},
  {Skill::LightningStrike,  On::PostA,      50,  3.5f, 0.4f,  Strikes("ABCD",          35, 70,  96)},
  {Skill::PlagueJavelin,    On::PostA,      6,   5,    0.4f,  Strikes("ABC",           20, 86,  108)},
  {Skill::DeadlySwing,      On::Nothing,    22,  3.5f, 0.4f,  Strikes("ABCD",          50, 76,  6)},
  {Skill::Thrust,           On::PostA,      40,  4,    0.4f,  Strikes("AAABBB",        35, 76,  12)},
  {Skill::Wrath,            On::PostA,      58,  30,   0.4f,  Buffs(kBoth, BuffType::Wrath, 26, 57)},
  {Skill::CriticalStrike,   On::Self,       200, 30,   0.25f, Buffs(kCaster, BuffType::CriticalStrike, 39, 30)},

  {Skill::Smite,            On::PostA,      10,  1.5f, 0.25f, Strikes("A",             5,  106, 20.63f)},
  {Skill::HolyBurst,        On::PostA,      38,  2,    0.4f,  Strikes("ABC",           50, 106, 8)},
  {Skill::ShockWave,        On::Nothing,    45,  9,    0.4f,  Strikes("ABCDE",         75, 70,  5.5f)},
  {Skill::SanctifiedScream, On::Nothing,    30,  3,    0.4f,  Strikes("ABE",           65, 79,  5.5f)},
  {Skill::PowerUp,          On::Friend,     92,  1,    0.4f,  Buffs(kAlly, BuffType::PowerUp, 73, 70)},
  {Skill::Protect,          On::Friend,     72,  1,    0.4f,  Buffs(kAlly, BuffType::Protect, 66, 70)},
  {Skill::HallowedGround,   On::Self,       70,  55,   0.25f, Buffs(kCaster, BuffType::HallowedGround, 1, 20)},
  {Skill::Heal,             On::Friend,     28,  1,    0.4f,  Heals(1 + 94)},
  {Skill::PartyHealing,     On::Self,       64,  5,    0.4f,  Heals(1 + 36)},
  {Skill::Revive,           On::DeadFriend, 150, 110,  0.4f,  Heals(367)},
  {Skill::Devotion,         On::Friend,     0,   15,   0.4f,  Devoted},
  {Skill::Cure,             On::Friend,     72,  10,   0.4f,  Cured},

  {Skill::IceArrow,         On::PostA,      10,  4,    0.4f,  Strikes("A",             56, 11,  137)},
  {Skill::Penetration,      On::PostA,      7,   3,    0.4f,  Strikes("ABE",           39, 22,  1.5f)},
  {Skill::AimedArrow,       On::PostA,      5,   1.5f, 0.25f, Strikes("A",             24, 70,  6)},
  {Skill::TripleShot,       On::PostA,      5,   2,    0.4f,  Strikes("AAAABBCD",      4,  45,  3)},
  {Skill::PoisonArrow,      On::PostA,      22,  3.5f, 0.4f,  Strikes("A",             4,  48,  3)},
  {Skill::HoverShot,        On::PostA,      30,  10,   0.4f,  Strikes("A",             54, 60,  3)},
  {Skill::FocusShot,        On::PostA,      12,  6,    0.4f,  Strikes("AAAABBBBCCCC",  59, 22,  2)},
  {Skill::ExplodingArrow,   On::PostA,      6,   2.5f, 0.4f,  Strikes("AB",            24, 25,  93)},
  {Skill::Evasion,          On::Self,       118, 20,   0.25f, Buffs(kCaster, BuffType::Evasion, 100, 30)},
  {Skill::Overkill,         On::Self,       80,  30,   0.25f, Buffs(kCaster, BuffType::Overkill, 20, 30)},

  {Skill::FireBall,         On::PostA,      8,   1.4f, 0.35f, Strikes("AA",            11, 73,  30)},
  {Skill::PowerBeam,        On::PostA,      14,  2,    0.4f,  Strikes("ABE",           14, 71,  30)},
  {Skill::ChainLightning,   On::PostA,      26,  3.5f, 0.4f,  Strikes("AAAABBB",       16, 60,  22.5f)},
  {Skill::EvilEnergy,       On::Nothing,    85,  1.6f, 0.3f,  Strikes("ABCDE",         33, 7,   6)},
  {Skill::Inferno,          On::Nothing,    160, 3,    0.8f,  Strikes("ABCD",          78, 22,  4.5f)},
  {Skill::JudgementBolt,    On::Nothing,    200, 5,    1,     Strikes("AABBCC",        96, 7,   10)},
  {Skill::Meteor,           On::PostA,      21,  3,    0.6f,  Strikes("AA",            18, 67,  20)},
  {Skill::Twister,          On::Nothing,    60,  3,    0.4f,  Strikes("AABBE",         27, 30,  10)},
  {Skill::InnerMagic,       On::Self,       200, 60,   0.25f, Buffs(kCaster, BuffType::InnerMagic, 15, 900)},
  {Skill::ManaShield,       On::Self,       70,  40,   0.25f, Buffs(kCaster, BuffType::ManaShield, 36, 60)},
  {Skill::Blink,            On::Nothing,    60,  2,    0.4f,  Blinked},
};
// clang-format on

void PrintTo(const Case& one, std::ostream* out) { *out << one.skill.Name; }

// Has no members, because the arena needs the weapon of the skill under test and is therefore
// built in the test body.
class ActiveSkill : public testing::TestWithParam<Case> {};

// Sets up the ally so that any kind of skill has something to work on, casts once, compares cost
// and times, and leaves the effect to the row's own check.
TEST_P(ActiveSkill, DoesItsWorkForItsManaAndCooldown) {
  const auto& [skill, on, mana, cooldown, castingTime, check] = GetParam();
  SkillArena arena(ModelOf(skill).WeaponType());
  Player& caster = arena.caster;
  Player& ally = arena.Join("Ally", {0, 3}).OnServer();
  arena.FormParty({&ally});
  // With this on, Strikes can show that a party member is spared even when the caster may fight
  // players.
  TestState::PvpOn(caster) = true;
  // Mana that came back during the cast would make the cost look smaller than it is.
  caster.ServerRegenTicked.DisconnectAll();
  // One point of health leaves room for a heal to show, and zero makes the ally a target for
  // Revive.
  TestState::Hp(ally) = on == On::DeadFriend ? 0 : 1;
  TestState::Mana(ally) = 0;
  // Sets the mark that Strikes compares with the start of the cast, so it must be taken before the
  // skill is used.
  TestState::LastTimeHitted(ally) = ally.NetworkTime();
  ally.AddDebuff({.debuffType = DebuffType::Poison, .duration = 100, .delay = 100}, 0);
  // Indexed by On, so the order must match that enum: 0 is no target, 1 the post, 2 the caster,
  // and both 3 and 4 the ally, alive or dead.
  const GameEntity* targets[] = {nullptr, &arena.Post('A'), &caster, &ally, &ally};
  const int32_t manaBefore = caster.Mana();
  // Taken before the cast, so that a buff from the skill itself cannot change the unit in which
  // its times are measured.
  const float interval = caster.CountAttackCooldown();

  // Stops the test when the cast is refused, as the times and effects below would then mean
  // nothing.
  ASSERT_TRUE(arena.Use(skill, kLevel, targets[static_cast<int>(on)]));

  EXPECT_EQ(manaBefore - caster.Mana(), mana);
  EXPECT_NEAR(caster.CastingSkillEnd() - caster.CastingSkillStart(), castingTime * interval, 1e-3);
  // The cooldown counts from the end of the cast, not from its start.
  EXPECT_NEAR(caster.Skills().At(skill.Id).nextUse - caster.CastingSkillEnd(), cooldown * interval, 1e-3);
  // Comes last because many checks let the game run on, which could change the values compared
  // above.
  check({arena, ally});
}

// Each test is named after its skill, so a second row for the same skill would clash here as well.
INSTANTIATE_TEST_SUITE_P(Every, ActiveSkill, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.skill.Name); });

// Guards the table against new skills: an active skill without a row counts 0 and one with two
// rows counts 2, and both fail. None is skipped before its model is asked for, and passive skills
// are left out because they are not cast.
TEST(ActiveSkills, NoneIsLeftOutOfTheTable) {
  for (const Skill skill : Skill::GetAll()) {
    if (skill == Skill::None || ModelOf(skill).IsPassive()) continue;
    EXPECT_EQ(std::ranges::count(kCases, skill, &Case::skill), 1) << skill.Name;
  }
}

}  // namespace
}  // namespace morvane
