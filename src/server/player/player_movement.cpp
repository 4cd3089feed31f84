/*
 * Turns keys and ground clicks into a direction and a status, and walks the player by them in each
 * fixed step. FollowInput runs first and may start, turn or stop a walk by keys;
 * ServerHandleMovement then takes the step or ends the walk. Both kinds of walk share one
 * direction, and the status tells which is under way.
 */
#include "server/player/player_movement.h"

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "server/player/player_session.h"
#include "shared/model/character_equipment_type.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr Vec2 kStill{0, 0};
constexpr float kArrivalDistance = 0.1f;
constexpr float kWingsSpeed = 4.9f, kGoodBootsSpeed = 4.4f;
constexpr uint8_t kGoodBootsLevel = 5;
constexpr double kSecondsSlowedByHit = 5;
constexpr float kUsualSlowDown = 3;

}  // namespace

PlayerMovement::PlayerMovement(Player& player) : PlayerComponent(player) {
  Require<PlayerSession>(player).Disconnecting.Connect(*this, [this] { _isLeaving = true; });
  player.CmdHandleInput.Serve(*this, &PlayerMovement::CmdHandleInput);
  player.CmdMouseMove.Serve(*this, &PlayerMovement::CmdMouseMove);
  player.CmdStopMoving.Serve(*this, &PlayerMovement::CmdStopMoving);
  // Worked out once here, because the signal below reports only later changes.
  _speedOfItems = SpeedOfItems();
  player.EquipmentChanged().Connect(*this, [this] { _speedOfItems = SpeedOfItems(); });
}

void PlayerMovement::CmdHandleInput(Vec2 direction) {
  if (!IsFinite(direction)) return;
  // Only the direction of the input counts, so a longer vector from a client walks no faster.
  _input = Normalized(direction);
  FollowInput();
}

// What the client's input did when it came every frame, which the server now does in each step instead: a held
// direction walks again whenever the player may, and keeps a player who asked to leave; a release stops a walk by keys.
void PlayerMovement::FollowInput() {
  const bool isReleased = _input == kStill;
  const Status status = _player.Status();
  // Here the player moves without keys, so released keys must not end it.
  const bool isSelfSteered =
      status == Status::Mouse_Moving || status == Status::NormalAttackChaseTarget || status == Status::SkillChaseTarget;
  // The second test keeps a player who already stands still from being set to IDLE again in every
  // step.
  if (isReleased && (isSelfSteered || NearlyEqual(_direction, kStill))) return;
  const bool isWalking = !isReleased && status == Status::MOVING && _direction == _input;
  if (isWalking && !_isLeaving) return;
  if (!_player.CanInteract() || _player.IsTrading()) return;
  if (!isReleased) {
    // A release does not come here, so letting go of the keys leaves a wait for leaving untouched.
    Session().ServerStopDisconnectCouting();
    _isLeaving = false;
  }
  _direction = _input;
  _player.ServerSetStatus(isReleased ? Status::IDLE : Status::MOVING);
}

// A click during a held status is dropped and not remembered, unlike a held key. The direction is
// set once and not aimed anew on the way. If a key is still held, FollowInput takes the walk over
// in the next step.
void PlayerMovement::CmdMouseMove(Vec2 position) {
  if (!IsFinite(position) || IsStatusHeld()) return;
  Session().ServerStopDisconnectCouting();
  _direction = Normalized(position - _player.Position());
  _mouseMoveDestination = position;
  _player.ServerSetStatus(Status::Mouse_Moving);
}

void PlayerMovement::CmdStopMoving() {
  if (IsWalking()) _player.ServerSetStatus(Status::IDLE);
}

void PlayerMovement::FixedUpdate() {
  FollowInput();
  ServerHandleMovement();
}

bool PlayerMovement::IsWalking() const {
  return _player.Status() == Status::MOVING || _player.Status() == Status::Mouse_Moving;
}

void PlayerMovement::ServerHandleMovement() {
  if (_player.Status() == Status::IDLE || IsStatusHeld()) return;
  // Comes before the IsWalking test, so it ends a chase as well as a walk. A chase that passes is
  // not moved here.
  if (!_player.CanAttack() || _player.NetworkTime() < _player.SkillAnimationWaitingTo()) {
    _player.ServerSetStatus(Status::IDLE);
    return;
  }
  if (!IsWalking()) return;

  const Vec2 from = _player.Position();
  const Vec2 direction = _direction;
  const Vec2 step = direction * (Speed() * GetWorld().DeltaTime());
  bool rounding = false;
  const Vec2 to = GetWorld().GetPhysics().Walk(from, step, _player.BodyRadius(), &rounding);
  // A walk that a wall has turned aside never arrives; it ends where it stops getting closer. Going round a post is
  // no turning aside.
  const Vec2 wayLeft = _mouseMoveDestination - from;
  // For a way left of (3, 0), a step turned aside to (0, 0.1) has a product of 0 and ends the
  // walk. Overshooting ends it too, as the next step leads away from the point. The position is
  // not written in that last step.
  const bool hasArrived = Length(wayLeft) < kArrivalDistance || (!rounding && Dot(to - from, wayLeft) <= 0);
  if (direction == kStill || (_player.Status() == Status::Mouse_Moving && hasArrived)) {
    _player.ServerSetStatus(Status::IDLE);
    return;
  }
  _player.SetPosition(to);
  _player.SetLookDirection(direction);
}

// A hit at 100 takes away the bonus of wings and boots until 105. A slowdown then divides what is
// left: 4.4 with a value of 2 gives 2.2, while a value of zero or less divides by 3 and so avoids
// a division by zero.
float PlayerMovement::Speed() const {
  const bool isSlowedByHit = _player.NetworkTime() < _player.LastTimeHitted() + kSecondsSlowedByHit;
  const float speed = isSlowedByHit ? BaseConstants::PlayerMoveSpeed : _speedOfItems;
  if (!_player.IsMovementSlowedDown()) return speed;
  const float divisor = _player.MovementSlowDownValue();
  return speed / (divisor > 0 ? divisor : kUsualSlowDown);
}

// The bonuses do not add up: wings decide before the boots are looked at.
float PlayerMovement::SpeedOfItems() const {
  if (!_player.Wings().IsEmpty()) return kWingsSpeed;
  if (_player.Worn(CharacterEquipmentType::Ids::Boots).itemLevel >= kGoodBootsLevel) return kGoodBootsSpeed;
  return BaseConstants::PlayerMoveSpeed;
}

}  // namespace morvane
