// The real server with one character, Ann, for tests of what a player's commands do.
#pragma once

#include <limits>

#include <gmock/gmock.h>

#include "shared/model/character_equipment_type.h"
#include "support/test_server.h"

namespace morvane {

// Every draw that a test has not scripted is 50: attacks hit, none is critical, and a death drops nothing.
class PlayerTest : public testing::Test {
 protected:
  using Slots = CharacterEquipmentType;
  static constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

  Player& Join(TestCharacter character = {}) {
    character.name = "Ann";
    ann = &server.Join(character);
    random.Fix(50);
    return ann->OnServer();
  }

  Player& Local() { return ann->Local(); }

  // Sends a command from Ann's client, and lets the server serve it.
  template <class... Parameters>
  void Send(RemoteCall<Parameters...> PlayerProtocol::*command, const std::type_identity_t<Parameters>&... arguments) {
    (Local().*command)(arguments...);
    server.Settle();
  }

  // The player's synchronised state, to show that a request changed nothing.
  static Bytes StateOf(const Player& player) {
    Writer writer;
    player.WriteState(writer);
    writer.Write(player.Position());
    return writer.Data();
  }

  static void Kill(GameEntity& target, GameEntity* killer = nullptr) {
    target.DealDamage(target.Hp(), DamageType::Normal, killer, 0, 0, HitKind::Blow);
  }

  static GameItem RingWith(std::vector<EquipmentOptionType> options) {
    GameItem ring = TestItem("Ring");
    ring.SetOptions(std::optional(std::move(options)));
    return ring;
  }

  TestServer server;
  Random& random = server.GetWorld().GetRandom();
  TestClient* ann = nullptr;
};

}  // namespace morvane
