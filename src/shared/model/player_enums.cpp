/*
 * Turns a reset choice into a number of points, capped by what stands above the base value.
 */
#include "shared/model/player_enums.h"

#include <algorithm>
#include <stdexcept>

#include "shared/model/constants.h"

namespace morvane {

int GetNumber(ResetAmount resetAmount, int stats) {
  // With 7 points above the base, Five gives 5, while Ten gives min(10, 7) = 7.
  const int spent = stats - BaseConstants::BaseStat;
  switch (resetAmount) {
    case ResetAmount::One: return std::min(1, spent);
    case ResetAmount::Five: return std::min(5, spent);
    case ResetAmount::Ten: return std::min(10, spent);
    case ResetAmount::All: return spent;
  }
  // Reached only by a value without a case, which NameOf renders as its number.
  throw std::logic_error(NameOf(resetAmount));
}

}  // namespace morvane
