// How long the main loop's steps take, kept in a fixed amount of memory.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace morvane {

class StepTimes {
 public:
  // The first two are rounded up: to a tenth of a millisecond within 200 ms, to 10 ms beyond.
  struct Summary {
    double medianMs = 0, p99Ms = 0, longestMs = 0;
  };

  // A step that overruns also counts for each of the steps that it holds up.
  void Add(std::chrono::nanoseconds taken);
  Summary Summarize() const;

 private:
  double MillisecondsWithin(uint64_t percent) const;

  // By tenths of a millisecond up to 200 ms, then by 10 ms up to a minute; the last takes everything longer.
  std::array<uint64_t, 2000 + 5980> _steps{};
  uint64_t _count = 0;
  std::chrono::nanoseconds _longest{0};
};

}  // namespace morvane
