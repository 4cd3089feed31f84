// How often something may be done: a number a second, and a burst of more after a pause.
#pragma once

namespace morvane {

struct Rate {
  double perSecond = 1;
  double burst = 5;
};

// Fills at the rate up to the burst, and is spent one at a time.
class Allowance {
 public:
  bool TrySpend(double now, const Rate& rate);
  // Whether it has filled up again, and so holds nothing that a new one would not.
  bool IsFull(double now, const Rate& rate) const;

 private:
  double _left = -1, _at = 0;
};

}  // namespace morvane
