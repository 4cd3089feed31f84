// The catalogue, the damage formulas, the tooltips and the rules of the skill bar.
#include <gtest/gtest.h>

#include "platform/core/sprite_index.h"
#include "server/skills/skill_arena.h"
#include "shared/skills/skill_validator.h"
#include "support/test_state.h"

namespace morvane {
namespace {

// Walks through every possible one-byte id and checks that the skill models, the enumeration, the
// lists by weapon and the icons agree with one another.
TEST(SkillCatalogue, HoldsEverySkillUnderItsClassWithAnIcon) {
  const SpriteIndex sprites(ShippedContent()->Root() / "art");
  int count = 0;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int id = 0; id <= UINT8_MAX; ++id) {
    const SkillModel* skill = SkillsData::Instance().Find(id);
    // A model must exist exactly where the enumeration knows the id, with 0 as the exception that
    // must have none. The assertion stops the test at the first mismatch and prints the id.
    ASSERT_EQ(skill != nullptr, id != 0 && Skill::Find(id)) << id;
    if (!skill) continue;
    ++count;
    const Skill type = Skill::FromId(id);
    const uint8_t weapon = skill->WeaponType().Id;
    EXPECT_EQ(skill->CharacterSkillType(), type);
    EXPECT_EQ(std::ranges::count(Skill::GetActiveByWeaponType(weapon).value(), type), 1) << type.Name;
    // IsPassive is compared as a number: a passive skill must be listed once and any other not at
    // all. The line above expects passives in the active list as well.
    EXPECT_EQ(std::ranges::count(Skill::GetPassiveByWeaponType(weapon).value(), type), skill->IsPassive()) << type.Name;
    EXPECT_NE(sprites.Find(SkillIconPath(*skill)), nullptr) << type.Name;
  }
  // A skill missing from both the enumeration and the models would pass the loop unnoticed, so the
  // total is pinned. Adding or removing a skill means changing this number.
  EXPECT_EQ(count, 87);
  EXPECT_EQ(BuffTypeExtensions::GetName(BuffType::HallowedGround), "Hallowed Ground");
  EXPECT_EQ(BuffTypeExtensions::GetIcon(BuffType::GuardianPowerUp), "SkillsIcons/Power Up");
}

// JudgementBolt and DoubleSlash search a small circle around their target's feet.
TEST(SkillCatalogue, EveryMonstersBodyReachesDownToItsFeet) {
  const auto content = ShippedContent();
  for (const std::string& name : content->TemplateNames()) {
    const Properties& values = content->Template(name);
    if (!values.Has("bodySize") || !values.Has("targetPoint")) continue;
    // The lower edge of the body is the target point minus half the height. A body 0.4 high around
    // a target point at 0 reaches down to -0.2 and would pass.
    EXPECT_LT(values.Get<Vec2>("targetPoint").y - values.Get<Vec2>("bodySize").y / 2, 0.15f) << name;
  }
}

TEST(SkillDamage, FollowsThePhysicalAndTheMagicFormula) {
  SkillArena arena(WeaponType::Staff);
  Player& caster = arena.caster;
  const auto& twister = *ModelOf(Skill::Twister).As<DamageSkillModel>();
  const auto& beam = *ModelOf(Skill::PowerBeam).As<DamageSkillModel>();
  // Scripts a roll that hits, is no critical and does the least damage. The three draws are queued
  // anew on each call because every damage calculation uses them up.
  const auto least = [&](const DamageSkillModel& skill, float factor = 1) {
    arena.Chance().Script({0, 99, 0});
    return skill.DamageTarget(caster, arena.Post('A'), 10, 0, factor).damage;
  };
  caster.AddBuff({.buffType = BuffType::Wrath, .duration = 99, .value = 7});

  // The 10 is added before the multiplication, while the 7 from Wrath comes after it and is not
  // multiplied. Storing the result in an int drops the fraction.
  const int physical = 1.3f * (27 + caster.DamageMin() + 10) + 7;
  EXPECT_EQ(least(twister), physical);
  // The factor applies to the whole result, Wrath included, and the half is rounded down as
  // integer division does.
  EXPECT_EQ(least(twister, 0.5f), physical / 2);
  // Here the 30 lies inside the multiplication: 1.71 * (14 + 30) = 75.24 goes into the spell
  // formula.
  EXPECT_EQ(least(beam), static_cast<int>(caster.CalculateSpellDamage(1.71f * (14 + 30), true)));

  // The average takes the 30 outside the multiplication, 30 + 1.71 * 14 = 53.94, and is the mean
  // of the two forms of the spell formula.
  const float forAverage = 30 + 1.71f * 14;
  EXPECT_FLOAT_EQ(beam.CalculateAverageDamage(caster, {.level = 10}),
                  (caster.CalculateSpellDamage(forAverage, true) + caster.CalculateSpellDamage(forAverage, false)) / 2);
}

// Whatever the armour, a hit leaves a tenth of the attacker's level, rounded down but at least 1:
// level 5 gives 1, level 25 gives 2 and level 50 gives 5.
TEST(SkillDamage, ArmourLeavesATenthOfTheCastersLevel) {
  SkillArena arena(WeaponType::Sword);
  Player& armoured = arena.Join("Armoured", {0, 1}).OnServer();
  // A value far above any damage dealt here, so that only the minimum gets through.
  armoured.AddBuff({.buffType = BuffType::Protect, .duration = 99, .value = 100000});
  for (const auto& [level, least] : {std::pair{5, 1}, {25, 2}, {50, 5}}) {
    TestState::Level(arena.caster) = level;
    EXPECT_EQ(ModelOf(Skill::Slash).As<DamageSkillModel>()->DamageTarget(arena.caster, armoured, 1, 0, 1).damage,
              least);
  }
}

// Compares whole tooltips for chosen skills, then looks through the texts of all skills for
// patterns that were not filled in.
TEST(SkillTooltips, ReadAsTheyShould) {
  TestServer server;
  Player& player = server.Join().OnServer();
  // With no weapon and no agility, the times in the texts do not depend on the equipment a new
  // player starts with.
  player.ServerWear(CharacterEquipmentType::Ids::Weapon, GameItem::Empty());
  TestState::Attribute(player, Stat::Agility) = 0;  // an attack interval of 1.5 seconds

  struct Case {
    Skill skill;
    int level;
    std::string now, next;
  };
  // clang-format off
  const Case cases[] = {
    {Skill::MightySlash, 1,
     "Reqired level: 1\nCasting time: 0.38s\nCooldown: 4.5s\nDamage: +55%\nThreat: 110%\nRange: 1.4\nMana cost: 5",
     "Reqired level: 1\nDamage: +55%\nThreat: 110%\nMana cost: 5"},
    {Skill::Taunt, 1,
     "Reqired level: 6\nCasting time: 0.6s\nCooldown: 28.5s\nDefense: +20%\nDuration: 4\nRange: 4.01\nMana cost: 21",
     "Reqired level: 6\nDefense: +20%\nDuration: 4\nRange: 4.01\nMana cost: 21"},
    {Skill::AxeThrow, 20,
     "Reqired level: 31\nCasting time: 0.6s\nCooldown: 6s\nDamage: +30\nDamage: +174%\nThreat: 340\n"
     "Number of targets: 4\nRange: 6.5\nMana cost: 14",
     "Reqired level: 31\nDamage: +30\nDamage: +174%\nThreat: 340\nNumber of targets: 4\nRange: 6.5\nMana cost: 14"},
    {Skill::Berserker, 2,
     "Reqired level: 13\nCasting time: 0.38s\nCooldown: 22.5s\nModifier: Strength and (Intelligence/Wisdom)\n"
     "Additional damage: +1%\nAdditional attack speed: +7\nDuration: 14\nRange: 2\nMana cost: 64",
     "Reqired level: 13\nAdditional attack speed: +7\nDuration: 14\nMana cost: 64"},
    {Skill::Devotion, 4,
     "Reqired level: 15\nCasting time: 0.6s\nCooldown: 22.5s\nSacrifice hp: 42%\nRecover mana points: 29% of Hp\nRange: 6\n",
     "Reqired level: 15\nSacrifice hp: 42%\nRecover mana points: 29% of Hp"},
    {Skill::ShockWave, 8,
     "Reqired level: 19\nCasting time: 0.6s\nCooldown: 13.5s\nDamage: +60\nDamage: +66%\nStun duration: 2.0\nRange: 6\n"
     "Mana cost: 40",
     "Reqired level: 19\nDamage: +60\nDamage: +66%\nStun duration: 2.0\nMana cost: 40"},
    {Skill::DualWieldPower, 2,
     "Reqired level: 25\nParry chance: 1.42%\nOffhand damage chance: 2.84%",
     "Parry chance: 1.42%\nOffhand damage chance: 2.84%"},
    {Skill::AttackSuccessRateIncrease, 19, "Reqired level: 36\nAdditional rate: +1423.68", "Additional rate: +1423.68"},
  };
  // clang-format on
  for (const auto& [skill, level, now, next] : cases) {
    // The match is exact, line breaks included: the Devotion text, for instance, ends with one in
    // its full form and without one in the form for the next level.
    EXPECT_EQ(ModelOf(skill).SkillInfo(level, player), now);
    EXPECT_EQ(ModelOf(skill).NextLevelInfo(level, player), next);
  }

  // A pattern is only checked when it is used.
  for (const Skill skill : Skill::GetAll()) {
    if (skill == Skill::None) continue;
    const std::string text = ModelOf(skill).SkillInfo(20, player) + ModelOf(skill).NextLevelInfo(20, player);
    // A brace left in the text means that a placeholder was never replaced by its value.
    EXPECT_EQ(text.find_first_of("{}"), text.npos) << text;
  }
}

TEST(SkillBar, TakesSkillsOfTheSetsWeaponAndHoldsThoseThatCoolDown) {
  using SkillValidator::CanEquip, SkillValidator::CanUnEquip;
  SkillArena arena(WeaponType::Sword);
  Player& player = arena.caster;
  // The sword's bar has five places. Slash is in place 0, Taunt in place 1, and the zeros leave
  // the other three empty.
  TestState::SkillBars(player).Set(WeaponType::Ids::Sword, {{{Skill::Ids::Slash, Skill::Ids::Taunt, 0, 0, 0}}});
  // Using Slash starts its cooldown, which the checks on place 0 below rely on.
  ASSERT_TRUE(arena.Use(Skill::Slash, 1, &arena.Post('A')));

  // Place 4 is the last of the five, so the same request for place 5 fails. It also fails for the
  // second set, which was given no weapon here.
  EXPECT_TRUE(CanEquip(player, Skill::Ids::FireBlow, 4, EquipmentSet::One));
  EXPECT_FALSE(CanEquip(player, Skill::Ids::FireBlow, 5, EquipmentSet::One));
  EXPECT_FALSE(CanEquip(player, Skill::Ids::FireBlow, 4, EquipmentSet::Two));
  EXPECT_FALSE(CanEquip(player, Skill::Ids::IceArrow, 4, EquipmentSet::One));
  EXPECT_FALSE(CanEquip(player, 4, 4, EquipmentSet::One));
  EXPECT_FALSE(CanUnEquip(player, 1, EquipmentSet::One)) << "a skill without a record";

  // Place 0 is still held by Slash while it cools down, so nothing may replace it. This has to be
  // checked before the server runs on.
  EXPECT_FALSE(CanEquip(player, Skill::Ids::FireBlow, 0, EquipmentSet::One));
  // After two more seconds the cooldown is over and the same place can be cleared.
  arena.server.Run(2);
  EXPECT_TRUE(CanUnEquip(player, 0, EquipmentSet::One));
}

}  // namespace
}  // namespace morvane
