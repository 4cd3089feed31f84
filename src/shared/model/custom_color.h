// The named colours of chat lines, floating texts and name plates.
#pragma once

#include "platform/core/color.h"

namespace morvane {

namespace CustomColor {

constexpr Color New(int red, int green, int blue) { return Color::FromBytes(red, green, blue); }

inline constexpr Color Orange = New(255, 165, 0);
inline constexpr Color Blue = New(0, 0, 255);
inline constexpr Color Purple = New(128, 0, 128);
inline constexpr Color Crismon = New(220, 20, 60);
inline constexpr Color LightGreen = New(144, 238, 144);
inline constexpr Color Gold = New(255, 215, 0);
inline constexpr Color Cyan = New(0, 255, 255);
inline constexpr Color LightBlue = New(173, 216, 230);

}  // namespace CustomColor

}  // namespace morvane
