/*
 * Counts step durations in bins of two widths and reads the median and the 99th percentile back
 * from the counts, so no single duration is kept but the longest.
 */
#include "app/step_times.h"

#include <algorithm>

#include "platform/core/world.h"

namespace morvane {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::microseconds kFine{100}, kCoarse{10'000};
constexpr std::chrono::milliseconds kFineUpTo{200};
constexpr size_t kFineBins = kFineUpTo / kFine;

// 3.27 ms goes to bin 32, which ends at 3.3 ms; 254 ms goes to bin 2000 + 5, which ends at 260 ms.
size_t BinOf(std::chrono::nanoseconds taken) {
  return taken < kFineUpTo ? static_cast<size_t>(taken / kFine)
                           : kFineBins + static_cast<size_t>((taken - kFineUpTo) / kCoarse);
}

// Where the bin ends.
Milliseconds UpperBound(size_t bin) {
  return bin < kFineBins ? Milliseconds((bin + 1) * kFine) : Milliseconds(kFineUpTo + (bin - kFineBins + 1) * kCoarse);
}

}  // namespace

void StepTimes::Add(std::chrono::nanoseconds taken) {
  // A step of 2.5 times kFixedStep counts as 3.
  const auto steps = 1 + static_cast<uint64_t>(taken / std::chrono::duration<double>(World::kFixedStep));
  _steps[std::min(BinOf(taken), _steps.size() - 1)] += steps;
  _count += steps;
  _longest = std::max(_longest, taken);
}

StepTimes::Summary StepTimes::Summarize() const {
  return {MillisecondsWithin(50), MillisecondsWithin(99), Milliseconds(_longest).count()};
}

double StepTimes::MillisecondsWithin(uint64_t percent) const {
  uint64_t within = 0;
  // Leaves out the last bin, which has no upper end; _longest stands in for it. With nothing
  // added, the first bin already passes the test and the result is 0.
  for (size_t bin = 0; bin + 1 < _steps.size(); ++bin) {
    within += _steps[bin];
    if (within * 100 >= _count * percent) return std::min<Milliseconds>(UpperBound(bin), _longest).count();
  }
  return Milliseconds(_longest).count();
}

}  // namespace morvane
