#include "client/ui/hud/command_ui_controller.h"

#include "client/ui/hud/quest_ui_controller.h"
#include "client/ui/menu/menu_ui_controller.h"
#include "client/ui/player_access.h"

namespace morvane {

CommandUIController::CommandUIController(MenuUIController& menuPanel, QuestUIController& questLog)
    : Window("hud/command_menu") {
  const auto page = [menu = Handle(menuPanel)](MenuType type) { return [menu, type] { menu->Open(type); }; };
  OnClickWhileAlive("openStats", page(MenuType::Stats));
  OnClickWhileAlive("openInventory", page(MenuType::Inventory));
  OnClickWhileAlive("openProfessions", page(MenuType::Professions));
  OnClickWhileAlive("openSkills", page(MenuType::Skills));
  OnClickWhileAlive("openGuild", [this] { GuildRequested.Emit(); });
  OnClickWhileAlive("openFriends", [this] { FriendsRequested.Emit(); });
  OnClick("openChat", [this] {
    ChatRequested.Emit();
    CloseAction();
  });
  OnClick("openQuests", [this, log = Handle(questLog)] {
    if (const Player* player = Player::LocalPlayer(GetWorld())) log->Open(*player);
    CloseAction();
  });
  OnClick("interact", &CommandUIController::CloseAction);
  OnClick("close", &CommandUIController::CloseAction);
}

void CommandUIController::Open() {
  BlockLocalPlayer(GetWorld(), BlockSource::CommandMenu, true);
  Show();
}

void CommandUIController::CloseAction() {
  BlockLocalPlayer(GetWorld(), BlockSource::CommandMenu, false);
  Hide();
}

void CommandUIController::OnClickWhileAlive(std::string_view button, Widget::Action open) {
  OnClick(button, [this, open = std::move(open)] {
    CloseAction();
    const Player* player = Player::LocalPlayer(GetWorld());
    if (player && !player->IsDead()) open();
  });
}

}  // namespace morvane
