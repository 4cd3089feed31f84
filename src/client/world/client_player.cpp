/*
 * Stands between the local player's networked object and the client's windows. Messages from the
 * server are passed on as signals, and requests from the interface are checked here before they go
 * out as commands. A warp raises the loading panel and starts a timer that takes it down again;
 * Arrive replaces that timer with a shorter one. The interaction block has one holder at a time,
 * which the order of calls around a warp depends on.
 */
#include "client/world/client_player.h"

#include <fmt/format.h>

#include "client/lobby/client_manager.h"
#include "client/world/entity_effects.h"
#include "client/world/player_input.h"
#include "client/world/player_targeting.h"
#include "client/world/town_scene.h"
#include "platform/gui/display.h"
#include "platform/net/network_client.h"
#include "shared/items/inventory.h"
#include "shared/model/map_constants.h"
#include "shared/model/zone_provider.h"
#include "shared/network/account_messages.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr double kLoadingFadeSeconds = 0.3;
// The server answers a warp that it refuses with nothing at all.
constexpr double kWarpPatienceSeconds = 4;

}  // namespace

ClientPlayer::ClientPlayer(Player& player) : Component(player), _player(player) {}

ClientPlayer* ClientPlayer::Of(World& world) {
  const Player* player = Player::LocalPlayer(world);
  return player ? player->Find<ClientPlayer>() : nullptr;
}

PlayerTargeting& ClientPlayer::Targeting() const { return _player.Get<PlayerTargeting>(); }

void ClientPlayer::Awake() {
  // One helper serves the four text calls; the signals are members, so the reference captured here
  // lasts as long as the component.
  const auto relay = [this](auto& call, Signal<const std::string&>& signal) {
    call.Serve(*this, [&signal](const std::string& text) { signal.Emit(text); });
  };
  relay(_player.TargetRpcShowMapName, MapNameShown);
  relay(_player.TargetRpcShowServerMessage, ServerMessageShown);
  relay(_player.TargetRpcShowGameMessage, GameMessageShown);
  relay(_player.TargetRpcShowErrorMessage, ErrorMessageShown);
  _player.TargetRpcSpawnedWithoutRegion.Serve(*this, &ClientPlayer::Arrive);
  _player.TargetRpcSpawned.Serve(*this, [this](Vec2 position, uint8_t region) {
    Arrive(position);
    MapNameShown.Emit(CharacterMapRegion::FromId(region).GetRegionFullName());
  });
  // A respawn clears the block whoever holds it, unlike BlockInteractions, which obeys the holder.
  _player.RpcRespawn.Serve(*this, [this] { _interactionsBlock = {}; });
  _player.StartedAsLocalPlayer.Connect(*this, &ClientPlayer::StartLocalPlayer);
}

void ClientPlayer::StartLocalPlayer() {
  Starting.Emit();
  LoadingPanelWanted.Emit(true);
  const DeviceSettings& settings = Display::Of(GetWorld()).Settings();
  // These are the keys that ClientSetDefaultPotion writes, so reading and writing must keep to the
  // same ones.
  _defaultPotionType = settings.GetInt(BaseConstants::DefaultPotion, UsableItemType::Ids::MaxPotion);
  _defaultEtherType = settings.GetInt(BaseConstants::DefaultEther, UsableItemType::Ids::MaxEther);
  SetActiveJoystick(Preferences(settings).Movement());
  _player.CmdGetRegionName();
  LoadingPanelWanted.Emit(false);
  if (TownScene* town = TownScene::Of(GetWorld())) town->CloseLoadingPanel();
}

void ClientPlayer::SetActiveJoystick(JoystickType type) { _player.Get<PlayerInput>().SetActiveJoystick(type); }

void ClientPlayer::BlockInteractions(BlockSource source, bool isBlocked) {
  const BlockSource holder = _interactionsBlock.BlockSource;
  // The first source to block keeps the block: while Menu holds it, a call from Warping is
  // ignored, whether it sets or lifts. Only the holder can release it here.
  if (holder != BlockSource::None && holder != source) return;
  // A window may renew its block every frame; one stop is enough.
  if (isBlocked && !IsBlocked()) _player.CmdStopMoving();
  _interactionsBlock = {isBlocked, isBlocked ? source : BlockSource::None};
}

void ClientPlayer::ClientLogout() {
  if (ClientManager* manager = ClientManager::Singleton(GetWorld())) manager->ExpectLogout();
  GetWorld().Client().Send(LogoutMessage{});
  // A second logout request restarts the countdown instead of running two side by side.
  _logoutCountdown.Stop();
  _logoutCountdown = StartRoutine(CountDownToLogout());
}

