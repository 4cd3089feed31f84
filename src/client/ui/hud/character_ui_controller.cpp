/*
 * Builds the heads-up display for the local player and passes what the client and the server
 * report on to its windows. Awake registers the display with the world, adds the windows and then
 * connects the signals. From then on Update draws the frame rate and the round trip and reads the
 * hot keys, until the client is gone and the display destroys itself. The Open methods ask
 * FreePlayer first, and the messages go to MessageLabels through GetWindow.
 */
#include "client/ui/hud/character_ui_controller.h"

#include <fmt/format.h>

#include "client/ui/events/event_panels.h"
#include "client/ui/events/reward_panel_ui_controller.h"
#include "client/ui/hud/buffs_ui_panel.h"
#include "client/ui/hud/command_ui_controller.h"
#include "client/ui/hud/control_panels.h"
#include "client/ui/hud/inspect_ui_controller.h"
#include "client/ui/hud/menu_panel_ui_controller.h"
#include "client/ui/hud/message_labels.h"
#include "client/ui/hud/options_ui_controller.h"
#include "client/ui/hud/quest_ui_controller.h"
#include "client/ui/hud/skills_ui_controller.h"
#include "client/ui/hud/status_displays.h"
#include "client/ui/hud/target_information_ui_controller.h"
#include "client/ui/loot/loot_ui_controller.h"
#include "client/ui/loot/pick_up.h"
#include "client/ui/menu/menu_ui_controller.h"
#include "client/ui/open_window.h"
#include "client/ui/player_access.h"
#include "platform/core/version.h"
#include "platform/net/network_client.h"
#include "shared/model/numbers.h"
#include "shared/network/notice_messages.h"

