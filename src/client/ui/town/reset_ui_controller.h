// The reset manager's two windows: the one that gives spent points back, and the one that ends the visit to him.
#pragma once

#include "client/ui/town/quest_page.h"
#include "client/ui/town/reset_pages.h"

namespace morvane {

class ResetUIController : public BlockingWindow {
 public:
  ResetUIController();

  void Open();

 private:
  void ShowPage(const Widget& page) const;

  Widget _mainPage = Find("mainPage");
  Widget _statsPage = Add<ResetStatsUIController>(Find("statsPage")).Root();
  Widget _professionPage = Add<ResetProfessionUIController>(Find("professionPage")).Root();
};

class ResetQuestUIController : public VisitUIController {
 public:
  ResetQuestUIController() : VisitUIController("town/reset_quest", CharacterMainQuest::TalkToResetManager) {}
};

}  // namespace morvane
