// A number or a word that rises above an entity for a moment. They are pooled.
#pragma once

#include "client/world/view.h"
#include "shared/model/floating_value_type.h"

namespace morvane {

class FloatingTextController : public Drawn<SceneObject> {
 public:
  static constexpr float kLifeSeconds = 1.2f;
  static constexpr float kRiseSpeed = 1.5f;
  // How far it rises before it ends.
  static constexpr float kRise = kLifeSeconds * kRiseSpeed;

  struct TextDetails {
    std::string Text;
    morvane::Color Color;
    int FontSize = 14;
    int SortingOrder = 0;
  };

  // Throws for a kind that does not exist.
  static TextDetails GetTextDetails(FloatingValueType type, const std::string& value);

  // Starts it afresh.
  void SetDefault(const std::string& value, FloatingValueType type, Vec2 position);
  // Moves where it started, at its start.
  void StartAt(Vec2 position);
  // Where it stands at this moment of the world's clock, also within a frame whose step has not reached it yet, so that
  // texts in the air together keep their distances.
  Vec2 Now() const;
  bool IsRising() const { return _timeToDestroy >= 0; }
  // About how much of the world its letters cover; the position is the middle of its bottom edge.
  Vec2 Extent() const;

 private:
  void Update() override;
  void Draw(Canvas& canvas) override;

  TextDetails _details;
  Vec2 _start = {};
  double _startTime = 0;
  float _timeToDestroy = -1;
};

}  // namespace morvane