Routine ClientPlayer::CountDownToLogout() {
  // The countdown merely shows messages: a value of 3 would give 3, 2, 1, one second apart. It
  // closes no connection itself.
  for (int left = BaseConstants::LogoutTimeInSeconds; left > 0; --left) {
    _player.Get<EntityEffects>().ClientShowInstaMessage(fmt::format("Disconnecting in {}", left),
                                                        FloatingValueType::Normal);
    co_await Seconds(1);
  }
}

void ClientPlayer::ZonePortalEnter() {
  const auto zone = ZoneProvider::GetZonePosition(_player.Position());
  if (!zone) return;
  if (const int needed = ZoneProvider::LevelEnter(zone->Region); _player.Level() < needed) {
    return GameMessageShown.Emit(fmt::format("You need {} level to enter this area", needed));
  }
  // Nothing is sent while an earlier portal request is pending, nor when the zone's position is
  // the one where the player last arrived. The flag is set before the command and cleared by the
  // timer in FadeLoadingScreen.
  if (_isWarping || NearlyEqual(zone->Position, _warpPosition)) return;
  _isWarping = true;
  BeginWarp();
  _player.CmdChangeLocation();
}

std::pair<bool, std::string> ClientPlayer::ClientWarp(WarpPoint warpPoint) {
  const int needed = ZoneProvider::LevelEnter(ZoneProvider::GetWarpRegion(warpPoint).value());
  if (_player.Level() < needed) return {false, fmt::format("You need {} level to warp to this area", needed)};
  if (_player.Coins() < MapConstants::WarpCost::Warps().at(warpPoint)) return {false, "You don't have enough coins!"};
  BeginWarp();
  _player.CmdWaystoneWarp(warpPoint);
  // True means that the request was sent, not that the server has agreed to it.
  return {true, ""};
}

void ClientPlayer::ClientUseTownPortalScroll() {
  const auto isScroll = [](const GameItem& item) { return item.UsableItemType() == UsableItemType::TownPortalScroll; };
  if (!ContainsExt(_player.Inventory(), isScroll)) return;
  // The menu's block has to go first. While Menu held it, the Warping block that BeginWarp asks
  // for would be ignored.
  BlockInteractions(BlockSource::Menu, false);
  BeginWarp();
  CloseMenuWanted.Emit();
  _player.CmdTownPortal();
}

void ClientPlayer::BeginWarp() {
  BlockInteractions(BlockSource::Warping, true);
  LoadingScreenOn();
}

void ClientPlayer::LoadingScreenOn() {
  LoadingPanelWanted.Emit(true);
  // If no arrival follows, the panel goes down after this time and the player may try again.
  FadeLoadingScreen(kWarpPatienceSeconds);
}

void ClientPlayer::Arrive(Vec2 position) {
  // What waited its turn belongs to the place that was left.
  _player.Get<EntityEffects>().ClearPopups();
  // Remembered for ZonePortalEnter, which compares it with the zone's position.
  _warpPosition = position;
  FadeLoadingScreen(kLoadingFadeSeconds);
}

void ClientPlayer::FadeLoadingScreen(double delay) {
  // One timer is kept for both cases. Were the 4-second one left running after an arrival, it
  // could end the loading screen of a later warp too early.
  _warpEnd.Stop();
  _warpEnd = After(delay, [this] {
    LoadingPanelWanted.Emit(false);
    // Lifts nothing if another source has taken the block.
    BlockInteractions(BlockSource::Warping, false);
    _isWarping = false;
  });
}

void ClientPlayer::ClientSwitchSet() {
  // Too early a switch is dropped before it can stop a logout countdown.
  if (_player.NetworkTime() <= _player.SwitchSetNextTimeUse()) return;
  ClientTryStopLogoutCounting();
  _player.CmdSwitchSet();
}

void ClientPlayer::ClientUseUsable(uint8_t usableItemTypeId) {
  ClientTryStopLogoutCounting();
  _player.CmdUseUsableItem(usableItemTypeId);
}

void ClientPlayer::ClientSetDefaultPotion(const GameItem& item) {
  if (!item.IsPotionOrEther()) return;
  const uint8_t type = item.UsableItemType().Id;
  (item.IsEther() ? _defaultEtherType : _defaultPotionType) = type;
  const char* key = item.IsEther() ? BaseConstants::DefaultEther : BaseConstants::DefaultPotion;
  Display::Of(GetWorld()).Settings().SetInt(key, type);
}

}  // namespace morvane
