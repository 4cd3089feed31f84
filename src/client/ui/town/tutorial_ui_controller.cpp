/*
 * Leads between a main page, the lesson pages and two quest pages inside one window. Every change
 * of page goes through TurnPage, which sets the title and hides all of them, after which the
 * caller shows the one it wants. The quest button picks its page from the player's current step.
 */
#include "client/ui/town/tutorial_ui_controller.h"

#include "shared/player/player.h"

namespace morvane {
namespace {

// The name of each lesson's button, which with "Page" is that of its page, and its title.
constexpr std::pair<const char*, const char*> kLessons[] = {
    {"gameSystem", "Game System"},   {"stats", "Stats"},
    {"controlls", "Controlls"},      {"interface", "Interface"},
    {"partySystem", "Party System"}, {"pvpSystem", "PVP System"},
};

}  // namespace

TutorialUIController::TutorialUIController() : BlockingWindow("town/tutorial", BlockSource::Quest) {
  Root().Set("touch", GetDisplay().IsTouch());
  OnClick("back", &TutorialUIController::OpenMainPage);
  OnClick("quest", &TutorialUIController::OpenQuest);
  for (const auto& lesson : kLessons) {
    // The button "stats" opens the page "statsPage", so a new lesson needs both names in the
    // layout.
    const Widget page = _lessons.emplace_back(Find(std::string(lesson.first) + "Page"));
    OnClick(lesson.first, [this, page, title = lesson.second] { OpenLesson(page, title); });
  }
}

void TutorialUIController::Open() {
  OpenMainPage();
  ShowBlocking();
}

void TutorialUIController::TurnPage(std::string_view title) const {
  Label(Find("title")).SetText(title);
  _mainPage.Hide();
  _firstQuestPage.Hide();
  _secondQuestPage.Hide();
  for (const Widget& lesson : _lessons) lesson.Hide();
}

void TutorialUIController::OpenMainPage() {
  TurnPage("Tutorial");
  _mainPage.Show();
}

void TutorialUIController::OpenLesson(const Widget& page, std::string_view title) {
  TurnPage(title);
  // Lessons share no scroll position: each starts at the top, however far it was read before.
  page.Set("contentY", 0);
  page.Show();
}

void TutorialUIController::OpenQuest() {
  using enum QuestPage::Offer;
  using Step = CharacterMainQuest::Ids;
  const Player* player = GetPlayer();
  if (!player) return;
  const uint8_t step = player->MainQuestProgress();
  if (step == Step::None || step == Step::BeachTutorial) {
    TurnPage("Quest");
    // BeachTutorial before it is accepted shows a page without buttons, just as it does while
    // under way. None offers acceptance, and a finished tutorial offers completion.
    _firstQuestPage.Open(step == Step::None ? Accept : player->MainQuestIsDone() ? Complete : Nothing);
  } else if (step == Step::GoToTownToGovernor && !player->MainQuestIsAccepted()) {
    TurnPage("Quest");
    _secondQuestPage.Open(Accept);
  } else {
    // From the accepted errand to the governor onwards, the tutor has no quest page to show.
    OpenMainPage();
  }
}

}  // namespace morvane
