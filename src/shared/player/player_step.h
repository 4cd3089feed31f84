// A server component's share of each frame of its player, which the player calls directly: it runs for every player in
// every frame, where a signal would pay for a raise each time.
#pragma once

namespace morvane {

class PlayerStep {
 public:
  // Returns the network time up to which it has nothing to do, which the player then spares it; 0 for none.
  virtual double ServerUpdate() = 0;

 protected:
  ~PlayerStep() = default;
};

}  // namespace morvane
