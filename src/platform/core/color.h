// A colour as four components from 0 to 1.
#pragma once

namespace morvane {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color FromBytes(int red, int green, int blue) {
    return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f};
  }

  bool operator==(const Color&) const = default;
};

}  // namespace morvane
