// A number or a word that rises above an entity for a moment. They are pooled.
#pragma once

#include "client/world/view.h"
#include "shared/model/floating_value_type.h"

namespace morvane {

class FloatingTextController : public Drawn<SceneObject> {
 public:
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
  bool IsRising() const { return _timeToDestroy >= 0; }
  // About how much of the world its letters cover; the position is the middle of its bottom edge.
  Vec2 Extent() const;

 private:
  void Update() override;
  void Draw(Canvas& canvas) override;

  TextDetails _details;
  float _timeToDestroy = -1;
};

}  // namespace morvane
