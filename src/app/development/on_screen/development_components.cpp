/*
 * Moves an object by the keyboard, draws a ring, and turns a running client into a server at the
 * press of a button. The first two reach the input and the canvas through the world's Display, so
 * they need a world that has one.
 */
#include "app/development/on_screen/development_components.h"

#include "app/development/ai_script.h"
#include "app/development/model_upload.h"
#include "app/run_server.h"
#include "platform/core/world_manager.h"
#include "platform/net/network_client.h"

namespace morvane {
namespace {

constexpr float kTestMoveSpeed = 5;

}  // namespace

void TestMoveController::FixedUpdate() {
  const Input& input = Display::Of(GetWorld()).GetInput();
  // Normalizing keeps diagonal walking no faster than straight: axes of 1 and 1 become about 0.71
  // each.
  const Vec2 direction = Normalized({input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")});
  SetPosition(Position() + direction * GetWorld().DeltaTime() * kTestMoveSpeed);
}

void TestScript::Awake() {
  // The callback reads radius when it draws, so a later change to it shows.
  Display::Of(GetWorld()).GetCanvas().Drawing.Connect(*this, [this](Canvas& canvas) {
    canvas.Draw(RingDraw{.position = {0, 0}, .radius = radius});
  });
}

CustomGUI::CustomGUI() : Window("development/host") {
  OnClick("host", &CustomGUI::Host);
  Show();
}

void CustomGUI::Host() {
  World& world = GetWorld();
  // The client's parts go before the role changes. The World itself is kept, and with it the
  // ServerSettings that the new server runs by.
  if (SceneObject* clientManager = world.FindByName("ClientManager")) clientManager->Destroy();
  world.Client().Disconnect();
  world.SetRole(Role::Server);
  world.Types().ForgetDecorators();
  RegisterEngineTypes(world);
  ComposeLiveServer(world);
  world.LoadScene("ServerScene");
}

void RegisterOnScreenDevelopmentTypes(ObjectTypes& types) {
  types.Register<AIScript>("AIScript");
  types.Register<Model_Upload>("Model_Upload");
  types.Register<TestMoveController>("TestMoveController");
  types.Register<TestScript>("TestScript");
  types.Register<CustomGUI>("CustomGUI");
}

}  // namespace morvane
