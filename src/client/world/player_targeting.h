// The local player's selection, and the normal attack on it.
#pragma once

#include "platform/core/scene_object.h"
#include "shared/model/buff_model.h"

namespace morvane {

class GameEntity;
class Player;

class PlayerTargeting : public Component {
 public:
  explicit PlayerTargeting(Player& player);

  // None when nothing is selected.
  GameEntity* ClientSelectedTarget() const;
  bool IsMarked(const GameEntity& entity) const { return _markerOn && ClientSelectedTarget() == &entity; }
  void SetTarget(GameEntity& entity);
  void ClientSelectPlayer(std::string_view nickName);
  void RemoveSelectedTarget();

  // Attacks or chases the selection; without a fit one, only selects the nearest monster.
  void Attack();
  void AutoAttack();
  // The selection, when it is near enough to go for and may be attacked.
  GameEntity* AttackableTarget() const;

  // Each leaves the selection as it is when it finds nobody.
  void TargetNearestNpc(float range);
  void TargetNearestPlayerForBuff(float range, BuffType buffType);
  void TargetNearestPlayerForHealing(float range);
  void TargetNearestDeadNpc(float range);

 private:
  void Awake() override;
  void Select(GameEntity& entity);
  // Those in range of the party or, without one, of all players.
  std::vector<Player*> CompanionsWithin(float range) const;

  Player& _player;
  Handle<GameEntity> _clientSelectedTarget;
  bool _markerOn = false;
};

}  // namespace morvane
