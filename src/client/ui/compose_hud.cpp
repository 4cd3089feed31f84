/*
 * Decorates Player objects, but acts on the local one alone. The feature windows are added when
 * the client's Starting signal fires, not during decoration, and they go into the
 * CharacterUIController that the same callback has just created.
 */
#include "client/ui/compose_hud.h"

#include "client/ui/economy/compose_economy.h"
#include "client/ui/hud/character_ui_controller.h"
#include "client/ui/social/compose_social.h"
#include "client/world/client_player.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// One line for each feature that brings windows of its own.
void AddFeatureWindows(CharacterUIController& hud) {
  AddSocialWindows(hud);
  AddEconomyWindows(hud);
}

}  // namespace

void ComposeHud(World& world) {
  world.Types().Decorate<Player>([](Player& player) {
    if (!player.IsLocalPlayer()) return;
    ClientPlayer& client = player.Get<ClientPlayer>();
    client.Starting.Connect(client,
                            [&client] { AddFeatureWindows(client.GetWorld().Create<CharacterUIController>(client)); });
  });
}

}  // namespace morvane
