/*
 * Adds the social windows to the heads-up display and connects the command menu's requests to
 * them. The chat history is attached to the local player before any chat window is made, as the
 * windows read their lines from it. A local player must therefore exist when this is called, and
 * the display must already have its CommandUIController.
 */
#include "client/ui/social/compose_social.h"

#include "client/ui/hud/character_ui_controller.h"
#include "client/ui/hud/command_ui_controller.h"
#include "client/ui/social/chat_history.h"
#include "client/ui/social/chat_windows.h"
#include "client/ui/social/friend_list_ui_panel.h"
#include "client/ui/social/guild_create_ui_controller.h"
#include "client/ui/social/guild_ui_controller.h"
#include "client/ui/social/invitation_popups.h"
#include "client/ui/social/party_hud_ui_controller.h"
#include "shared/player/player.h"

namespace morvane {

void AddSocialWindows(CharacterUIController& hud) {
  World& world = hud.GetWorld();
  Attach<ChatHistory>(*Player::LocalPlayer(world));
  // The display gets just one of the two chats, chosen once, when the windows are composed.
  if (Display::Of(world).IsTouch()) {
    hud.AddWindow<MobileChatUIController>(hud.Area(HudArea::Chat));
  } else {
    hud.AddWindow<PcChatUIController>(hud.Area(HudArea::Chat));
  }
  hud.AddWindow<PartyHUDUIController>(hud.Area(HudArea::Party));
  hud.AddWindow<PayerPartyUIRequest>(hud.Area(HudArea::Notices));
  hud.AddWindow<PayerGuildUIRequest>(hud.Area(HudArea::Notices));
  hud.AddWindow<FriendRequestUIController>(hud.Area(HudArea::Notices));
  auto& founding = hud.AddWindow<GuildCreateUIController>();
  Attach<GuildMastetController>(founding);

  auto& commands = hud.GetWindow<CommandUIController>();
  // The chat page is added on touch and desktop displays alike. It reads the same history as the
  // chat above but keeps its own rows and tab.
  auto& chatPage = hud.AddWindow<ChatMenuUIController>();
  hud.AddMenuPage(chatPage);
  commands.ChatRequested.Connect(chatPage, &ChatMenuUIController::Open);
  auto& guild = hud.AddWindow<GuildUIController>();
  commands.GuildRequested.Connect(guild, &GuildUIController::Open);
  // A guild just founded is shown at once.
  founding.FoundedEvent.Connect(guild, &GuildUIController::Open);
  commands.FriendsRequested.Connect(hud.AddWindow<FriendListUIPanel>(), &FriendListUIPanel::Open);
}

}  // namespace morvane
