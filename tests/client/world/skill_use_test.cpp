/*
 * Checks which commands a client sends when a skill button is pressed. The fixture's handlers turn
 * each command into a short text; Press gives the player a skill, presses slot 0 and returns the
 * texts in the order sent. Since nothing is carried out, the tests set life, mana, buffs and
 * places by hand.
 */
#include <gmock/gmock.h>

#include "shared/monsters/monster.h"
#include "support/gui/watcher.h"
#include "support/log_capture.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Skill = CharacterSkillType::Ids;

// Notes the commands that a press sends, in place of carrying them out.
struct SkillButtons : testing::Test {
  SkillButtons() {
    const auto note = [this](const char* what) {
      return [this, what](auto first, auto second) {
        // The target's id and the skill may come in either order; the wider of the two types is
        // taken as the id, so one note serves three commands.
        const NetId target = sizeof(first) > sizeof(second) ? first : second;
        sent.push_back(what + FindSpawned<GameEntity>(server.GetWorld(), target)->Nickname());
      };
    };
    TestState::Nickname(crab) = "Crab";
    self.CmdUseSkillOnTarget.Serve(self, note("strike "));
    self.CmdUseSkillOnPlayer.Serve(self, note("aid "));
    self.CmdChaseTargetWithSkill.Serve(self, note("chase "));
    self.CmdUserNonTargetSkill.Serve(self, [this] { sent.push_back("free"); });
    self.CmdUseUsableItem.Serve(self, [this](uint8_t kind) { sent.emplace_back(UsableItemType::FromId(kind).Name); });
  }

  // The first Settle brings the skill to Ann's client before the press, the second brings her
  // commands back to the server. A `nextUse` far in the future makes the skill one that is still
  // cooling down.
  std::vector<std::string> Press(uint8_t skill, float nextUse = 0) {
    GameSkill known;
    known.level = 1;
    known.characterSkillType = skill;
    known.nextUse = nextUse;
    TestState::Skills(self).Set(skill, known);
    TestState::ShownSkillBar(self).Set(0, skill);
    server.Settle();
    ann.Own().UseSkill(0);
    server.Settle();
    return std::exchange(sent, {});
  }

  TestServer server{{.objects = {R"({"base": "Crab", "position": [7, 0], "isDummy": true})"}}};
  Watcher ann{server, {.name = "Ann", .level = 100}};
  Player& self = ann.client.OnServer();
  Player& bob = server.Join({.name = "Bob", .position = {0, 1}}).OnServer();
  Monster& crab = *server.GetWorld().Find<Monster>();
  std::vector<std::string> sent;
};

TEST_F(SkillButtons, ADamageSkillFindsItsTargetAndIsUsedInOnePress) {
  EXPECT_THAT(Press(0), IsEmpty());
  EXPECT_THAT(Press(Skill::DoubleSlash, 1e6f), IsEmpty());
  EXPECT_THAT(Press(Skill::Taunt), ElementsAre("free"));
  // The crab is 7 units away, out of reach, so the press starts a chase; from 1 unit away the same
  // press strikes.
  EXPECT_THAT(Press(Skill::DoubleSlash), ElementsAre("chase Crab"));
  crab.Teleport({1, 0});
  EXPECT_THAT(Press(Skill::DoubleSlash), ElementsAre("strike Crab"));

  // A passive skill has nothing to do when pressed.
  const LogCapture log;
  EXPECT_THAT(Press(Skill::DualWieldPower), IsEmpty());
  EXPECT_TRUE(
      log.Has(fmt::format("Slot 0 holds the skill {}, which does nothing when pressed", int{Skill::DualWieldPower})));
}

TEST_F(SkillButtons, AHealABuffAndARevivalSelectFirstAndActOnTheNextPress) {
  TestState::Hp(bob) = 1;
  EXPECT_THAT(Press(Skill::Heal), IsEmpty());
  EXPECT_THAT(Press(Skill::Heal), ElementsAre("aid Bob"));

  // With the crab selected, Berserker still acts on Ann at once, while Protect spends its first
  // press on changing the selection.
  ann.Own().Targeting().SetTarget(ann.CopyOf(crab));
  EXPECT_THAT(Press(Skill::Berserker), ElementsAre("aid Ann"));
  EXPECT_THAT(Press(Skill::Protect), IsEmpty());
  EXPECT_THAT(Press(Skill::Protect), ElementsAre("aid Ann"));

  TestState::Party(self) = Party(1, "Ann", "Bob");
  // Ann now has this buff already, so the selection passes over her to Bob.
  self.AddBuff({.buffType = BuffType::Protect, .start = self.NetworkTime(), .duration = 100});
  ann.Own().Targeting().RemoveSelectedTarget();
  EXPECT_THAT(Press(Skill::Protect), IsEmpty());
  EXPECT_EQ(ann.Selected(), &ann.CopyOf(bob));

  ann.Own().Targeting().RemoveSelectedTarget();
  bob.ServerSetStatus(Status::DEAD);
  TestState::Attribute(self, Stat::Wisdom) = 1000;
  TestState::Mana(self) = self.MaxMana();
  EXPECT_THAT(Press(Skill::Revive), IsEmpty());
  EXPECT_THAT(Press(Skill::Revive), ElementsAre("aid Bob"));
}

TEST_F(SkillButtons, ShortOfManaThePreferredOrElseTheStrongestEtherIsDrunkFirst) {
  const auto pressDry = [this] {
    // The ether is noted but not drunk, so mana stays at -1000; "aid Ann" shows that the skill is
    // sent along with the drink.
    TestState::Mana(self) = -1000;
    return Press(Skill::Berserker);
  };
  TestState::Inventory(self).Clear();
  EXPECT_THAT(pressDry(), IsEmpty());
  self.ServerAddEntry(TestItem("Ether"));
  self.ServerAddEntry(TestItem("Hi-Ether"));
  EXPECT_THAT(pressDry(), ElementsAre("Hi-Ether", "aid Ann"));
  ann.Own().ClientSetDefaultPotion(TestItem("Ether"));
  EXPECT_THAT(pressDry(), ElementsAre("Ether", "aid Ann"));
  EXPECT_EQ(Display::Of(ann.GetWorld()).Settings().GetInt("DefaultEther"), UsableItemType::Ids::Ether);
}

}  // namespace
}  // namespace morvane
