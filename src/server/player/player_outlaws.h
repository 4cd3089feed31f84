// Who struck first and who is a murderer: the right to strike back, and the outlaw points of a kill.
#pragma once

#include <cstdint>
#include <map>

#include "platform/net/ids.h"
#include "server/player/player_component.h"
#include "shared/entities/damage_type.h"

namespace morvane {

class PlayerOutlaws : public PlayerComponent {
 public:
  explicit PlayerOutlaws(Player& player);

 private:
  void OnTargetSurvived(GameEntity& target, DamageType damageType);
  void OnTargetKilled(GameEntity& target, DamageType damageType);
  void ServerTick();
  bool IsUnprovoked(const GameEntity& target, DamageType damageType) const;

  void AddOtlaw(NetId netId);
  void ServerAddOutlawPoints();
  void ServerRemoveOutlawPoints(int32_t points);

  // When each player on the list last attacked this one.
  std::map<NetId, double> _outlawTimers;
};

}  // namespace morvane
