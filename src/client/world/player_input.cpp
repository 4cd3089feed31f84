#include "client/world/player_input.h"

#include "client/world/click_target.h"
#include "client/world/player_targeting.h"
#include "platform/gui/display.h"
#include "shared/entities/loot.h"
#include "shared/player/player.h"

namespace morvane {

PlayerInput::PlayerInput(Player& player)
    : Component(player), _player(player), _client(player.Get<ClientPlayer>()), _display(Display::Of(GetWorld())) {
  if (_display.IsTouch()) _joysticks = _display.Load("world/joysticks");
}

void PlayerInput::SetActiveJoystick(JoystickType type) {
  if (type != JoystickType::Fixed && type != JoystickType::Floating && type != JoystickType::None) return;
  _mobilePointAndClickOn = type == JoystickType::None;
  const Joystick fixed = _joysticks.Find("fixedJoystick");
  const Joystick floating = _joysticks.Find("floatingJoystick");
  fixed.SetActive(type == JoystickType::Fixed);
  floating.SetActive(type == JoystickType::Floating);
  if (!_mobilePointAndClickOn) _activeJoystick = type == JoystickType::Fixed ? fixed : floating;
}

bool PlayerInput::MayAct() const { return !_player.IsDead() && !_client.IsBlocked(); }

void PlayerInput::Update() {
  HandleMovement();
  for (const Vec2& point : _display.GetInput().WorldPresses()) {
    const ClickTarget* hit = ClickTarget::At(GetWorld(), point);
    if (MayAct()) CheckClickOnScreen(point, hit);
    if (hit) hit->Clicked.Emit();
  }
  if (MayAct()) HandleKeyboardClick();
}

void PlayerInput::LateUpdate() { _display.GetCanvas().camera = _player.Position(); }

Vec2 PlayerInput::WantedDirection() const {
  if (!MayAct() || _player.Casting() || _player.NetworkTime() < _player._skillAnimationWaitingTo) return {0, 0};
  if (const Vec2 tilt = _activeJoystick.Axes(); tilt != Vec2{0, 0}) return tilt;
  const Input& input = _display.GetInput();
  return Normalized({input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")});
}

void PlayerInput::HandleMovement() {
  const Vec2 direction = WantedDirection();
  // The direction of a walk to a clicked point stays set through a chase that follows it, which no key began.
  const Status status = _player.Status();
  const bool selfSteered =
      status == Status::Mouse_Moving || status == Status::NormalAttackChaseTarget || status == Status::SkillChaseTarget;
  const bool nothingToStop = selfSteered || NearlyEqual(_player._movement, {0, 0});
  if (NearlyEqual(direction, {0, 0}) && nothingToStop) return;
  _client.ClientTryStopLogoutCounting();
  _player.CmdHandleInput(direction);
}

void PlayerInput::CheckClickOnScreen(Vec2 point, const ClickTarget* hit) {
  PlayerTargeting& targeting = _client.Targeting();
  auto* entity = hit ? dynamic_cast<GameEntity*>(&hit->Object()) : nullptr;
  if (entity && !entity->IsPlayer() && entity == targeting.ClientSelectedTarget()) {
    targeting.Attack();
  } else if (entity) {
    targeting.SetTarget(*entity);
  } else if (auto* loot = hit ? dynamic_cast<Loot*>(&hit->Object()) : nullptr) {
    _client.LootClicked.Emit(*loot);
  } else {
    targeting.RemoveSelectedTarget();
    if (!hit && (!_display.IsTouch() || _mobilePointAndClickOn)) {
      _player.CmdMouseMove(point);
      SpawnMovePoint(point);
    }
  }
  _player.TargetSelectedCallBack.Emit();
}

void PlayerInput::SpawnMovePoint(Vec2 origin) const { GetWorld().Instantiate("MovePoint", origin); }

void PlayerInput::HandleKeyboardClick() {
  if (_display.GetInput().GetKeyDown('F')) _client.Targeting().Attack();
  if (_display.GetInput().GetKeyDown('Q')) _client.ClientSwitchSet();
}

}  // namespace morvane
