/*
 * Runs the figure's rule afresh on each update and hands the figure a sprite path only when the
 * result has changed.
 */
#include "client/ui/town/quest_mark_ui_controller.h"

#include "client/world/town_figure.h"
#include "shared/player/player.h"

namespace morvane {

QuestMarkUIController::QuestMarkUIController(TownFigure& figure, Rule rule)
    : Component(figure), _figure(figure), _rule(std::move(rule)) {}

void QuestMarkUIController::SetExclamationActive(bool isActive) {
  _markType = isActive ? MarkType::ExclamationMarkActive : MarkType::ExclamationMarkUnactive;
}

void QuestMarkUIController::SetQuestionActive(bool isActive) {
  _markType = isActive ? MarkType::QuestionMarkActive : MarkType::QuestionMarkUnactive;
}

void QuestMarkUIController::Update() {
  const Player* player = Player::LocalPlayer(GetWorld());
  if (!player) return;
  // The mark is emptied before the rule runs, so a rule that sets nothing hides it. The old value
  // is kept to compare with afterwards.
  const std::optional<MarkType> before = std::exchange(_markType, std::nullopt);
  _rule(*this, *player);
  if (_markType != before) _figure.SetMark(_markType ? "Images/QuestMarks/" + std::string(NameOf(*_markType)) : "");
}

}  // namespace morvane
