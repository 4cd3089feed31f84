/*
 * Gives breakable objects and the entrance their blocking colliders, and ends an object's life
 * when its hit points are gone.
 */
#include "shared/monsters/event_objects.h"

#include "platform/physics/collider.h"

namespace morvane {
namespace {

void BarTheWay(SceneObject& object) {
  const Properties& values = object.Values();
  // Without a size the object can be walked through.
  if (!values.Has("blockSize")) return;
  Attach<Collider>(object, Layer::MoveBlock,
                   Shape::Box(values.Get<Vec2>("blockSize"), values.Get("blockOffset", Vec2{0, 0})));
}

}  // namespace

void EventObjectEntity::OnAwake() { BarTheWay(*this); }

void EventObjectEntity::SetMaxHp(int32_t maxHp, int32_t defRate, bool canBeAttacked) {
  _maxHp = maxHp;
  _hp = maxHp;
  _defenceRate = defRate;
  _canBeAttacked = canBeAttacked;
}

void EventObjectEntity::ServerOnDeath() {
  _canBeAttacked = false;
  OnDeathEvent.Emit();
  // Comes last, so that listeners to OnDeathEvent still find the object.
  Destroy();
}

void EntranceBlock::Awake() { BarTheWay(*this); }

}  // namespace morvane
