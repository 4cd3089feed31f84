#include "app/step_times.h"

#include <algorithm>

#include "platform/core/world.h"

namespace morvane {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::microseconds kResolution{100};

}  // namespace

void StepTimes::Add(std::chrono::nanoseconds taken) {
  const auto steps = 1 + static_cast<uint64_t>(taken / std::chrono::duration<double>(World::kFixedStep));
  _steps[std::min(static_cast<size_t>(taken / kResolution), _steps.size() - 1)] += steps;
  _count += steps;
  _longest = std::max(_longest, taken);
}

StepTimes::Summary StepTimes::Summarize() const {
  return {MillisecondsWithin(50), MillisecondsWithin(99), Milliseconds(_longest).count()};
}

double StepTimes::MillisecondsWithin(uint64_t percent) const {
  uint64_t within = 0;
  for (size_t next = 1; next < _steps.size(); ++next) {
    within += _steps[next - 1];
    if (within * 100 >= _count * percent) return std::min<Milliseconds>(next * kResolution, _longest).count();
  }
  return Milliseconds(_longest).count();
}

}  // namespace morvane
