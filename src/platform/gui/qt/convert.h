// Conversions between the game's plain types and Qt's.
#pragma once

#include <QColor>
#include <QString>
#include <algorithm>
#include <string_view>

#include "platform/core/color.h"

namespace morvane {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

inline QColor ToQt(const Color& color) {
  const auto part = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
  return QColor::fromRgbF(part(color.r), part(color.g), part(color.b), part(color.a));
}

// The colour, lightened just enough to be read on a dark panel or inside a dark outline. Pure blue needs it most.
inline QColor Readable(const Color& color) {
  constexpr float kLeastBrightness = 0.48f;
  const float brightness = 0.25f * color.r + 0.65f * color.g + 0.1f * color.b;
  if (brightness >= kLeastBrightness) return ToQt(color);
  const float share = (kLeastBrightness - brightness) / (1 - brightness);
  const auto lift = [share](float value) { return value + (1 - value) * share; };
  return ToQt(Color{lift(color.r), lift(color.g), lift(color.b), color.a});
}

}  // namespace morvane
