/*
 * Runs the short-lived pictures of skills and projectiles, from the reading of their template to
 * their end. Effect gives the shared drawing and an optional lifetime; the derived classes move,
 * turn or grow the picture by overriding the update steps. Those that replace Update without
 * calling the base do not count the lifetime, and end by arrival, angle or size instead. A
 * ProjectileScript must be aimed before it wakes, because Awake already reads the destination.
 */
#include "client/world/effects.h"

#include <cmath>

#include "client/world/skill_use.h"
#include "platform/core/content.h"
#include "shared/entities/geometry.h"
#include "shared/player/player.h"

namespace morvane {

std::optional<std::string> GetAnimationPrefab(World& world, std::string_view animationName) {
  std::string name = "Animations/Prefabs/" + std::string(animationName);
  if (!world.GetContent().FindTemplate(name)) return std::nullopt;
  return name;
}

void Effect::Configure(const Properties& values) {
  _sprite = FindSprite(values.Get<std::string>("sprite"));
  _scale = values.Get("scale", _scale);
  _ground = values.Get("ground", _ground);
  _standing = values.Get("standing", _standing);
  _scatter = values.Get("scatter", _scatter);
  // A given duration wins over the sprite's own. A looping sprite without one has no time limit,
  // and a missing sprite gets 0, so the effect goes on the second frame.
  if (values.Has("duration")) {
    SetDuration(values.Get<float>("duration"));
  } else if (!_sprite || !_sprite->loop) {
    SetDuration(_sprite ? static_cast<float>(_sprite->Duration()) : 0);
  }
}

void Effect::Awake() { PlaySoundOf(*this, "sound"); }

void Effect::Update() {
  if (_lifetime && _lifetime->HasRunOut(GetWorld().DeltaTime())) Destroy();
}

Effect::Variation Effect::Vary() const {
  if (_scatter <= 0) return {};
  // A few numbers from 0 to 1 that only the place decides.
  uint32_t seed = static_cast<uint32_t>(std::lround(Position().x * 16)) * 73856093u ^
                  static_cast<uint32_t>(std::lround(Position().y * 16)) * 19349663u;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  next();
  const float angle = next() * 6.2831853f, reach = next() * _scatter;
  // The braces are evaluated from left to right, so a draw added or moved changes all the numbers
  // after it. The scale runs from 0.75 to just under 1.2.
  return {.shift = Vec2{std::cos(angle), std::sin(angle)} * reach,
          .scale = 0.75f + 0.45f * next(),
          .mirrored = next() < 0.5f,
          .lead = 0.2f * next() * (_sprite ? _sprite->Duration() : 0)};
}

void Effect::Draw(Canvas& canvas) {
  const Variation variation = Vary();
  const Vec2 place = Position() + variation.shift;
  SpriteDraw picture = Standing(_sprite, Age() + variation.lead, place);
  // One that stands among the figures hides what is behind it and is hidden by what is in front.
  picture.layer = _ground ? DrawLayer::Floor : _standing ? DrawLayer::Figures : DrawLayer::Effects;
  // Two mirrorings cancel each other out.
  picture.mirrored = _mirrored != variation.mirrored;
  picture.degrees = Rotation();
  picture.scale = _scale * _growth * variation.scale;
  canvas.Draw(picture);
}

void AnimationBehaviour::Follow(GameEntity& target, Vec2 shift) {
  _target = target;
  _shift = shift;
}

void AnimationBehaviour::LateUpdate() {
  // An effect never given a target stays, while one whose target is gone ends with it; the
  // optional tells these two cases apart.
  if (!_target) return;
  const GameEntity* target = _target->Get();
  if (!target || target->IsDestroyed()) return Destroy();
  SetPosition(target->TargetPoint() + _shift);
}

void ProjectileScript::Aim(GameEntity* target, Vec2 targetPosition, float speed) {
  _target = target;
  _targetPosition = targetPosition;
  _projectileSpeed = speed;
}

// Once the target is gone the handle is empty, and the flight goes on to the point given to Aim.
Vec2 ProjectileScript::Destination() const { return _target ? _target->TargetPoint() : _targetPosition; }

void ProjectileScript::Awake() {
  constexpr float kUsualRotatingSpeed = 5;
  PlaySoundOf(*this, "audioOnStart");
  if (Values().Get("isRotating", false)) {
    _rotatingSpeed = Values().Get("rotatingSpeed", kUsualRotatingSpeed);
    _mirrored = _targetPosition.x < Position().x;
  }
  // The angle is set once, so a projectile does not turn to follow a target that moves.
  if (!Values().Get("turnOffAngle", false)) SetRotation(AngleTo(Position(), Destination()));
}

void ProjectileScript::Update() {
  constexpr float kArrivalDistance = 0.1f;
  constexpr float kDegreesForASpeedStep = -100;
  // Checked before the move, so the hit shows in the frame after the one that brings it within
  // reach.
  if (Distance(Position(), Destination()) < kArrivalDistance) {
    if (Values().Has("animationOnHit")) GetWorld().Instantiate(Values().Get<std::string>("animationOnHit"), Position());
    PlaySoundOf(*this, "audioOnHit");
    return Destroy();
  }
  const float seconds = GetWorld().DeltaTime();
  if (_rotatingSpeed != 0) {
    // The usual speed of 5 makes 500 degrees a second. The count starts again from 0 after a full
    // turn.
    _rotation += _rotatingSpeed * kDegreesForASpeedStep * seconds;
    if (_rotation < -360) _rotation = 0;
    SetRotation(_mirrored ? -_rotation : _rotation);
  }
  SetPosition(MoveTowards(Position(), Destination(), _projectileSpeed * seconds));
}

void SpinningSlashAnimationController::Awake() {
  Effect::Awake();
  _rotationCenter = Position();
}

void SpinningSlashAnimationController::Update() {
  // In radians, a full circle being about 6.28. At the default angular speed of 10 the circling
  // lasts 0.58 seconds.
  constexpr float kLastAngle = 5.8f;
  SetPosition(_rotationCenter + Vec2{std::cos(_angle), std::sin(_angle)} * Values().Get("rotationRadius", 1.0f));
  _angle += GetWorld().DeltaTime() * Values().Get("angularSpeed", 10.0f);
  if (_angle >= kLastAngle) Destroy();
}

ShoutRing::ShoutRing(uint8_t skillId, float scaleForAUnit)
    : _range(KnownSkillRange(Player::LocalPlayer(GetWorld()), skillId) * scaleForAUnit) {}

void ShoutRing::Awake() {
  Effect::Awake();
  _growth = Values().Get("minScale", _growth);
}

// Growth goes by fixed steps, so it does not depend on the frame rate. A Taunt of range 4 has a
// limit of 6; starting from a size of 1, it ends on the 15th step, at 6.25.
void ShoutRing::FixedUpdate() {
  constexpr float kGrowthForAStep = 0.35f;
  _growth += kGrowthForAStep;
  if (_growth >= _range) Destroy();
}

TauntAnimationController::TauntAnimationController() : ShoutRing(CharacterSkillType::Ids::Taunt, 1.5f) {}

WarcryAnimationController::WarcryAnimationController() : ShoutRing(CharacterSkillType::Ids::Warcry, 2.05f) {}

NetworkProjectileView::NetworkProjectileView(SceneObject& projectile)
    : View(projectile), _sprite(FindSprite(projectile.Values().Get<std::string>("sprite", ""))) {
  PlaySoundOf(projectile, "sound");
}

void NetworkProjectileView::Draw(Canvas& canvas) {
  // It flies between feet, and is seen at the height of the hands.
  constexpr Vec2 kHandHeight{0, 0.5f};
  SpriteDraw picture = Standing(_sprite, Age(), Object().Position() + kHandHeight);
  picture.layer = DrawLayer::Effects;
  picture.degrees = Object().Rotation();
  canvas.Draw(picture);
}

}  // namespace morvane
