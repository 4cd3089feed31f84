#include "app/development/on_screen/development_components.h"

#include "platform/net/network_client.h"
#include "server/compose.h"

namespace morvane {
namespace {

constexpr float kTestMoveSpeed = 5;

}  // namespace

void TestMoveController::FixedUpdate() {
  const Input& input = Display::Of(GetWorld()).GetInput();
  const Vec2 direction = Normalized({input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")});
  SetPosition(Position() + direction * GetWorld().DeltaTime() * kTestMoveSpeed);
}

void TestScript::Awake() {
  Display::Of(GetWorld()).GetCanvas().Drawing.Connect(*this, [this](Canvas& canvas) {
    canvas.Draw(DiscDraw{.position = {0, 0}, .radius = radius, .ring = true});
  });
}

CustomGUI::CustomGUI() : Window("development/host") {
  OnClick("host", &CustomGUI::Host);
  Show();
}

void CustomGUI::Host() {
  World& world = GetWorld();
  if (SceneObject* clientManager = world.FindByName("ClientManager")) clientManager->Destroy();
  world.Client().Disconnect();
  world.SetRole(Role::Server);
  world.Types().ForgetDecorators();
  ComposeServer(world);
  world.LoadScene("ServerScene");
}

void RegisterOnScreenDevelopmentTypes(ObjectTypes& types) {
  types.Register<TestMoveController>("TestMoveController");
  types.Register<TestScript>("TestScript");
  types.Register<CustomGUI>("CustomGUI");
}

}  // namespace morvane
