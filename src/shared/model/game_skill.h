// A player's progress in one skill; times are seconds of the network clock.
#pragma once

#include <cstdint>

#include "platform/net/wire.h"

namespace morvane {

struct GameSkill {
  uint16_t level = 0;
  uint8_t characterSkillType = 0;
  uint8_t weaponType = 0;
  float lastUse = 0;
  float nextUse = 0;
  MORVANE_FIELDS(level, characterSkillType, weaponType, lastUse, nextUse)

  static const GameSkill Empty;

  GameSkill LevelUp() {
    ++level;
    return *this;
  }

  bool IsEmpty() const { return *this == Empty; }
  bool operator==(const GameSkill&) const = default;
};

inline constexpr GameSkill GameSkill::Empty{};

}  // namespace morvane
