#include "support/player_test.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using HostileCommands = PlayerTest;

// In any field these are the first or last of something, one past it, a negative number, infinity or not a number.
constexpr uint8_t kAwkwardBytes[] = {0, 0, 0, 1, 2, 5, 14, 64, 0x7f, 0x80, 0xff, 0xff};
constexpr int kLongestArguments = 10;

void Pester(const RemoteCallBase& command, Random& chance) {
  for (int attempt = 0; attempt < 10 * (kLongestArguments + 1); ++attempt) {
    Bytes arguments(attempt % (kLongestArguments + 1));
    for (uint8_t& byte : arguments) byte = kAwkwardBytes[chance.Range(0, static_cast<int>(std::size(kAwkwardBytes)))];
    try {
      Reader reader(arguments);
      command.Receive(reader);
    } catch (const WireError&) {
      // Not this command's length; the network layer would have dropped the sender.
    }
  }
}

TEST_F(HostileCommands, EveryCommandIsServedAndNoneFailsLogsAnErrorOrMakesCoinsBesideAnyTownsman) {
  constexpr uint64_t kCoins = 100'000;
  Player& player = Join({.level = 60, .coins = kCoins});
  Random chance(1);
  LogCapture refusals;
  // What a player can make the server log is a warning at most: the error log is the operator's.
  const Log::Listener failures([](LogType type, std::string_view text) {
    EXPECT_NE(type, LogType::Exception) << text;
    EXPECT_NE(type, LogType::Error) << text;
  });

  for (const NpcType npc : EnumValues<NpcType>()) {
    for (const RemoteCallBase* command : player.RemoteCalls()) {
      SCOPED_TRACE(command->Name());
      // A client may name a call of the server's, which is refused.
      if (command->Route() != CallRoute::Command) {
        Pester(*command, chance);
        continue;
      }
      ASSERT_TRUE(command->IsServed());
      player.Teleport(server.PositionOf(npc));
      TestState::Coins(player) = kCoins;
      TestState::StorageCoins(player) = 0;
      TestState::Inventory(player).Clear();
      for (const char* name : {"Spear", "Potion", "Orb of Divine"}) player.ServerAddEntry(TestItem(name));
      Pester(*command, chance);
      if (command == &player.CmdSellItemToMerchant) continue;
      EXPECT_LE(player.Coins(), kCoins);
      EXPECT_LE(player.StorageCoins(), kCoins - player.Coins());
    }
    server.Settle();
  }
  EXPECT_TRUE(ann->IsConnected());
}

}  // namespace
}  // namespace morvane
