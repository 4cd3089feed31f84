#include "platform/gui/canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>

namespace morvane {

int DepthOrder(float y) {
  constexpr float kPrecision = 100;
  return -static_cast<int>(std::lround(y * kPrecision));
}

Rect CellBounds(const SpriteDraw& sprite) {
  if (!sprite.sprite || !sprite.sprite->sheet) return {sprite.position.x, sprite.position.y, 0, 0};
  const SpriteSheet& sheet = *sprite.sprite->sheet;
  const float unit = sprite.scale / kPixelsPerUnit;
  const int left = sprite.mirrored ? sheet.cellWidth - sheet.pivotX : sheet.pivotX;
  return {sprite.position.x - static_cast<float>(left) * unit,
          sprite.position.y - static_cast<float>(sheet.cellHeight - sheet.pivotY) * unit,
          static_cast<float>(sheet.cellWidth) * unit, static_cast<float>(sheet.cellHeight) * unit};
}

namespace {

float OverlapArea(const Rect& a, const Rect& b) {
  const float width = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
  const float height = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
  return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

float Canvas::Opacity(const Rect& bounds, int order) const {
  // What rises to its head and covers this share of the kept one hides it; a crab at its feet leaves it in sight.
  constexpr float kCoveredShare = 0.3f;
  // A figure's cell reaches a little over what it shows, so one standing close before it can hide all but the top of
  // its head while its cell ends just under the kept one's box.
  constexpr float kHeadroom = 0.1f;
  // A post no wider than the kept one that runs down this much of its middle cuts it in two, however high it rises.
  constexpr float kDownTheMiddle = 0.6f;
  constexpr float kSeeThrough = 0.4f;
  if (!_kept) return 1;
  const auto& [body, keptOrder] = *_kept;
  if (order <= keptOrder) return 1;
  const float middle = body.x + body.width / 2;
  const bool post = bounds.width <= body.width && bounds.x < middle && bounds.Max().x > middle &&
                    std::min(bounds.Max().y, body.Max().y) - std::max(bounds.y, body.y) >= kDownTheMiddle * body.height;
  const bool covers = bounds.Max().y > body.Max().y - kHeadroom &&
                      OverlapArea(bounds, body) >= kCoveredShare * body.width * body.height;
  return post || covers ? kSeeThrough : 1;
}

void Canvas::Collect() {
  _items.clear();
  _maps.clear();
  _marks.clear();
  _kept.reset();
  _plates.clear();
  Drawing.Emit(*this);
  RaiseCoveredPlates();
  if (!_kept) return;
  // A plate shares its figure's order, and of a covering figure it lies over the kept one's head.
  std::map<int, float> faded;
  for (Item& item : _items) {
    auto* sprite = std::get_if<SpriteDraw>(&item);
    if (!sprite || sprite->layer != DrawLayer::Figures) continue;
    if (const float opacity = Opacity(CellBounds(*sprite), sprite->order); opacity < 1) {
      sprite->tint.a = std::min(sprite->tint.a, opacity);
      faded[sprite->order] = opacity;
    }
  }
  for (Item& item : _items) {
    std::visit(
        [&](auto& drawn) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(drawn)>, RingDraw>) {
            const auto opacity = faded.find(drawn.order);
            if (drawn.layer != DrawLayer::Plates || opacity == faded.end()) return;
            if constexpr (std::is_same_v<std::decay_t<decltype(drawn)>, SpriteDraw>) {
              drawn.tint.a = std::min(drawn.tint.a, opacity->second);
            } else {
              drawn.color.a = std::min(drawn.color.a, opacity->second);
            }
          }
        },
        item);
  }
}

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void Canvas::RaiseCoveredPlates() {
  constexpr float kGap = 0.03f;
  // A plate that would stand higher than this over its figure, in a crowd, is left out rather than stacked into a
  // tower that reads as no one's.
  constexpr float kHighestLift = 1.5f;
  std::vector<PlateItems*> placing;
  for (PlateItems& plate : _plates) placing.push_back(&plate);
  std::ranges::stable_sort(placing, std::greater{}, &PlateItems::order);
  std::vector<PlateItems*> placed;
  std::vector<const PlateItems*> left;
  for (PlateItems* plate : placing) {
    const float bottom = plate->box.y;
    // Each lift clears one placed plate for good, so this ends.
    for (bool lifted = true; lifted;) {
      lifted = false;
      for (const PlateItems* below : placed) {
        if (!Overlap(plate->box, below->box)) continue;
        plate->box.y = below->box.y + below->box.height + kGap;
        lifted = true;
      }
    }
    const Vec2 lift{0, plate->box.y - bottom};
    if (lift.y > kHighestLift) {
      left.push_back(plate);
      continue;
    }
    placed.push_back(plate);
    if (lift.y == 0) continue;
    for (size_t index = plate->first; index < plate->end; ++index) {
      std::visit(
          [&](auto& drawn) {
            if constexpr (requires { drawn.position; }) drawn.position = drawn.position + lift;
          },
          _items[index]);
    }
  }
  LeaveOut(left);
}

// What a left-out plate said over its figure; a speech bubble drawn with it still shows where it was.
void Canvas::LeaveOut(std::vector<const PlateItems*> plates) {
  if (plates.empty()) return;
  std::vector<bool> dropped(_items.size(), false);
  for (const PlateItems* plate : plates) {
    for (size_t index = plate->first; index < plate->end; ++index) {
      dropped[index] = std::visit(
          [](const auto& drawn) {
            if constexpr (requires { drawn.layer; }) return drawn.layer == DrawLayer::Plates;
            return false;
          },
          _items[index]);
    }
  }
  std::erase_if(_plates, [&](const PlateItems& plate) { return std::ranges::find(plates, &plate) != plates.end(); });
  size_t index = 0;
  std::erase_if(_items, [&](const Item&) { return dropped[index++]; });
}

std::vector<Rect> Canvas::PlateBoxes() const {
  std::vector<Rect> boxes;
  for (const PlateItems& plate : _plates) boxes.push_back(plate.box);
  return boxes;
}

void Canvas::Resize(Vec2 pixels) {
  _pixels = pixels;
  // An even number, so that tiles and half-tile offsets fall on whole pixels and no seam shows.
  const float wanted = std::max({pixels.y / kViewHeight, pixels.x / kWidestView, 1.0f});
  _pixelsPerUnit = 2 * static_cast<int>(std::ceil(wanted / 2));
}

Vec2 Canvas::ToScreen(Vec2 point) const {
  const Vec2 offset = (point - camera) * static_cast<float>(_pixelsPerUnit);
  return {_pixels.x / 2 + offset.x, _pixels.y / 2 - offset.y};
}

Vec2 Canvas::ToWorld(Vec2 screenPoint) const {
  const Vec2 offset{screenPoint.x - _pixels.x / 2, _pixels.y / 2 - screenPoint.y};
  return camera + offset / static_cast<float>(_pixelsPerUnit);
}

bool Canvas::InView(Vec2 point, float margin) const {
  const Vec2 half = _pixels / (2.0f * static_cast<float>(_pixelsPerUnit));
  return std::abs(point.x - camera.x) <= half.x + margin && std::abs(point.y - camera.y) <= half.y + margin;
}

}  // namespace morvane
