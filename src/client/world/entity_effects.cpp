/*
 * Answers an entity's RPCs on the client by showing popup texts, skill animations and projectiles.
 * Ordinary popups wait in a queue that Update empties at a steady pace; instant ones skip it, and
 * both end in ClientShowInstaMessage, which takes a text from the pool and finds it a free place.
 * Animations all pass through PlayAnimation and projectiles through SpawnProjectile, where an
 * unknown name shows nothing. Delayed work copies its arguments, and what is looked up before the
 * delay and what after it differs from method to method.
 */
#include "client/world/entity_effects.h"

#include "client/world/effects.h"
#include "client/world/floating_text_controller.h"
#include "platform/core/object_pooler.h"
#include "platform/gui/display.h"
#include "shared/entities/game_entity.h"
#include "shared/model/constants.h"

namespace morvane {

using std::string;

EntityEffects::EntityEffects(GameEntity& entity) : Component(entity), _entity(entity) {}

void EntityEffects::Awake() {
  _entity.RpcShowPopupMessage.Serve(*this, [this](const string& message, FloatingValueType type) {
    _messagePopupModels.push_back({message, type});
    // Update switches its own stepping off when the queue is empty, so each new message has to
    // switch it on again.
    SetStepping(Phase::Frame, true);
  });
  _entity.RpcShowInstaPopupMessage.Serve(*this, &EntityEffects::ClientShowInstaMessage);
  ServeAnimations();
  _entity.RpcSpawnProjectile.Serve(*this, [this](NetId target, const string& name, float delay, float speed) {
    ClientSpawnProjectile(name, target, delay, speed);
  });
  _entity.RpcSpawnProjectileWithStartPosition.Serve(
      *this, [this](NetId target, const string& name, Vec2 start, float delay, float speed) {
        ClientSpawnProjectileWithStartPosition(name, start, target, delay, speed);
      });
  _entity.RpcSpawnProjectileWithTargetPosition.Serve(*this,
                                                     [this](const string& name, Vec2 end, float delay, float speed) {
                                                       ClientSpawnProjectile(name, end, delay, speed);
                                                     });
}

void EntityEffects::ServeAnimations() {
  _entity.RpcPlaySkillAnimation.Serve(
      *this, [this](Vec3 position, float angle, const string& name) { PlayAnimation(name, position, angle); });
  _entity.RpcPlaySkillAnimationWithDelay.Serve(*this,
                                               [this](Vec3 position, float angle, const string& name, float delay) {
                                                 WaitAndPlayAnimation(position, angle, name, delay);
                                               });
  _entity.RpcPlaySpinningSlashAnimation.Serve(
      *this, [this](Vec2 position) { PlayAnimation("SpinningSlashAnimation", position); });
  _entity.RpcPlaySkillAnimationWithFollowTarget.Serve(
      *this, [this](NetId target, float angle, const string& name) { PlayFollowing(name, target, angle); });
  _entity.RpcPlaySkillAnimationWithFollowTargetWithShift.Serve(
      *this,
      [this](NetId target, float angle, const string& name, Vec2 shift) { PlayFollowing(name, target, angle, shift); });
  _entity.RpcPlaySkillAnimationWithFollowTargetWithDelay.Serve(
      *this, [this](NetId target, float angle, const string& name, float delay) {
        // The target is looked up when the delay is over, so one that has left by then gets no
        // animation.
        After(delay, [=, this] { PlayFollowing(name, target, angle); });
      });
  _entity.RpcPlaySkillAnimationWithFollowTargetWithTimer.Serve(
      *this, [this](NetId target, float angle, const string& name, float timer) {
        // The timer replaces the duration from the template. There is no effect to set it on when
        // the target or the template is not found.
        if (Effect* effect = PlayFollowing(name, target, angle)) effect->SetDuration(timer);
      });
}

// Shows at most one message a frame and spaces them by 0.2 seconds: three that arrive together at
// 10.0 appear at about 10.0, 10.2 and 10.4. `_lastPopup` holds the earliest time for the next one,
// not the time of the last.
void EntityEffects::Update() {
  constexpr double kPopupSpacing = 0.2;
  if (_messagePopupModels.empty()) return SetStepping(Phase::Frame, false);
  if (_entity.NetworkTime() < _lastPopup) return;
  const MessagePopupModel popup = std::move(_messagePopupModels.front());
  _messagePopupModels.pop_front();
  _lastPopup = _entity.NetworkTime() + kPopupSpacing;
  ClientShowInstaMessage(popup.Message, popup.FloatingValueType);
}

void EntityEffects::ClientShowInstaMessage(const string& message, FloatingValueType type) {
  // The message is dropped when there is no pool or the pool gives no text.
  ObjectPooler* pool = ObjectPooler::Singleton(GetWorld());
  SceneObject* free = pool ? pool->GetPooledObject(ObjectPoolerConstants::FloatingText) : nullptr;
  if (auto* text = dynamic_cast<FloatingTextController*>(free)) {
    text->SetDefault(message, type, _entity.Position() + Vec2{0, 1});
    // This must follow SetDefault, since the box is measured from the text's extent and place.
    MakeRoom(*text, *pool);
  }
}

// A text starts at the lowest place, from where it was set up, where it lies on no text that is in the air, of this
// entity or of a neighbour, and from where it rises across no plate. As all texts rise at one speed, it stays clear of
// them, and each keeps its time; the plates stand still, so the whole way up must be clear of them.
void EntityEffects::MakeRoom(FloatingTextController& text, const ObjectPooler& pool) {
  // Room enough that two texts placed one on the other stay apart however their clocks round.
  constexpr float kGap = 0.02f;
  // A text's place is the middle of its lower edge, while a Rect starts at its left.
  const auto boxOf = [](const FloatingTextController& other) {
    const Vec2 extent = other.Extent();
    return Rect{other.Now().x - extent.x / 2, other.Now().y, extent.x, extent.y};
  };
  const std::vector<Rect> plates = Display::Of(GetWorld()).GetCanvas().PlateBoxes();
  std::vector<Rect> texts;
  // The pool's own list, since a copy that it made this frame is not yet among the world's objects.
  for (const Handle<SceneObject>& copy : pool.pooledObjects) {
    const auto* other = dynamic_cast<const FloatingTextController*>(copy.Get());
    if (other && other != &text && other->IsActive() && other->IsRising()) texts.push_back(boxOf(*other));
  }
  const Rect box = boxOf(text);
  const auto clearAt = [&](float y) {
    // The comparisons are strict, so boxes that only touch do not count as lying on each other.
    const auto lies = [&box](float bottom, float height, const Rect& other) {
      return box.x < other.x + other.width && other.x < box.x + box.width && bottom < other.y + other.height &&
             other.y < bottom + height;
    };
    // Texts are tested at their present height only, but for plates the box is made taller by the
    // whole rise.
    return std::ranges::none_of(texts, [&](const Rect& other) { return lies(y, box.height, other); }) &&
           std::ranges::none_of(
               plates, [&](const Rect& other) { return lies(y, box.height + FloatingTextController::kRise, other); });
  };
  // The lowest clear place is either the start itself or just above some obstacle, so only these
  // are tried. With a start at 2 and a text reaching from 1.9 to 2.3, the candidates are 2 and
  // 2.32.
  std::vector<float> places{box.y};
  for (const std::vector<Rect>* taken : {&plates, static_cast<const std::vector<Rect>*>(&texts)}) {
    for (const Rect& other : *taken) {
      if (other.y + other.height > box.y) places.push_back(other.y + other.height + kGap);
    }
  }
  std::ranges::sort(places);
  // One candidate always fits, so the iterator can be dereferenced: the highest lies above the top
  // of each obstacle that reaches over the start, and the others end below it.
  const auto place = std::ranges::find_if(places, clearAt);
  text.StartAt({text.Position().x, *place});
}

// The world keeps the effect; the pointer is for setting it up right away, and is null when no
// template has the name.
Effect* EntityEffects::PlayAnimation(const string& animationName, Vec2 position, float angle) {
  const auto prefab = GetAnimationPrefab(GetWorld(), animationName);
  if (!prefab) return nullptr;
  Effect& effect = GetWorld().Instantiate<Effect>(*prefab, position);
  effect.SetRotation(angle);
  return &effect;
}

void EntityEffects::WaitAndPlayAnimation(Vec2 position, float angle, const string& animationName, float delay,
                                         std::optional<float> duration) {
  // Captured by value, because the caller's string may be gone when the delay ends.
  After(delay, [=, this] {
    Effect* effect = PlayAnimation(animationName, position, angle);
    if (effect && duration) effect->SetDuration(*duration);
  });
}

Effect* EntityEffects::PlayFollowing(const string& animationName, NetId target, float angle, Vec2 shift) {
  auto* entity = FindSpawned<GameEntity>(GetWorld(), target);
  Effect* effect = entity ? PlayAnimation(animationName, entity->TargetPoint() + shift, angle) : nullptr;
  // Only a template that makes an AnimationBehaviour follows. Any other effect stays where the
  // target was when it began. A non-null follower also means that the entity was found.
  if (auto* follower = dynamic_cast<AnimationBehaviour*>(effect)) follower->Follow(*entity, shift);
  return effect;
}

void EntityEffects::ClientSpawnProjectile(const string& animationName, NetId target, float delay, float speed) {
  // No start means the entity's own target point, read at launch, so a shooter that walks during
  // the delay fires from where it has come to.
  ClientSpawnProjectileWithStartPosition(animationName, std::nullopt, target, delay, speed);
}

void EntityEffects::ClientSpawnProjectileWithStartPosition(const string& animationName, std::optional<Vec2> start,
                                                           NetId target, float delay, float speed) {
  // Unlike the delayed animations, the target is looked up now and kept as a handle. One that is
  // not here yet is never shot at, and one that goes during the delay cancels the shot.
  const Handle<GameEntity> entity = FindSpawned<GameEntity>(GetWorld(), target);
  After(delay, [=, this] {
    if (!entity) return;
    // The target's present point goes along as the place to fly to should the target vanish in
    // flight.
    SpawnProjectile(animationName, start.value_or(_entity.TargetPoint()), entity.Get(), entity->TargetPoint(), speed);
  });
}

void EntityEffects::ClientSpawnProjectile(const string& animationName, Vec2 target, float delay, float speed) {
  After(delay, [=, this] { SpawnProjectile(animationName, _entity.TargetPoint(), nullptr, target, speed); });
}

void EntityEffects::SpawnProjectile(const string& animationName, Vec2 start, GameEntity* target, Vec2 end,
                                    float speed) {
  const auto prefab = GetAnimationPrefab(GetWorld(), animationName);
  if (!prefab) return;
  // Aim runs in the callback and not after Instantiate, since the projectile needs its destination
  // when it wakes.
  GetWorld().Instantiate<ProjectileScript>(*prefab, start, [&](ProjectileScript& projectile) {
    // A speed of 0 stands for the usual one.
    projectile.Aim(target, end, speed != 0 ? speed : BaseConstants::ProjectileSpeed);
  });
}

}  // namespace morvane
