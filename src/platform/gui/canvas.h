// The world as it is to be drawn. Each time a frame is due, every view says anew what it shows.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/signal.h"
#include "platform/core/sprite_index.h"
#include "platform/core/vec2.h"

namespace morvane {

struct TileMap;

// From the bottom up. Within a layer a higher order is on top, and among equals whatever was drawn later.
enum class DrawLayer { Floor, Figures, Effects, Plates, Texts };

// The order of something that stands at height `y`: the lower, the further in front.
int DepthOrder(float y);

struct SpriteDraw;
// The upright box in the world that the sprite's cell fills; empty for no sprite.
Rect CellBounds(const SpriteDraw& sprite);

struct SpriteDraw {
  const Sprite* sprite = nullptr;  // Null draws nothing.
  int frame = 0;
  Vec2 position = {};
  DrawLayer layer = DrawLayer::Figures;
  int order = 0;
  bool mirrored = false;
  float degrees = 0;  // Anticlockwise, after mirroring.
  float scale = 1;
  Color tint = {1, 1, 1, 1};
  Color outline = {0, 0, 0, 0};
};

struct TextDraw {
  enum class Style { Plain, Bubble };

  std::string text;
  Vec2 position = {};  // The middle of its bottom edge.
  DrawLayer layer = DrawLayer::Plates;
  int order = 0;
  Color color = {1, 1, 1, 1};
  float size = 14;  // In the art's pixels.
  Style style = Style::Plain;
  const Sprite* icon = nullptr;  // Stands before the text.
  Color iconTint = {1, 1, 1, 1};
};

// About how much of the world a line of `size` pixels covers; the art's letters are about this narrow.
inline Vec2 TextExtent(std::string_view text, float size) {
  constexpr float kLineHeight = 1.25f, kLetterWidth = 0.55f;
  const float letters = static_cast<float>(std::max<size_t>(text.size(), 1));
  return Vec2{size * kLetterWidth * letters, size * kLineHeight} / static_cast<float>(kPixelsPerUnit);
}

struct BarDraw {
  Vec2 position = {};  // Its middle.
  Vec2 size = {};
  float fill = 1;
  Color color = {};
  DrawLayer layer = DrawLayer::Plates;
  int order = 0;
};

// A soft ring on the floor.
struct RingDraw {
  Vec2 position = {};
  float radius = 0;
  Color color = {};
};

struct MinimapMark {
  Vec2 position = {};
  Color color = {};
  int order = 0;
  float radius = 3;                // In a layout's pixels.
  const Sprite* sprite = nullptr;  // Shown in place of a dot.
};

class Canvas {
 public:
  using Item = std::variant<SpriteDraw, TextDraw, BarDraw, RingDraw>;

  // In world units: this high where the window's shape allows, and never wider than what the server tells a client of.
  static constexpr float kViewHeight = 14;
  static constexpr float kWidestView = 32;

  // Raised for every frame that is drawn; the views answer with Draw.
  Signal<Canvas&> Drawing;
  Vec2 camera = {};

  void Draw(Item item) { _items.push_back(std::move(item)); }
  void Draw(const TileMap& map) { _maps.push_back(&map); }
  void Mark(const MinimapMark& mark) { _marks.push_back(mark); }
  // The items drawn from `firstItem` on make one plate over a figure, filling `box`, at depth `order`. Once the frame
  // is drawn, a plate that would lie on another is raised clear of it: the one drawn in front, or on top of all, stays.
  // One that would be raised far over its figure is left out.
  void Plate(Rect box, size_t firstItem, int order) { _plates.push_back({box, firstItem, _items.size(), order}); }
  // Where this frame's plates lie, once raised.
  std::vector<Rect> PlateBoxes() const;
  // The figure that must never be lost from sight: `body` is the box it fills, `order` its depth. Every figure drawn in
  // front of it that covers much of that box is drawn see-through.
  void KeepInSight(Rect body, int order) { _kept = {body, order}; }
  // How opaque a figure that fills `bounds` at depth `order` may be drawn while the kept one stays in sight; the
  // pictures that stand on a map ask this as the figures do.
  float Opacity(const Rect& bounds, int order) const;

  // Forgets the last frame and raises Drawing.
  void Collect();
  const std::vector<Item>& Items() const { return _items; }
  const std::vector<const TileMap*>& Maps() const { return _maps; }
  const std::vector<MinimapMark>& Marks() const { return _marks; }

  // Screen points are in the device's pixels, from the top left.
  void Resize(Vec2 pixels);
  int PixelsPerUnit() const { return _pixelsPerUnit; }
  Vec2 ToScreen(Vec2 point) const;
  Vec2 ToWorld(Vec2 screenPoint) const;
  bool InView(Vec2 point, float margin) const;

 private:
  std::vector<Item> _items;
  std::vector<const TileMap*> _maps;
  std::vector<MinimapMark> _marks;
  struct PlateItems {
    Rect box;
    size_t first, end;
    int order;
  };
  void RaiseCoveredPlates();
  void LeaveOut(std::vector<const PlateItems*> plates);
  std::vector<PlateItems> _plates;
  std::optional<std::pair<Rect, int>> _kept;
  Vec2 _pixels = {};
  int _pixelsPerUnit = kPixelsPerUnit;
};

}  // namespace morvane
