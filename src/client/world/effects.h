// The short-lived pictures of attacks and skills. They only draw; docs/content.md gives their templates' keys.
#pragma once

#include <optional>

#include "client/world/view.h"

namespace morvane {

class GameEntity;

// The template of the effect with this name; none when there is no such effect.
std::optional<std::string> GetAnimationPrefab(World& world, std::string_view animationName);

// The time that an effect is given to last.
class CustomAnimationDuration {
 public:
  explicit CustomAnimationDuration(float duration) : _duration(duration) {}

  // Counts a frame. True from the first one that begins after the time is up.
  bool HasRunOut(float frameSeconds) { return std::exchange(_elapsed, _elapsed + frameSeconds) > _duration; }

 private:
  float _duration;
  float _elapsed = 0;
};

// Stays where it is put and ends with its sprite, unless that loops.
class Effect : public Drawn<SceneObject> {
 public:
  // Has it end after so many seconds instead.
  void SetDuration(float seconds) { _lifetime.emplace(seconds); }

 protected:
  void Configure(const Properties& values) override;
  void Awake() override;
  void Update() override;
  void Draw(Canvas& canvas) override;

  float _growth = 1;
  bool _mirrored = false;

 private:
  // How one of many alike, set down side by side, differs from the others: a little aside, larger or smaller,
  // mirrored, and ahead in its clip. Drawn from its place, so that every client sees the same.
  struct Variation {
    Vec2 shift{0, 0};
    float scale = 1;
    bool mirrored = false;
    float lead = 0;  // Seconds.
  };
  Variation Vary() const;

  const Sprite* _sprite = nullptr;
  float _scale = 1;
  bool _ground = false;
  bool _standing = false;
  float _scatter = 0;
  std::optional<CustomAnimationDuration> _lifetime;
};

// Follows an entity, and ends with it at the latest. One that is given none stays put.
class AnimationBehaviour : public Effect {
 public:
  void Follow(GameEntity& target, Vec2 shift);

 private:
  void LateUpdate() override;

  std::optional<Handle<GameEntity>> _target;
  Vec2 _shift{0, 0};
};

// Flies from where it is made to an entity or, without one or once that is gone, to a point.
class ProjectileScript : public Effect {
 public:
  // Before it wakes. The target may be none.
  void Aim(GameEntity* target, Vec2 targetPosition, float speed);

 private:
  void Awake() override;
  void Update() override;
  Vec2 Destination() const;

  Handle<GameEntity> _target;
  Vec2 _targetPosition{0, 0};
  float _projectileSpeed = 0;
  float _rotatingSpeed = 0;
  float _rotation = 0;
};

// Circles the point where it is made, a little less than once.
class SpinningSlashAnimationController : public Effect {
 private:
  void Awake() override;
  void Update() override;

  Vec2 _rotationCenter{0, 0};
  float _angle = 0;
};

// A ring that grows to the range of a shout, at the level at which the local player knows it.
class ShoutRing : public Effect {
 protected:
  ShoutRing(uint8_t skillId, float scaleForAUnit);

 private:
  void Awake() override;
  void Update() override { SetStepping(Phase::Frame, false); }
  void FixedUpdate() override;

  float _range;
};

struct TauntAnimationController : ShoutRing {
  TauntAnimationController();
};

struct WarcryAnimationController : ShoutRing {
  WarcryAnimationController();
};

// The picture of a projectile that is an object of the server's.
class NetworkProjectileView : public View {
 public:
  explicit NetworkProjectileView(SceneObject& projectile);

 private:
  void Draw(Canvas& canvas) override;

  const Sprite* _sprite;
};

}  // namespace morvane
