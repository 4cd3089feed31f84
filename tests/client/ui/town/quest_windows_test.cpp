/*
 * Follows the main quest through the town, from the marks over the figures to the windows in which
 * steps are offered, tracked and completed. SetQuest puts the player at a chosen step with its
 * accepted and done states, so a test can begin anywhere in the quest line. Then the player talks
 * to a figure and clicks, and the progress is read back from the client. Some changes go straight
 * into the server's state, which lets a test watch an open window catch up.
 */
#include <gmock/gmock.h>

#include "client/ui/town/quest_mark_ui_controller.h"
#include "support/gui/town_game.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Step = CharacterMainQuest;
using Marks = std::map<std::string, MarkType>;

// Figures without a mark controller, or with nothing shown, are left out, so an empty map means
// that no mark is up in the whole town. The key is the role, so two figures of the same role would
// share one entry.
Marks MarksShown(TownGame& game) {
  Marks marks;
  for (const TownFigure* figure : game.GetWorld().FindAll<TownFigure>()) {
    const auto* mark = figure->Find<QuestMarkUIController>();
    if (mark && mark->Shown()) marks[figure->Role()] = *mark->Shown();
  }
  return marks;
}

TEST(QuestMarksTest, PointAtWhoeverIsNext) {
  constexpr MarkType kOffer = MarkType::ExclamationMarkActive, kBusy = MarkType::ExclamationMarkUnactive,
                     kReward = MarkType::QuestionMarkActive;
  // Each case lists the complete set of marks, so a mark over the wrong figure fails as surely as
  // a missing one. GoToTownToGovernor before it is accepted is the one case with two: the tutor
  // still offers it while the governor is already prepared to reward it. The End case has to stay
  // last for the sprite check after the loop.
  const struct {
    Step step;
    bool accepted, done;
    Marks marks;
  } cases[] = {
      // clang-format off
      {Step::None,                      false, false, {{"Tutor", kOffer}}},
      {Step::BeachTutorial,             true,  false, {{"Tutor", kBusy}}},
      {Step::BeachTutorial,             true,  true,  {{"Tutor", kReward}}},
      {Step::GoToTownToGovernor,        false, false, {{"Tutor", kOffer}, {"Governor", kReward}}},
      {Step::GoToTownToGovernor,        true,  true,  {{"Governor", kReward}}},
      {Step::TakeBuff,                  false, false, {{"Governor", kOffer}}},
      {Step::KillScorpionsAndSpiders,   true,  false, {{"Governor", kBusy}}},
      {Step::KillSnakes,                false, true,  {{"Governor", kReward}}},
      {Step::TalkToEnchanter,           false, false, {{"Governor", kOffer}}},
      {Step::TalkToEnchanter,           true,  true,  {{"Enchanter", kReward}}},
      {Step::EnchantItem,               false, false, {{"Enchanter", kOffer}}},
      {Step::EnchantItem,               true,  false, {{"Enchanter", kBusy}}},
      {Step::EnchantItem,               true,  true,  {{"Enchanter", kReward}}},
      {Step::TalkToDevilArenaGuardian,  true,  true,  {{"DevilArenaGuardian", kReward}}},
      {Step::TalkToChaosCastleGuardian, true,  true,  {{"ChaosCastleGuardian", kReward}}},
      {Step::TalkToMarketplace,         true,  true,  {{"Marketplace", kReward}}},
      {Step::TalkToResetManager,        true,  true,  {{"ResetManager", kReward}}},
      {Step::End,                       false, false, {}},
      // clang-format on
  };
  TownGame game;
  // SetQuest has not been called yet, so this shows that a fresh game already draws an offer. The
  // check also proves the sprite path that the last check expects to be absent.
  EXPECT_THAT(game.screen.WorldSprites(), testing::Contains("Images/QuestMarks/ExclamationMarkActive"));
  for (const auto& [step, accepted, done, marks] : cases) {
    game.SetQuest(step, accepted, done);
    EXPECT_EQ(MarksShown(game), marks) << step.Name << accepted << done;
  }
  EXPECT_THAT(game.screen.WorldSprites(), testing::Not(testing::Contains(testing::HasSubstr("QuestMarks"))));
}

TEST(TutorTest, TeachesSixLessonsOnDesktopAndPhone) {
  const std::pair<std::string, std::string> lessons[] = {
      {"controlls", "Controlls"}, {"interface", "Interface"},      {"gameSystem", "Game System"},
      {"stats", "Stats"},         {"partySystem", "Party System"}, {"pvpSystem", "PVP System"},
  };
  // Each layout gets a game of its own, since the display is chosen when the game is built.
  for (const bool touch : {false, true}) {
    TownGame game({}, touch ? TouchDisplay() : DisplayOptions());
    const std::string shot = touch ? "town_touch_tutor_" : "town_tutor_";
    game.TalkTo("Tutor");
    game.Look(shot + "main");
    for (const auto& [name, title] : lessons) {
      game.Click("tutorial/" + name);
      EXPECT_EQ(game.screen.Text("tutorial/title"), title);
      EXPECT_TRUE(game.screen.IsShown(name + "Page"));
      if (name == "controlls") {
        // The Esc key is mentioned on the desktop only, as the touch layout explains other
        // controls.
        EXPECT_EQ(game.screen.Shows("Esc"), !touch);
      }
      game.Look(shot + name);
      // Going back has to restore the title and hide the page, or the next lesson could not be
      // opened from the list.
      game.Click("tutorial/back");
      EXPECT_EQ(game.screen.Text("tutorial/title"), "Tutorial");
      EXPECT_FALSE(game.screen.IsShown(name + "Page"));
    }
  }
}

