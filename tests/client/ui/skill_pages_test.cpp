// Learning skills and putting them on the bar, worked through their windows against a server.
#include <gmock/gmock.h>

#include "support/gui/test_game.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using Skill = CharacterSkillType;

// The lambda copies its arguments, so the result can be applied after this call has returned. Only
// the sword profession is replaced; its experience is set to the amount that passes the previous
// level, which keeps level and experience in agreement.
TestCharacter Swordsman(int professionLevel, int points, std::vector<CharacterSkill> skills = {}) {
  return {.level = 30, .edit = [=](Character& hero) {
            hero.Skills = skills;
            hero.Mana = 30;
            for (CharacterProfession& profession : hero.Professions) {
              if (profession.WeaponType != WeaponType::Sword) continue;
              profession = {professionLevel, GameProfession::ExperienceToPass(professionLevel - 1), points,
                            WeaponType::Sword};
            }
          }};
}

TEST(SkillPages, ASkillIsLearnedPutOnTheBarCastAndTakenOff) {
  TestGame game(Swordsman(6, 2));
  game.Press('P');
  game.Click("professions/Sword");
  game.Click("skillTree/Taunt");
  game.Click("levelUp");
  game.Click("levelUpPanel/accept");
  EXPECT_EQ(game.screen.Text("Taunt/level"), "1");
  EXPECT_EQ(game.screen.Text("remainingPoints"), "1");
  game.Click("menu/close");

  game.Press('K');
  game.Click("setOne/skills/0");
  game.Click("skillInfo/assign");
  game.Click("assignPanel/skill2");
  EXPECT_FALSE(game.screen.IsShown("skillInfo"));
  // Keys count from one and slots from zero, so 3 casts skill2. The first press comes with the
  // menu open and must do nothing; the same press after closing it casts.
  game.Press('3');
  game.server.Run(1);
  EXPECT_FALSE(game.OnServer().Buffs().Contains(BuffType::Taunt)) << "the menu holds the lock";
  game.Click("menu/close");

  game.Press('3');
  game.server.Run(1);
  EXPECT_TRUE(game.OnServer().Buffs().Contains(BuffType::Taunt));
  EXPECT_NE(game.screen.Text("actionBar/skill2/cooldown"), "");

  game.Press('K');
  game.Click("setOne/skill2");
  EXPECT_FALSE(game.screen.IsShown("unassignPanel")) << "it is cooling down";
  game.Click("setOne/skills/0");
  // Once the skill sits on the bar, its card offers no second assignment, and it names no missing
  // weapon either.
  EXPECT_FALSE(game.screen.IsShown("skillInfo/assign") || game.screen.IsShown("skillInfo/requirement"));
  game.Click("skillInfo/close");
  // Lets the cooldown run out, as the slot refuses to open the unassign panel until then.
  game.server.Skip(40);
  game.Click("setOne/skill2");
  game.Click("unassignPanel/yes");
  EXPECT_EQ(Image(game.screen.Find("actionBar/skill2/picture")).SpritePath(), "");
}

TEST(SkillPages, ASlotEmptiedDuringItsCooldownStopsCounting) {
  TestGame game(Swordsman(6, 0, {{Skill::Taunt, 1, {}}}));
  // The skill is put in set one only, so switching sets later empties the slot in the middle of
  // its cooldown.
  game.Local().CmdAssignSkill(Skill::Ids::Taunt, 0, EquipmentSet::One);
  game.server.Settle();
  game.Click("actionBar/skill0");
  ASSERT_NE(game.screen.Text("actionBar/skill0/cooldown"), "");
  game.server.Run(1);
  game.Click("switchSet");
  // The one text left is the slot's key label; a countdown still running would add a second.
  EXPECT_THAT(game.screen.Texts("actionBar/skill0"), ElementsAre("1"));
}

TEST(SkillPages, PointsAreHeldToTheCapAndSpentOnlyOnAccept) {
  TestGame game(Swordsman(23, 3, {{Skill::Slash, 18, {}}}));
  game.Press('P');
  game.Click("professions/Sword");
  game.Click("skillTree/FireBlow");
  EXPECT_FALSE(game.screen.IsShown("levelUp")) << "it opens at level 24";
  // With no points placed, accept merely leads back to the tree.
  game.Click("levelUpPanel/accept");

  game.Click("skillTree/Slash");
  game.Click("levelUp");
  game.Click("levelUpPanel/cancel");
  // The button reads Back whenever nothing is pending, so this shows that cancel returned the
  // point.
  EXPECT_EQ(game.screen.Text("levelUpPanel/accept"), "Back");
  game.Click("levelUp");
  game.Click("levelUp");
  // 18 + 2 reaches the cap of 20, so the button goes although one of the three points is left. The
  // server still says 18 until accept.
  EXPECT_FALSE(game.screen.IsShown("levelUp"));
  EXPECT_EQ(game.OnServer().Skills().At(Skill::Ids::Slash).level, 18);
  game.Click("levelUpPanel/accept");
  EXPECT_EQ(game.screen.Text("Slash/level"), "20");
  EXPECT_EQ(game.screen.Text("remainingPoints"), "1");

  game.Click("menu/close");
  game.Press('P');
  EXPECT_EQ(game.screen.Text("professions/Sword/points"), "1");
  EXPECT_FALSE(game.screen.IsShown("skillTree"));
}

TEST(SkillPages, ASetListsOnlyTheActiveSkillsOfItsWeapon) {
  TestGame game(Swordsman(
      1, 0, {{Skill::Slash, 1, {}}, {Skill::Taunt, 0, {}}, {Skill::TwoHandedMastery, 2, {}}, {Skill::Cleave, 1, {}}}));
  game.Press('K');
  EXPECT_THAT(game.screen.Rows("setOne/skills"), ElementsAre(ElementsAre("Slash")));
  EXPECT_EQ(game.screen.Text("setTwo/weaponName"), "None");
  game.Click("allSkills/2");
  EXPECT_EQ(game.screen.Text("skillInfo/requirement"), "Axe");
  EXPECT_FALSE(game.screen.IsShown("skillInfo/assign"));
}

}  // namespace
}  // namespace morvane
