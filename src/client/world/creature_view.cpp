/*
 * Draws creatures from sprite clips chosen by their `look`, and turns what the server announces
 * into one-off clips, sounds and effects. The base class holds at most one single-play clip at a
 * time; while it lasts it hides the looping clip, which LoopingClip picks anew for each frame.
 * Signal and RPC handlers set only the clip and the facing, and Draw reads both later. A death is
 * handed to a separate Remains object, because the view goes with its creature.
 */
#include "client/world/creature_view.h"

#include <fmt/format.h>

#include "client/world/entity_effects.h"
#include "client/world/name_plate.h"
#include "shared/monsters/event_objects.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr Color kHealthColor = Color::FromBytes(220, 62, 50);

// Plays a death, lies a moment and fades.
class Remains : public Drawn<SceneObject> {
 public:
  Remains(const Sprite* death, Vec2 position, bool mirrored) : _death(death), _mirrored(mirrored) {
    SetPosition(position);
  }

 private:
  // Stays at 1 through the death clip and the 0.6 seconds of lying, then falls to 0 within 0.5.
  // After a clip of 1 second it is 0.5 at an age of 1.85, and Update removes the object from 2.1
  // on. The cap is needed because the formula exceeds 1 before the fade.
  float Opacity() const {
    constexpr double kLyingSeconds = 0.6;
    constexpr double kFadingSeconds = 0.5;
    return static_cast<float>(std::min(1 - (Age() - _death->Duration() - kLyingSeconds) / kFadingSeconds, 1.0));
  }

  void Update() override {
    if (Opacity() <= 0) Destroy();
  }

  void Draw(Canvas& canvas) override {
    SpriteDraw picture = Standing(_death, Age(), Position());
    picture.mirrored = _mirrored;
    picture.tint.a = Opacity();
    canvas.Draw(picture);
  }

  const Sprite* _death;
  bool _mirrored;
};

}  // namespace

// `_idle` is looked up with `_look`, so `_look` must stay declared before it. The phase comes from
// the place of creation, and its absolute value keeps the clip's time from being negative.
CreatureView::CreatureView(SceneObject& object)
    : View(object),
      _look(object.Values().Get<std::string>("look", "")),
      _idle(FindSprite(fmt::format("Sprites/Monsters/{}/idle", _look))),
      _name(object.Values().Get<std::string>("npcName", "")),
      _height(object.Values().Get("height", 1.0f)),
      _width(object.Values().Get("bodySize", Vec2{1, 1}).x),
      _phase(std::abs(object.Position().x + object.Position().y)) {}

// Since idle stands in, a look without a death clip leaves its idle picture to fade, and two
// missing clips compare as equal in IsPlaying.
const Sprite* CreatureView::Clip(std::string_view name) const {
  const Sprite* clip = GetDisplay().Sprites().Find(fmt::format("Sprites/Monsters/{}/{}", _look, name));
  return clip ? clip : _idle;
}

// Replaces whatever single clip is running; the same clip given again starts over.
void CreatureView::PlayOnce(const Sprite* clip) {
  _once = clip;
  _onceStart = Now();
}

bool CreatureView::IsPlaying(const Sprite* clip) const {
  return clip && clip == _once && Now() - _onceStart < clip->Duration();
}

void CreatureView::LeaveRemains() const {
  if (const Sprite* death = Clip("die")) GetWorld().Create<Remains>(death, Object().Position(), _facesLeft);
}

void CreatureView::Draw(Canvas& canvas) {
  const Vec2 feet = Object().Position();
  if (!canvas.InView(feet, _height + 2)) return;
  // The single clip runs from the moment it was started, the looping one from the object's age
  // plus its phase, so the loop does not restart after an interruption.
  SpriteDraw body =
      IsPlaying(_once) ? Standing(_once, Now() - _onceStart, feet) : Standing(LoopingClip(), Age() + _phase, feet);
  body.mirrored = _facesLeft;
  canvas.Draw(body);
  DrawPlate();
}

void CreatureView::DrawPlate() { NamePlate(GetDisplay(), Object().Position(), _height).AddTitle(_name); }

NpcUIController::NpcUIController(Monster& monster) : CreatureView(monster), _monster(monster) {}

