// A server, and players who stand at one of the town's characters.
#pragma once

#include <gmock/gmock.h>

#include "support/test_goods.h"

namespace morvane {

using testing::ElementsAre;
using testing::IsEmpty;

class EconomyTest : public testing::Test {
 protected:
  TestClient& JoinAt(NpcType npc, TestCharacter character = {}) {
    character.position = _server.PositionOf(npc);
    TestClient& client = _server.Join(character);
    client.Local().TargetRpcShowErrorMessage.Serve(client.Owner(),
                                                   [this](const std::string& text) { _refusals.push_back(text); });
    return client;
  }

  // What the client sees once the server has answered.
  std::vector<std::string> InventoryOf(TestClient& client) {
    _server.Settle();
    return Listed(client.Local().Inventory());
  }

  std::vector<std::string> _refusals;
  TestServer _server;
};

}  // namespace morvane
