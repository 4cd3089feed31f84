/*
 * Connects each button of the command menu to a page, a window or a signal, and closes the menu
 * when one is pressed.
 */
#include "client/ui/hud/command_ui_controller.h"

#include "client/ui/hud/quest_ui_controller.h"
#include "client/ui/menu/menu_ui_controller.h"
#include "shared/player/player.h"

namespace morvane {

CommandUIController::CommandUIController(MenuUIController& menuPanel, QuestUIController& questLog)
    : BlockingWindow("hud/command_menu", BlockSource::CommandMenu) {
  // Makes the action for one page. It holds a handle by value, since the action runs after the
  // constructor has returned.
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
  // Needs a player but not a living one, so the quests, like the chat, can be opened while dead.
  OnClick("openQuests", [this, log = Handle(questLog)] {
    if (const Player* player = GetPlayer()) log->Open(*player);
    CloseAction();
  });
  OnClick("interact", &CommandUIController::CloseAction);
}

void CommandUIController::OnClickWhileAlive(std::string_view button, Widget::Action open) {
  OnClick(button, [this, open = std::move(open)] {
    CloseAction();
    const Player* player = GetPlayer();
    // Asked after closing, so a dead player's press still shuts the menu.
    if (player && !player->IsDead()) open();
  });
}

}  // namespace morvane
