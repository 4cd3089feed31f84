// The projectiles of skills that hurt whatever they touch on their way, rather than a target chosen beforehand.
#pragma once

#include <memory>
#include <string>

#include "platform/net/network_object.h"
#include "shared/skills/damage_skill_model.h"

namespace morvane {

class Collider;

// Marks an object whose target collider projectiles may hit.
class ProjectileTarget : public Component {
 public:
  explicit ProjectileTarget(SceneObject& object) : Component(object) {}
};

// Flies on the server and on every client by itself; only the server's copy hits and ends.
// Template keys: "size" (of the box that hits) and "animationOnHit" (a template left where it arrives).
class NetworkProjectile final : public NetworkObject {
 public:
  NetworkProjectile();

  Synced<Vec3> targetPosition{*this, Vec3{0, 0, 0}};
  Synced<float> speed{*this};

  Handle<Player> caster;
  bool isPierce = false;
  uint8_t skillType = 0;

  void DestroySelf();

 private:
  void Awake() override;
  void Update() override;
  void Touch(Collider& collider);

  CastHits _hits;
};

// A pooled one that exists only on the server; its skill sends the clients a picture of it.
// Template key: "size".
class ServerProjectile final : public SceneObject {
 public:
  Vec2 targetPosition{0, 0};
  float speed = 0;
  Handle<Player> caster;
  bool isPierce = false;
  const DamageSkillModel* damageSkillModel = nullptr;
  // Shared with the other projectiles of its cast.
  std::shared_ptr<CastHits> hits;

  // Turns it towards its target.
  void Setup();
  // Hands it back to the pool.
  void DestroySelf();

 private:
  void Awake() override;
  void Update() override;
  void Touch(Collider& collider);
};

struct ProjectileLaunch {
  std::string name;  // of the template
  Vec2 targetPosition{0, 0};
  float speed = 0;
  bool isPierce = true;
};

// From where the caster stands.
void SpawnNetworkProjectile(Player& caster, const DamageSkillModel& skill, const ProjectileLaunch& launch);
// From one step ahead of the caster. Nothing flies when the pool has none to give.
void ServerSpawnServerProjectile(Player& caster, const DamageSkillModel& skill, const ProjectileLaunch& launch,
                                 std::shared_ptr<CastHits> hits = std::make_shared<CastHits>());

// For both roles. On the server it also makes every entity a ProjectileTarget.
void RegisterProjectileTypes(World& world);

}  // namespace morvane
