// How often one player may chat and send each costly command, and one connection ask the lobby and the boards: a
// setting of the server's.
#pragma once

namespace morvane {

// What a request beyond its rate is answered with.
inline constexpr char kTooOften[] = "You are doing that too often. Wait a moment.";

// So many a second, and a burst of so many more after a pause.
struct Rate {
  double perSecond = 1;
  double burst = 5;
};

struct CommandRates {
  // Shared by every channel of the chat and the trade's.
  Rate chat{2, 10};
  // Each command that reaches the database has an allowance of its own.
  Rate costlyCommand{1, 10};
  // The town's two boards together.
  Rate board{1, 5};
  // Every request of the character panel together: the list, a creation, a deletion, a selection, the entry.
  Rate lobby{2, 10};
};

// Fills at the rate up to the burst, and is spent one a command.
class Allowance {
 public:
  bool TrySpend(double now, const Rate& rate);

 private:
  double _left = -1, _at = 0;
};

}  // namespace morvane
