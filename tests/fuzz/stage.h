// A small live world in which every command can succeed, played by a script: three players among monsters and loot,
// with the whole town within reach and both events open. The same script always plays out in the same way.
#pragma once

#include <array>

#include "fuzz/fuzz_target.h"
#include "support/test_server.h"

namespace morvane::Fuzz {

// Any bytes are a step. Each argument of the action is made from one byte: see Arguments.
struct Step {
  uint8_t actor = 0;
  uint8_t action = 0;
  std::array<uint8_t, 6> arguments{};
};

using Script = std::vector<Step>;

class Stage {
 public:
  static constexpr std::array kNames{"Ann", "Bob", "Cid"};

  // `beforeLogin` is given the first player's client.
  explicit Stage(const std::function<void(TestClient&)>& beforeLogin = {});

  void Play(const Step& step);

  TestServer server;

 private:
  void Enter(size_t actor);
  void CheckPlayers();

  std::array<TestClient*, kNames.size()> _clients{};
};

// Short scenes of honest play, which between them send every command.
std::vector<Script> HonestScripts();

}  // namespace morvane::Fuzz
