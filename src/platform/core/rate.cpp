#include "platform/core/rate.h"

#include <algorithm>

namespace morvane {

bool Allowance::TrySpend(double now, const Rate& rate) {
  if (_left < 0) _left = rate.burst;
  _left = std::min(rate.burst, _left + (now - _at) * rate.perSecond);
  _at = now;
  if (_left < 1) return false;
  _left -= 1;
  return true;
}

bool Allowance::IsFull(double now, const Rate& rate) const {
  return _left < 0 || _left + (now - _at) * rate.perSecond >= rate.burst;
}

}  // namespace morvane
