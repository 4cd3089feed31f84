// One step of the main quest as a figure tells it (QuestPage.qml): its kill counters, its reward and its two buttons.
#pragma once

#include "client/ui/blocking_window.h"
#include "shared/model/character_main_quest.h"

namespace morvane {

class QuestPage : public Window {
 public:
  enum class Offer { Nothing, Accept, Complete };

  // Either button sends its command and closes `window`, in which the page lies.
  QuestPage(Widget root, CharacterMainQuest step, BlockingWindow& window);

  void Open(Offer offer);

 private:
  void Update() override { DrawProgress(); }
  void DrawProgress() const;
  void DrawReward() const;

  CharacterMainQuest _step;
  Button _accept = Find("accept"), _complete = Find("complete");
};

// The window in which a figure receives the player whom the quest has sent. Its layout has a QuestPage named "page".
class VisitUIController : public BlockingWindow {
 public:
  void Open();

 protected:
  VisitUIController(std::string_view layout, CharacterMainQuest step);

 private:
  QuestPage& _page;
};

}  // namespace morvane
