// The tutor's window on the beach: six lessons on the game, and the first two steps of the main quest.
#pragma once

#include "client/ui/town/quest_page.h"

namespace morvane {

class TutorialUIController : public BlockingWindow {
 public:
  TutorialUIController();

  void Open();

 private:
  void OpenMainPage();
  void OpenLesson(const Widget& page, std::string_view title);
  void OpenQuest();
  void TurnPage(std::string_view title) const;

  Widget _mainPage = Find("mainPage");
  std::vector<Widget> _lessons;
  QuestPage& _firstQuestPage = Add<QuestPage>(Find("firstQuestPage"), CharacterMainQuest::BeachTutorial, *this);
  QuestPage& _secondQuestPage = Add<QuestPage>(Find("secondQuestPage"), CharacterMainQuest::GoToTownToGovernor, *this);
};

}  // namespace morvane
