// The characters, boards and waystones that stand in the world to be clicked, and the portals between regions.
#pragma once

#include "client/world/view.h"

namespace morvane {

// Whether a click on something at `position` counts: the local player is free, not logging out, and near it.
bool IsWithinTalkingReach(World& world, Vec2 position);

class TownFigure : public Drawn<SceneObject> {
 public:
  // Raised for a click that counts on any figure of this `role` (see docs/content.md). It lasts as long as the world.
  static Signal<TownFigure&>& Clicked(World& world, const std::string& role);
  // The first figure of the role, or none.
  static TownFigure* OfRole(World& world, std::string_view role);

  const std::string& Role() const { return _role; }
  // A sprite that bobs over its name, such as a quest mark; "" for none.
  void SetMark(std::string_view spritePath) { _mark = FindSprite(spritePath); }

 private:
  void Configure(const Properties& values) override;
  void Awake() override;
  void Draw(Canvas& canvas) override;

  std::string _role, _label;
  const Sprite* _sprite = nullptr;
  const Sprite* _mark = nullptr;
  float _height = 0;
};

class ZonePortalController : public Drawn<SceneObject> {
 private:
  void Awake() override;
  void Draw(Canvas& canvas) override;

  const Sprite* _sprite = nullptr;
};

}  // namespace morvane
