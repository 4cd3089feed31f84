// A server component's share of each frame of its player, which the player calls directly: it runs for every player in
// every frame, where a signal would pay for a raise each time.
#pragma once

namespace morvane {

class PlayerStep {
 public:
  virtual void ServerUpdate() = 0;

 protected:
  ~PlayerStep() = default;
};

}  // namespace morvane
