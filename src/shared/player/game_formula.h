// The two experience curves: the total experience at which a level ends.
#pragma once

#include <cstdint>

#include "shared/model/game_profession.h"

namespace morvane::GameFormula {

constexpr int64_t ExperienceToLevel(int64_t level) { return 10 * level * level * (level + 9); }
constexpr int64_t ExperienceToLevelProfession(int64_t level) { return GameProfession::ExperienceToPass(level); }

}  // namespace morvane::GameFormula
