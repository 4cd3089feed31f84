// Draws whatever has a `look` among the monster sheets: monsters, and the doors, crystals and chests of the castle.
#pragma once

#include "client/world/view.h"

namespace morvane {

class EventObjectEntity;
class Monster;

// By itself it stands idle under its `npcName`, if it has one.
class CreatureView : public View {
 public:
  explicit CreatureView(SceneObject& object);

 protected:
  void Draw(Canvas& canvas) override;
  virtual void DrawPlate();
  virtual const Sprite* LoopingClip() const { return _idle; }

  // The idle clip stands in for one that the look lacks.
  const Sprite* Clip(std::string_view name) const;
  void PlayOnce(const Sprite* clip);
  bool IsPlaying(const Sprite* clip) const;
  // Leaves the death to play out by itself, since the object is taken from the client at once.
  void LeaveRemains() const;

  const std::string _look;
  const Sprite* const _idle;
  const std::string _name;
  const float _height;
  const float _width;
  bool _facesLeft = false;

 private:
  const Sprite* _once = nullptr;
  double _onceStart = 0;
  // Keeps a herd from moving in step.
  double _phase;
};

// A monster's body, name plate and attacks.
class NpcUIController : public CreatureView {
 public:
  explicit NpcUIController(Monster& monster);

 private:
  void Awake() override;
  void Draw(Canvas& canvas) override;
  void DrawPlate() override;
  const Sprite* LoopingClip() const override;
  void Shoot(const std::string& effect, uint32_t target, float speed);

  Monster& _monster;
  const Sprite* const _walk = Clip("walk");
  const Sprite* const _attack = Clip("attack");
};

class EventObjectEntityUIController : public CreatureView {
 public:
  explicit EventObjectEntityUIController(EventObjectEntity& entity);

 private:
  void Awake() override;
  void OnDestroy() override;
  void DrawPlate() override;

  EventObjectEntity& _entity;
};

}  // namespace morvane
