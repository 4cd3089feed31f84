// What the client's own character does on this client: the interaction lock, messages, logout, travel and items.
// Choosing a target and attacking are in PlayerTargeting, a component beside it.
#pragma once

#include <string>
#include <utility>

#include "client/preferences.h"
#include "platform/core/scene_object.h"
#include "platform/core/signal.h"
#include "shared/model/interactions_block.h"
#include "shared/model/warp_point.h"

namespace morvane {

class Loot;
class Player;
class PlayerTargeting;
struct GameItem;

// Only the local player has one: `player.Get<ClientPlayer>()`.
class ClientPlayer : public Component {
 public:
  explicit ClientPlayer(Player& player);
  // None until the local player exists.
  static ClientPlayer* Of(World& world);

  // Raised as the local player starts, before any of the signals below: the moment to make the heads-up display.
  Signal<> Starting;
  // What the heads-up display is asked to do.
  Signal<bool> LoadingPanelWanted;
  Signal<const std::string&> MapNameShown, ServerMessageShown, GameMessageShown, ErrorMessageShown;
  Signal<> CloseMenuWanted;
  Signal<Loot&> LootClicked;
  // The sender and the line, for each local chat line of anyone in sight.
  Signal<const std::string&, const std::string&> LocalChatHeard;

  Player& GetPlayer() const { return _player; }
  PlayerTargeting& Targeting() const;

  // While one source holds the lock, another's block and release are ignored. Blocking stops the character.
  void BlockInteractions(BlockSource source, bool isBlocked);
  const InteractionsBlock& Interactions() const { return _interactionsBlock; }
  bool IsBlocked() const { return _interactionsBlock.IsBlocked; }
  // A window shown over the phone's controls without taking the lock, as the options that Escape shows, holds
  // them all the same: what lies under a window is not to be worked through it.
  void HoldTouchControls(bool held) { _touchControlsHeld = held; }
  // Whether the joystick, the taps on the world and the buttons of the fight may act.
  bool MayUseControls() const { return !IsBlocked() && !_touchControlsHeld; }

  void ShowServerMessage(const std::string& text) const { ServerMessageShown.Emit(text); }

  void ClientLogout();
  void ClientTryStopLogoutCounting() { _logoutCountdown.Stop(); }
  bool IsLogoutCouting() const { return _logoutCountdown.IsRunning(); }

  void ZonePortalEnter();
  // Whether the warp was asked for, and if not, why.
  std::pair<bool, std::string> ClientWarp(WarpPoint warpPoint);
  void ClientUseTownPortalScroll();
  // The panel goes when the server confirms an arrival, or after a while without one.
  void LoadingScreenOn();

  // Slots are 0 to 4.
  void UseSkill(uint8_t slot);
  void ClientSwitchSet();
  void ClientUseUsable(uint8_t usableItemTypeId);
  void ClientSetDefaultPotion(const GameItem& item);
  uint8_t DefaultPotion() const { return _defaultPotionType; }
  uint8_t DefaultEther() const { return _defaultEtherType; }

  void SetActiveJoystick(JoystickType type);

 private:
  void Awake() override;
  void StartLocalPlayer();
  Routine CountDownToLogout();
  void BeginWarp();
  void Arrive(Vec2 position);
  // Ends the warp after the delay, in place of any end that was due.
  void FadeLoadingScreen(double delay);

  Player& _player;
  InteractionsBlock _interactionsBlock;
  RoutineHandle _logoutCountdown, _warpEnd;
  Vec2 _warpPosition{0, 0};
  bool _isWarping = false;
  bool _touchControlsHeld = false;
  uint8_t _defaultPotionType = 0, _defaultEtherType = 0;
};

}  // namespace morvane
