// Shows what the server announces through an entity: floating texts, effects and projectiles.
#pragma once

#include <deque>
#include <optional>

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/net/ids.h"
#include "shared/model/floating_value_type.h"

namespace morvane {

class Effect;
class FloatingTextController;
class GameEntity;
class ObjectPooler;

// An effect is named without its folder. One that does not exist, or is aimed at an unknown entity, is not shown.
class EntityEffects : public Component {
 public:
  explicit EntityEffects(GameEntity& entity);

  // At once, past the texts that wait their turn.
  void ClientShowInstaMessage(const std::string& message, FloatingValueType type);
  void ClearPopups() { _messagePopupModels.clear(); }

  Effect* PlayAnimation(const std::string& animationName, Vec2 position, float angle = 0);
  Effect* PlayFollowing(const std::string& animationName, NetId target, float angle = 0, Vec2 shift = {0, 0});
  void WaitAndPlayAnimation(Vec2 position, float angle, const std::string& animationName, float delay,
                            std::optional<float> duration = {});
  // From this entity. A speed of 0 is the usual one.
  void ClientSpawnProjectile(const std::string& animationName, NetId target, float delay, float speed);
  void ClientSpawnProjectile(const std::string& animationName, Vec2 target, float delay, float speed);

 private:
  void Awake() override;
  void Update() override;
  void ServeAnimations();
  // Without a start, from wherever this entity is by then.
  void ClientSpawnProjectileWithStartPosition(const std::string& animationName, std::optional<Vec2> start, NetId target,
                                              float delay, float speed);
  void SpawnProjectile(const std::string& animationName, Vec2 start, GameEntity* target, Vec2 end, float speed);
  void MakeRoom(FloatingTextController& text, const ObjectPooler& pool);

  GameEntity& _entity;
  std::deque<MessagePopupModel> _messagePopupModels;
  double _lastPopup = 0;
};

}  // namespace morvane
