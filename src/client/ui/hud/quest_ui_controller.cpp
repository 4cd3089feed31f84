/*
 * Looks up the player's main quest step, writes its texts and kill counters to the four labels,
 * and only then shows the window.
 */
#include "client/ui/hud/quest_ui_controller.h"

#include <fmt/format.h>

#include "shared/model/character_main_quest.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

std::string ProgressLine(std::string_view name, int killed, int wanted) {
  return IsBlank(name) ? "" : fmt::format("{}: {}/{}", name, killed, wanted);
}

}  // namespace

void QuestUIController::Open(const Player& player) {
  const auto step = CharacterMainQuest::Find(player.MainQuestProgress()).value_or(CharacterMainQuest::None);
  // With no step in hand the labels are still written, as empty texts, so nothing from an earlier
  // opening remains. A progress value that is not found counts as None.
  const bool inHand =
      player.MainQuestIsAccepted() && step != CharacterMainQuest::None && step != CharacterMainQuest::End;
  const QuestTargets targets = inHand ? step.GetProgress() : QuestTargets{};
  _questTitle.Write(inHand ? step.GetQuestName() : "");
  _questDescription.Write(inHand ? step.GetDescription() : "");
  _questProgressOne.Write(ProgressLine(targets.firstName, player.MainQuestFirstProgress(), targets.firstCount));
  _questProgressTwo.Write(ProgressLine(targets.secondName, player.MainQuestSecondProgress(), targets.secondCount));
  Show();
}

}  // namespace morvane