TEST(TutorTest, GivesTheFirstTwoSteps) {
  TownGame game;
  // The same two actions open a different page each time, depending on how far the quest has come.
  const auto askForWork = [&game] {
    game.TalkTo("Tutor");
    game.Click("tutorial/quest");
  };
  askForWork();
  EXPECT_EQ(game.Own().Interactions().BlockSource, BlockSource::Quest);
  game.Click("firstQuestPage/accept");
  EXPECT_EQ(game.Local().MainQuestProgress(), Step::BeachTutorial.Id);
  EXPECT_FALSE(game.Own().IsBlocked());

  askForWork();
  // The counter changes on the server while the page is already open, so the texts must be
  // refreshed in place. Only the first of the two counters is set, hence 3/10 beside 0/10.
  TestState::MainQuestFirstProgress(game.OnServer()) = 3;
  game.server.Settle();
  EXPECT_EQ(game.screen.Text("firstQuestPage/first/progress"), "3/10");
  EXPECT_EQ(game.screen.Text("firstQuestPage/second/progress"), "0/10");
  EXPECT_FALSE(game.screen.Shows("Accept") || game.screen.Shows("Complete"));
  game.Click("tutorial/close");

  // The step is marked as done directly instead of being played. Completing it makes the second
  // step available, which the next visit offers.
  game.SetQuest(Step::BeachTutorial, true, true);
  askForWork();
  game.Look("town_tutor_quest");
  game.Click("firstQuestPage/complete");
  askForWork();
  game.Look("town_tutor_second_quest");
  game.Click("secondQuestPage/accept");
  // Accepting the second step also fulfils it, since all that is left is to see the governor.
  EXPECT_TRUE(game.Local().MainQuestIsDone());

  // The tutor has nothing more to give, so asking for work leaves his main page in place.
  askForWork();
  EXPECT_TRUE(game.screen.IsShown("tutorial/mainPage"));
}

TEST(GovernorTest, OffersAndPaysWhatIsHisAndOtherwiseStaysSilent) {
  TownGame game;
  // None of these steps concerns the governor. He must open no window and also take no lock, which
  // would otherwise hold the player with nothing to close.
  for (const Step step : {Step::None, Step::BeachTutorial, Step::EnchantItem, Step::End}) {
    game.SetQuest(step);
    game.TalkTo("Governor");
    EXPECT_FALSE(game.screen.IsShown("governor") || game.Own().IsBlocked()) << step.Name;
  }

  game.SetQuest(Step::GoToTownToGovernor, true, true);
  game.TalkTo("Governor");
  game.Look("town_governor_welcome");
  game.Click("GoToTownToGovernor/complete");
  EXPECT_EQ(game.Local().MainQuestProgress(), Step::TakeBuff.Id);

  for (const uint8_t id : {3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) {
    const Step step = Step::FromId(id);
    // The step's name is also the name of its page in the window, so it serves for the widget
    // paths and the screenshots.
    const std::string page(step.Name);
    SCOPED_TRACE(page);
    game.SetQuest(step);
    game.TalkTo("Governor");
    EXPECT_FALSE(game.screen.Shows("Complete"));
    game.Look("town_governor_" + page);
    game.Click(page + "/accept");
    EXPECT_TRUE(game.Local().MainQuestIsAccepted());

    game.SetQuest(step, true, true);
    game.TalkTo("Governor");
    // A visit is finished by the figure to be visited, so the governor shows no Complete button
    // and closing his window leaves the progress alone. Other steps are paid here and move on by
    // one: for id 13 the progress becomes 14 if he pays it and stays 13 if it is a visit.
    const bool isVisit = page.starts_with("TalkTo");
    EXPECT_FALSE(game.screen.Shows("Accept"));
    EXPECT_EQ(game.screen.Shows("Complete"), !isVisit);
    game.Click(isVisit ? "governor/close" : page + "/complete");
    EXPECT_EQ(game.Local().MainQuestProgress(), isVisit ? id : id + 1);
    EXPECT_FALSE(game.Own().IsBlocked());
  }
}

TEST(PhantomGuardianTest, BlessesUpToLevelFortyAndServesTheQuestBeyond) {
  TownGame game({.level = 40});
  game.TalkTo("PhantomGuardian2");
  EXPECT_TRUE(game.screen.Shows("Fayette"));
  game.Look("town_guardian");
  game.Click("buff");
  // Level 40 is still within the limit, and a single click gives two buffs.
  EXPECT_EQ(game.Local().Buffs().Count(), 2);

  // One level further the blessing is refused, and the window staying open is the sign of it.
  TestState::Level(game.OnServer()) = 41;
  game.TalkTo("PhantomGuardian1");
  EXPECT_TRUE(game.screen.Shows("Ensley"));
  game.Click("buff");
  EXPECT_TRUE(game.screen.IsShown("phantomGuardian"));

  // The window is still the one from the refused click. With TakeBuff accepted, the same button
  // now completes the step despite the level and lets the player go.
  game.SetQuest(Step::TakeBuff, true);
  game.Click("buff");
  EXPECT_TRUE(game.Local().MainQuestIsDone());
  EXPECT_FALSE(game.Own().IsBlocked());
}

TEST(ResetManagerTest, EndsTheVisitBeforeHeResetsAnything) {
  TownGame game;
  game.SetQuest(Step::TalkToResetManager, true, true);
  game.TalkTo("ResetManager");
  game.Look("town_reset_quest");
  // While the visit is due, the quest page takes the place of the reset window. Completing it
  // moves the quest on to KillEagles, and only the next talk opens the reset window itself.
  game.Click("resetQuest/complete");
  EXPECT_EQ(game.Local().MainQuestProgress(), Step::KillEagles.Id);
  game.TalkTo("ResetManager");
  EXPECT_TRUE(game.screen.IsShown("resetManager"));
}

}  // namespace
}  // namespace morvane
