// The heads-up display: the parent of the in-world windows, their hot keys, and the way to show the player a message.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "client/ui/base_ui_controller.h"

namespace morvane {

class ClientPlayer;
class Loot;
struct LootItem;
enum class MenuType;

// The parts of the screen that are kept free for other displays.
enum class HudArea { Chat, Party, Notices };

// It ends with the local player, and its windows end with it.
class CharacterUIController : public BaseUIController {
 public:
  explicit CharacterUIController(ClientPlayer& client);
  // None while there is no local player.
  static CharacterUIController* Of(World& world);

  // Makes T(args...), a window of its own or a display within an Area.
  template <class T, class... Args>
  T& AddWindow(Args&&... args) {
    T& window = Add<T>(std::forward<Args>(args)...);
    _windows.emplace_back(window);
    return window;
  }
  // The T that was added. Throws when there is none.
  template <class T>
  T& GetWindow() const {
    for (const Handle<Window>& window : _windows) {
      if (T* found = dynamic_cast<T*>(window.Get())) return *found;
    }
    throw std::logic_error("The heads-up display has no such window");
  }
  Widget Area(HudArea area) const;
  // Has the window hidden by CloseMenu, and whenever a hot key opens a page.
  void AddMenuPage(Window& page) { _menus.emplace_back(page); }

  // These do nothing while the player is dead or the interaction lock is held.
  void OpenStatsMenu();
  void OpenInventoryMenu();
  void OpenSkillsMenu();
  void OpenProfessionMenu();
  void OpenOptionsMenu();
  void OpenLootPanel(Loot& loot);
  void PickUp();

  // Leaves the interaction lock as it is.
  void CloseMenu();
  void LoadingPanel(bool isOn) { _loadingPanel.SetActive(isOn); }
  void ShowMapNameText(const std::string& regionName);
  void ShowServerMessage(const std::string& message);
  void ShowGameMessage(const std::string& message);
  void ShowErrorMessage(const std::string& message);
  void ShowDevilArenaEndPanel(int32_t bonusXp);
  void ShowChaosCastleDungeonEndPanel(int32_t bonusXp);
  void ChaosCastleRewardChestItemsCallback(const std::vector<LootItem>& items);

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void AddOwnWindows();
  void AddControlPanel();
  void Listen(ClientPlayer& client);
  void OpenPage(MenuType page);
  void DrawReadings();
  void ReadHotKeys();

  Handle<ClientPlayer> _client;
  std::vector<Handle<Window>> _windows, _menus;
  Widget _loadingPanel;
  Label _fpsText = Find("fps");
  Label _ping = Find("ping");
  float _deltaTime = 0;
};

}  // namespace morvane
