#include "app/development/on_screen/development_components.h"

#include <gtest/gtest.h>

#include "app/startup_manager.h"
#include "client/compose.h"
#include "platform/net/memory_transport.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "server/server_settings.h"
#include "support/gui/screen.h"
#include "support/test_world.h"

namespace morvane {
namespace {

class DevelopmentAids : public testing::Test {
 protected:
  TemporaryFolder folder;
  TestWorld world{Role::Client};
  Screen screen{world};
};

TEST_F(DevelopmentAids, TheMoverGoesFiveUnitsASecondDiagonallyToo) {
  const auto& mover = world.Create<TestMoveController>();
  screen.Hold(Key{'D'});
  screen.Hold(Key::Down);
  world.Run(1);

  EXPECT_NEAR(Length(mover.Position()), 5, 0.01);
  EXPECT_FLOAT_EQ(mover.Position().y, -std::abs(mover.Position().x));
  EXPECT_GT(mover.Position().x, 0);
}

TEST_F(DevelopmentAids, TheRingStaysRoundTheOriginWhereverItsObjectIs) {
  world.Create<TestScript>().SetPosition({3, 3});
  Canvas& canvas = Display::Of(world).GetCanvas();
  canvas.Collect();

  const auto& ring = std::get<RingDraw>(canvas.Items().at(0));
  EXPECT_EQ(ring.position, Vec2(0, 0));
  EXPECT_EQ(ring.radius, 6);
}

TEST_F(DevelopmentAids, TheHostButtonTurnsAClientInTheLobbyIntoAListeningServer) {
  world.Shared<ServerSettings>() = {.dataFolder = folder.Path(), .port = 0};
  world.Client().Configure(std::make_shared<MemoryTransport>());
  ComposeClient(world);
  StartUp(world, {});
  screen.Step(2);
  world.Create<CustomGUI>();

  screen.Click("host");
  world.Run(2);

  EXPECT_EQ(world.ActiveSceneName(), "ServerScene");
  EXPECT_TRUE(world.Server().IsActive());
  EXPECT_FALSE(world.FindByName("ClientManager"));
}

}  // namespace
}  // namespace morvane