namespace morvane {
namespace {

// The share of the difference to the latest frame's time that is taken over in each frame. With
// 0.02 seconds kept and a frame of 0.03, the new value is 0.021, shown as 48 FPS.
constexpr float kFrameTimeSmoothing = 0.1f;

// Kept in the world's shared state so that Of can find the display; Awake fills it in.
struct Registration {
  Handle<CharacterUIController> hud;
};

struct HotKey {
  Key key;
  // The desktop's button for the same action, if it has one.
  std::string_view button;
  void (CharacterUIController::*action)();
};

// ReadHotKeys and AddControlPanel both walk this table, so a new row brings its key and its button
// together.
constexpr HotKey kHotKeys[] = {
    {Key{'I'}, "inventoryShortcut", &CharacterUIController::OpenInventoryMenu},
    {Key{'C'}, "statsShortcut", &CharacterUIController::OpenStatsMenu},
    {Key{'P'}, "professionsShortcut", &CharacterUIController::OpenProfessionMenu},
    {Key{'K'}, "skillsShortcut", &CharacterUIController::OpenSkillsMenu},
    {Key::Escape, "", &CharacterUIController::OpenOptionsMenu},
    {Key{'G'}, "pickUp", &CharacterUIController::PickUp},
};

}  // namespace

CharacterUIController::CharacterUIController(ClientPlayer& client) : BaseUIController("hud/hud"), _client(client) {}

CharacterUIController* CharacterUIController::Of(World& world) { return world.Shared<Registration>().hud.Get(); }

void CharacterUIController::Awake() {
  GetWorld().Shared<Registration>().hud = this;
  Root().Set("touch", GetDisplay().IsTouch());
  Label(Find("version")).SetText(fmt::format("v. {}", ProgramVersion()));
  _loadingPanel = GetDisplay().Load("world/loading_screen");
  AddOwnWindows();
  AddControlPanel();
  // The handlers call GetWindow, which throws for a window that has not been added, so the windows
  // come first.
  Listen(*_client);
  Show();
}

void CharacterUIController::AddOwnWindows() {
  AddWindow<MessageLabels>(Find("banner"));
  AddWindow<HealthManaUIController>().Show();
  AddWindow<ExperienceBarUIController>(Find("experienceBar"));
  AddWindow<BuffsUIPanel>(Find("buffs"));
  AddWindow<RespawnUIController>();
  AddWindow<LootUIController>();

  auto& options = AddWindow<OptionsUIController>();
  // The inner windows are made first, as the outer one takes them by reference. C++ leaves open
  // which of the menu and the quest window is made before the other; GetWindow looks them up by
  // type, not by position.
  auto& commands = AddWindow<CommandUIController>(AddWindow<MenuUIController>(), AddWindow<QuestUIController>());
  auto& target = AddWindow<TargetInformationUIController>(AddWindow<InspectUIController>());
  AddWindow<MenuPanelUIController>(Find("menuBar"), options, commands, target);
  AddMenuPage(options);
}

void CharacterUIController::AddControlPanel() {
  const Widget area = Find("controlsArea");
  // The touch panel derives from the desktop one, so either can be held as a PcUIController.
  PcUIController& panel =
      GetDisplay().IsTouch() ? AddWindow<MobileUIController>(area) : AddWindow<PcUIController>(area);
  panel.Show();
  AddWindow<SkillsUIController>(area.Find("actionBar"));
  for (const HotKey& hotKey : kHotKeys) {
    // Escape has no button and a layout may lack one, so only those found are connected.
    if (!hotKey.button.empty() && area.Has(hotKey.button)) OnClick(hotKey.button, hotKey.action);
  }
}

void CharacterUIController::Listen(ClientPlayer& client) {
  client.LoadingPanelWanted.Connect(*this, &CharacterUIController::LoadingPanel);
  client.MapNameShown.Connect(*this, &CharacterUIController::ShowMapNameText);
  client.ServerMessageShown.Connect(*this, &CharacterUIController::ShowServerMessage);
  client.GameMessageShown.Connect(*this, &CharacterUIController::ShowGameMessage);
  client.ErrorMessageShown.Connect(*this, &CharacterUIController::ShowErrorMessage);
  client.CloseMenuWanted.Connect(*this, &CharacterUIController::CloseMenu);
  // Qualified, because the member PickUp would hide the free function.
  client.LootClicked.Connect(*this, [&client](Loot& loot) { morvane::PickUp(client.GetPlayer(), loot); });

  Player& player = client.GetPlayer();
  player.TargetRpcShowDevilArenaEndPanel.Serve(*this, &CharacterUIController::ShowDevilArenaEndPanel);
  player.TargetRpcShowChaosCastleDungeonEndPanel.Serve(*this, &CharacterUIController::ShowChaosCastleDungeonEndPanel);
  player.TargetRpcChaosCastleRewardChestItemsCallback.Serve(
      *this, &CharacterUIController::ChaosCastleRewardChestItemsCallback);

  NetworkClient& network = GetWorld().Client();
  network.RegisterHandler<GameCommunicateMessage>(
      *this, [this](const GameCommunicateMessage& refusal) { ShowErrorMessage(refusal.message.value_or("")); });
  network.RegisterHandler<ServerMessageMessage>(
      *this, [this](const ServerMessageMessage& notice) { ShowServerMessage(notice.message.value_or("")); });
}

void CharacterUIController::Update() {
  // OnDestroy takes the windows along, and nothing more is drawn or read in this frame.
  if (!_client || _client->IsDestroyed()) return Destroy();
  BaseUIController::Update();
  DrawReadings();
  ReadHotKeys();
}

void CharacterUIController::OnDestroy() {
  _loadingPanel.Destroy();
  for (const Handle<Window>& window : _windows) {
    // A window may have been destroyed on its own before, which leaves its handle empty.
    if (window) window->Destroy();
  }
}

void CharacterUIController::DrawReadings() {
  _deltaTime += (GetWorld().DeltaTime() - _deltaTime) * kFrameTimeSmoothing;
  // The average is zero until a frame has taken time, and must not be divided by. As it climbs
  // from zero, the reading starts high: steady frames of 0.02 seconds begin near 500 and sink
  // towards 50.
  if (_deltaTime > 0) _fpsText.Write(fmt::format("FPS: {}", SaturatingCast<int32_t>(std::ceil(1 / _deltaTime))));
  if (const NetworkClient& network = GetWorld().Client(); network.IsConnected()) {
    // Unlike the game's other texts, this one rounds halves to the even neighbour.
    _ping.Write(fmt::format("RTT: {}ms", std::lrint(network.RoundTripTime() * 1000)));
  }
}

void CharacterUIController::ReadHotKeys() {
  for (const HotKey& hotKey : kHotKeys) {
    if (GetDisplay().GetInput().GetKeyDown(hotKey.key)) (this->*hotKey.action)();
  }
}

Widget CharacterUIController::Area(HudArea area) const {
  return Find(area == HudArea::Chat ? "chatArea" : area == HudArea::Party ? "partyArea" : "noticesArea");
}

void CharacterUIController::OpenStatsMenu() { OpenPage(MenuType::Stats); }
void CharacterUIController::OpenInventoryMenu() { OpenPage(MenuType::Inventory); }
void CharacterUIController::OpenSkillsMenu() { OpenPage(MenuType::Skills); }
void CharacterUIController::OpenProfessionMenu() { OpenPage(MenuType::Professions); }

void CharacterUIController::OpenPage(MenuType page) {
  // Asked before CloseMenu, so that a refused page leaves the open ones as they are.
  if (!FreePlayer(GetWorld())) return;
  CloseMenu();
  GetWindow<MenuUIController>().Open(page);
}

// Takes no interaction lock, unlike the options button of the menu bar.
void CharacterUIController::OpenOptionsMenu() {
  if (FreePlayer(GetWorld())) GetWindow<OptionsUIController>().Show();
}

void CharacterUIController::OpenLootPanel(Loot& loot) {
  if (FreePlayer(GetWorld())) GetWindow<LootUIController>().Open(loot);
}

void CharacterUIController::PickUp() {
  const ClientPlayer* client = FreePlayer(GetWorld());
  if (!client) return;
  LootUIController& lootPanel = GetWindow<LootUIController>();
  // An open loot panel takes the key for itself; PickUpAction is used only while it is hidden.
  lootPanel.IsShown() ? lootPanel.PickUpAll() : PickUpAction(client->GetPlayer());
}

// Hides the pages given to AddMenuPage, of which the options are one, and then the menu window,
// which is found by its type.
void CharacterUIController::CloseMenu() {
  for (const Handle<Window>& page : _menus) {
    if (page) page->Hide();
  }
  GetWindow<MenuUIController>().HideMenu();
}

void CharacterUIController::ShowMapNameText(const std::string& regionName) {
  GetWindow<MessageLabels>().ShowMapName(regionName);
}

void CharacterUIController::ShowServerMessage(const std::string& message) {
  GetWindow<MessageLabels>().ShowServerMessage(message);
}

void CharacterUIController::ShowGameMessage(const std::string& message) {
  GetWindow<MessageLabels>().ShowGameMessage(message);
}

void CharacterUIController::ShowErrorMessage(const std::string& message) {
  GetWindow<MessageLabels>().ShowErrorMessage(message);
}

void CharacterUIController::ShowDevilArenaEndPanel(int32_t bonusXp) {
  WindowOf<DevilArenaEndUIController>(GetWorld()).Open(bonusXp);
}

void CharacterUIController::ShowChaosCastleDungeonEndPanel(int32_t bonusXp) {
  WindowOf<ChasoCastleDungeonEndUIController>(GetWorld()).Open(bonusXp);
}

void CharacterUIController::ChaosCastleRewardChestItemsCallback(const std::vector<LootItem>& items) {
  // Completes the request that the reward window made: its rows are rebuilt from this answer.
  WindowOf<ChasoCastlleRewardPanelUIController>(GetWorld()).ChaosCastleRewardChestItemsCallback(items);
}

}  // namespace morvane
