// Stacks the lines, bars and icons that float over a figure, from the bottom up.
#pragma once

#include <span>

#include "platform/gui/canvas.h"

namespace morvane {

class Display;
class GameEntity;

class NamePlate {
 public:
  // It begins `height` above the feet, and lies over the plates of those who stand further back; one `onTop` lies
  // over every other.
  NamePlate(Display& display, Vec2 feet, float height, bool onTop = false);
  // Hands what it drew to the canvas as one plate, which is raised there clear of the plates near it.
  ~NamePlate();
  NamePlate(const NamePlate&) = delete;
  NamePlate& operator=(const NamePlate&) = delete;

  void AddHealthBar(float fill, Color color, float width = 0.9f);
  void AddLine(std::string text, Color color, float size, const Sprite* icon = nullptr, Color iconTint = {});
  // The name of someone who is there to be talked to.
  void AddTitle(std::string name) { AddLine(std::move(name), Color::FromBytes(255, 226, 130), 17); }
  // Written beside the health bar.
  void AddLevel(int level);
  // One icon for each entry of a buff or debuff table, named after its key in `folder`.
  template <class Table>
  void AddIcons(const std::string& folder, const Table& table) {
    std::vector<std::string> paths;
    for (const auto& [type, entry] : table) paths.push_back(folder + std::string(NameOf(type)));
    AddIcons(paths);
  }
  // Only while the entity casts.
  void AddCastingBar(const GameEntity& entity);
  void AddBubble(std::string text);
  // Where the next thing would go.
  Vec2 Top() const { return _top; }

 private:
  void AddIcons(std::span<const std::string> paths);
  void Widen(float width);

  Display& _display;
  Canvas& _canvas;
  Vec2 _top;
  Vec2 _barLeft{0, 0};
  int _order;
  size_t _firstItem;
  float _bottom;
  // The top of the highest thing drawn, which may stand over where the next would go.
  float _reach;
  float _halfWidth = 0;
};

float HealthShare(const GameEntity& entity);

// The ring under the entity that the local player has selected.
void DrawTargetMarker(Canvas& canvas, const GameEntity& entity, float bodyWidth);

}  // namespace morvane
