// A character's progress with one weapon class.
#pragma once

#include <cstdint>

#include "platform/net/wire.h"

namespace morvane {

struct GameProfession {
  uint8_t type = 0;
  uint16_t level = 0;
  int64_t experience = 0;
  uint16_t points = 0;
  MORVANE_FIELDS(type, level, experience, points)

  static const GameProfession Empty;

  // The total experience at which `level` is left behind.
  static constexpr int64_t ExperienceToPass(int64_t level) { return 7 * level * level * (level + 9) - 40; }

  // The experience gained within the current level, and what that level spans.
  int64_t ActualExperience() const { return experience - LevelStart(); }
  int64_t ActualRequiredExperience() const { return ExperienceToPass(level) - LevelStart(); }
  int64_t LevelStart() const { return level == 1 ? 0 : ExperienceToPass(level - 1); }

  bool IsEmpty() const { return *this == Empty; }
  bool operator==(const GameProfession&) const = default;
};

inline constexpr GameProfession GameProfession::Empty{};

}  // namespace morvane