void NpcUIController::Awake() {
  _monster.LookDirectionChanged().Connect(*this, [this] {
    // Walking nearly straight up or down must not make it flicker from side to side.
    constexpr float kLeastTurn = 0.15f;
    if (const float x = _monster.LookDirection().x; std::abs(x) > kLeastTurn) _facesLeft = x < 0;
  });
  _monster.HpChanged().Connect(*this, [this](int32_t before, int32_t now) {
    // A hit does not break off an attack that is being shown, while an attack does replace a hurt
    // clip. Healing shows nothing.
    if (now < before && !IsPlaying(_attack)) PlayOnce(Clip("hurt"));
  });
  _monster.RpcOnDead.Serve(*this, [this] {
    _monster.Get<EntityEffects>().ClearPopups();
    LeaveRemains();
  });
  _monster.RpcPlayAttackAnimation.Serve(*this, [this](Vec2 position) {
    _facesLeft = position.x < _monster.Position().x;
    PlayOnce(_attack);
    PlaySoundOf(_monster, "attackSound");
    _monster.Get<EntityEffects>().PlayAnimation(_monster.Values().Get<std::string>("attackEffect", ""), position);
  });
  // A speed of 0 makes EntityEffects use the usual projectile speed.
  _monster.RpcSpawnCustomProjctileAnimation.Serve(
      *this, [this](const std::string& name, NetId target) { Shoot(name, target, 0); });
  _monster.RpcSpawnCustomBehaviourProjectile.Serve(
      *this, [this](NetId target, float speed) { Shoot(std::string(_monster.GetCustomAnimation()), target, speed); });
}

// When the target is not on this client, the monster keeps its facing and still plays the attack,
// but no projectile appears.
void NpcUIController::Shoot(const std::string& effect, NetId target, float speed) {
  if (const auto* aim = FindSpawnedObject(GetWorld(), target)) _facesLeft = aim->Position().x < _monster.Position().x;
  PlayOnce(_attack);
  _monster.Get<EntityEffects>().ClientSpawnProjectile(effect, target, 0, speed);
}

const Sprite* NpcUIController::LoopingClip() const {
  const State state = _monster.State();
  // A monster that casts or is stunned stands idle even if its state is still one of the moving
  // ones.
  const bool moving = state == State::CHASE_TARGET || state == State::RANDOM_MOVING || state == State::RETURN;
  return moving && !_monster.Casting() && !_monster.IsStunned() ? _walk : _idle;
}

void NpcUIController::Draw(Canvas& canvas) {
  // The mark and the target marker come before the base's view check, so they are handed on even
  // for a monster whose body is skipped.
  canvas.Mark({.position = _monster.Position(), .radius = _monster.IsBoss() ? 10.0f : 4.5f, .sprite = _idle});
  DrawTargetMarker(canvas, _monster, _width);
  CreatureView::Draw(canvas);
}

void NpcUIController::DrawPlate() {
  const bool boss = _monster.IsBoss();
  NamePlate plate(GetDisplay(), _monster.Position(), _height);
  plate.AddHealthBar(HealthShare(_monster), kHealthColor, boss ? 1.8f : 0.9f);
  plate.AddLevel(_monster.Level());
  plate.AddLine(_name, boss ? Color::FromBytes(255, 170, 90) : Color::FromBytes(255, 246, 224), boss ? 20 : 15);
  plate.AddIcons("DebuffIcons/", _monster.Debuffs());
  plate.AddCastingBar(_monster);
}

EventObjectEntityUIController::EventObjectEntityUIController(EventObjectEntity& entity)
    : CreatureView(entity), _entity(entity) {}

void EventObjectEntityUIController::Awake() {
  _entity.HpChanged().Connect(*this, [this](int32_t before, int32_t now) {
    if (now < before) PlayOnce(Clip("hurt"));
  });
}

// Its death is not announced: one that goes while it can be hit and is in view has been broken.
void EventObjectEntityUIController::OnDestroy() {
  // Without a living view of the local player, as when the scene is being left, objects that
  // vanish are not taken for broken ones.
  const Player* local = Player::LocalPlayer(GetWorld());
  const bool watched = local && !local->IsDestroyed() && GetDisplay().GetCanvas().InView(_entity.Position(), 0);
  if (watched && _entity.CanBeAttacked() && !GetWorld().IsQuitting()) LeaveRemains();
}

void EventObjectEntityUIController::DrawPlate() {
  DrawTargetMarker(GetDisplay().GetCanvas(), _entity, _width);
  NamePlate(GetDisplay(), _entity.Position(), _height).AddHealthBar(HealthShare(_entity), kHealthColor, 1.6f);
}

}  // namespace morvane
