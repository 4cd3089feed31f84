// The exclamation or question mark that floats over a figure who has something to do with the player's quest.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/scene_object.h"
#include "shared/model/named_enum.h"

namespace morvane {

class Player;
class TownFigure;

MORVANE_ENUM(MarkType, int32_t, (QuestionMarkActive, 0), (QuestionMarkUnactive, 1), (ExclamationMarkActive, 2),
             (ExclamationMarkUnactive, 3));

class QuestMarkUIController : public Component {
 public:
  // Run each frame once the local player exists. The mark is hidden unless the rule gives it a look.
  using Rule = std::function<void(QuestMarkUIController&, const Player&)>;

  QuestMarkUIController(TownFigure& figure, Rule rule);

  void SetExclamationActive(bool isActive);
  void SetQuestionActive(bool isActive);
  std::optional<MarkType> Shown() const { return _markType; }

 private:
  void Update() override;

  TownFigure& _figure;
  Rule _rule;
  std::optional<MarkType> _markType;
};

}  // namespace morvane
