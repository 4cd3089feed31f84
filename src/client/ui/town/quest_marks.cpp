/*
 * Maps a figure's role to a rule that turns the state of the main quest into a mark, and attaches
 * a mark component with that rule. The rules are plain functions of the player, run anew on each
 * update, so they keep no state. A rule that returns without setting a look leaves the figure
 * bare.
 */
#include "client/ui/town/quest_marks.h"

#include <map>

#include "client/ui/town/quest_mark_ui_controller.h"
#include "client/world/town_figure.h"
#include "shared/model/character_main_quest.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

using Mark = QuestMarkUIController;
using Step = CharacterMainQuest::Ids;

// Over the one who both gives a task and pays for it.
void MarkTask(Mark& mark, const Player& player) {
  // Done is tested before accepted, since a step that is done would otherwise show as merely
  // accepted. The order of looks is active exclamation, inactive exclamation once accepted, active
  // question once done.
  if (player.MainQuestIsDone()) return mark.SetQuestionActive(true);
  mark.SetExclamationActive(!player.MainQuestIsAccepted());
}

// Over the one who sends the player to somebody else.
void MarkErrand(Mark& mark, const Player& player) {
  if (!player.MainQuestIsAccepted()) mark.SetExclamationActive(true);
}

// Over that somebody.
template <uint8_t kStep>
void MarkVisit(Mark& mark, const Player& player) {
  if (player.MainQuestProgress() == kStep && player.MainQuestIsAccepted()) mark.SetQuestionActive(true);
}

void MarkTutor(Mark& mark, const Player& player) {
  switch (player.MainQuestProgress()) {
    case Step::None: return mark.SetExclamationActive(true);
    case Step::BeachTutorial:
      // Acceptance is not looked at here: until the step is done the exclamation stays inactive.
      return player.MainQuestIsDone() ? mark.SetQuestionActive(true) : mark.SetExclamationActive(false);
    case Step::GoToTownToGovernor: return MarkErrand(mark, player);
    default: return;
  }
}

void MarkGovernor(Mark& mark, const Player& player) {
  switch (player.MainQuestProgress()) {
    // Nor is it here, so the governor already wears his question mark while the tutor still shows
    // the exclamation for this same step.
    case Step::GoToTownToGovernor: return mark.SetQuestionActive(true);
    case Step::TakeBuff:
    case Step::KillScorpionsAndSpiders:
    case Step::KillSnakes:
    case Step::KillBoars:
    case Step::KillEagles: return MarkTask(mark, player);
    case Step::TalkToEnchanter:
    case Step::TalkToDevilArenaGuardian:
    case Step::TalkToChaosCastleGuardian:
    case Step::TalkToMarketplace:
    case Step::TalkToResetManager: return MarkErrand(mark, player);
    default: return;
  }
}

void MarkEnchanter(Mark& mark, const Player& player) {
  // At TalkToEnchanter the governor's exclamation gives way to her question mark on acceptance; at
  // EnchantItem she both gives the task and pays.
  if (player.MainQuestProgress() == Step::EnchantItem) return MarkTask(mark, player);
  MarkVisit<Step::TalkToEnchanter>(mark, player);
}

}  // namespace

void AttachQuestMark(TownFigure& figure) {
  static const std::map<std::string, Mark::Rule> kRules = {
      {"Tutor", MarkTutor},
      {"Governor", MarkGovernor},
      {"Enchanter", MarkEnchanter},
      {"DevilArenaGuardian", MarkVisit<Step::TalkToDevilArenaGuardian>},
      {"ChaosCastleGuardian", MarkVisit<Step::TalkToChaosCastleGuardian>},
      {"Marketplace", MarkVisit<Step::TalkToMarketplace>},
      {"ResetManager", MarkVisit<Step::TalkToResetManager>},
  };
  if (const auto rule = kRules.find(figure.Role()); rule != kRules.end()) Attach<Mark>(figure, rule->second);
}

}  // namespace morvane
