/*
 * Polls the display's input on each update and turns it into movement commands, selections,
 * attacks and set switches for the local player. Movement is settled first, then the presses in
 * the world, then the keyboard, and the camera follows in the late update. MayAct gates what the
 * player does himself, while a click target hears of its press regardless. Directions go to the
 * server only as changes, tracked by _sentDirection and _nextSend.
 */
#include "client/world/player_input.h"

#include "client/world/click_target.h"
#include "client/world/player_targeting.h"
#include "platform/core/world.h"
#include "platform/gui/display.h"
#include "shared/entities/loot.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr Vec2 kStill{0, 0};
// At most one input a step, with room for a clock that does not divide the step evenly.
constexpr double kSendSpacing = World::kFixedStep - 0.001;

}  // namespace

PlayerInput::PlayerInput(Player& player)
    : Component(player), _player(player), _client(player.Get<ClientPlayer>()), _display(Display::Of(GetWorld())) {
  if (_display.IsTouch()) _joysticks = _display.Load("world/joysticks");
}

void PlayerInput::SetActiveJoystick(JoystickType type) {
  // An enum can hold a value outside its names after a cast; such a value leaves the present
  // controls as they are.
  if (type != JoystickType::Fixed && type != JoystickType::Floating && type != JoystickType::None) return;
  _mobilePointAndClickOn = type == JoystickType::None;
  const Joystick fixed = _joysticks.Find("fixedJoystick");
  const Joystick floating = _joysticks.Find("floatingJoystick");
  fixed.SetActive(type == JoystickType::Fixed);
  floating.SetActive(type == JoystickType::Floating);
  if (!_mobilePointAndClickOn) _activeJoystick = type == JoystickType::Fixed ? fixed : floating;
}

bool PlayerInput::MayAct() const { return !_player.IsDead() && _client.MayUseControls(); }

void PlayerInput::Update() {
  HandleMovement();
  for (const Vec2& point : _display.GetInput().WorldPresses()) {
    const ClickTarget* hit = ClickTarget::At(GetWorld(), point);
    // Asked again for each press, because handling an earlier one may have changed the player's
    // state.
    if (MayAct()) CheckClickOnScreen(point, hit);
    if (hit) hit->Clicked.Emit();
  }
  if (MayAct()) HandleKeyboardClick();
}

void PlayerInput::LateUpdate() { _display.GetCanvas().camera = _player.Position(); }

Vec2 PlayerInput::WantedDirection() const {
  // Zero here also acts as a release: if the last direction sent was not zero, HandleMovement
  // sends the stop once the player dies, casts or waits out an animation.
  if (!MayAct() || _player.Casting() || _player.NetworkTime() < _player.SkillAnimationWaitingTo()) return {0, 0};
  if (const Vec2 tilt = _activeJoystick.Axes(); tilt != Vec2{0, 0}) return tilt;
  const Input& input = _display.GetInput();
  // Without this, two keys at once would give a vector longer than one: (1, 1) becomes about
  // (0.71, 0.71). A joystick's tilt is passed on unscaled.
  return Normalized({input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")});
}

void PlayerInput::HandleMovement() {
  const Vec2 direction = WantedDirection();
  // Holding a key keeps the player here as pressing it does, though only a change is sent.
  if (!NearlyEqual(direction, kStill)) _client.ClientTryStopLogoutCounting();
  // The server keeps the last direction until the next, and decides what a release stops.
  const double now = GetWorld().Time();
  // Returning before _sentDirection is updated keeps a change that came too early pending, so a
  // later update sends it. A key released just after its press was sent still gets its stop; one
  // pressed again before then sends nothing.
  if (NearlyEqual(direction, _sentDirection) || now < _nextSend) return;
  _sentDirection = direction;
  _nextSend = now + kSendSpacing;
  _player.CmdHandleInput(direction);
}

void PlayerInput::CheckClickOnScreen(Vec2 point, const ClickTarget* hit) {
  PlayerTargeting& targeting = _client.Targeting();
  auto* entity = hit ? dynamic_cast<GameEntity*>(&hit->Object()) : nullptr;
  // The first click on a monster selects it and the next one attacks. A player who is clicked
  // again is only selected again.
  if (entity && !entity->IsPlayer() && entity == targeting.ClientSelectedTarget()) {
    targeting.Attack();
  } else if (entity) {
    targeting.SetTarget(*entity);
  } else if (auto* loot = hit ? dynamic_cast<Loot*>(&hit->Object()) : nullptr) {
    _client.LootClicked.Emit(*loot);
  } else {
    targeting.RemoveSelectedTarget();
    // A press on a figure that is neither entity nor loot clears the selection without walking
    // there. On touch displays, open ground moves the player only while no joystick is chosen.
    if (!hit && (!_display.IsTouch() || _mobilePointAndClickOn)) {
      _player.CmdMouseMove(point);
      SpawnMovePoint(point);
    }
  }
  // SetTarget does not raise this itself, so it is raised here after every branch.
  _player.TargetSelectedCallBack.Emit();
}

void PlayerInput::SpawnMovePoint(Vec2 origin) const { GetWorld().Instantiate("MovePoint", origin); }

void PlayerInput::HandleKeyboardClick() {
  if (_display.GetInput().GetKeyDown('F')) _client.Targeting().Attack();
  if (_display.GetInput().GetKeyDown('Q')) _client.ClientSwitchSet();
}

}  // namespace morvane
