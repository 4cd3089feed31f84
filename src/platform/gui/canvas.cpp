#include "platform/gui/canvas.h"

#include <algorithm>
#include <cmath>

namespace morvane {

int DepthOrder(float y) {
  constexpr float kPrecision = 100;
  return -static_cast<int>(std::lround(y * kPrecision));
}

void Canvas::Collect() {
  _items.clear();
  _maps.clear();
  _marks.clear();
  Drawing.Emit(*this);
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
