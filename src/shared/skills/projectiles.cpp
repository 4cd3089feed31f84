/*
 * Launches two kinds of projectile, moves them frame by frame and turns what they touch into hits
 * of a damage skill. The spawn functions fill in the flight data, Awake attaches a trigger, Update
 * flies towards a fixed point and Touch applies the hit. Both kinds share the filter in
 * EntityTouched, and a projectile that does not pierce ends at the first entity that passes it.
 * The networked kind looks its skill up again at each hit, while the pooled kind carries a pointer
 * to the model and a shared hit record.
 */
#include "shared/skills/projectiles.h"

#include "platform/core/object_pooler.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "shared/entities/geometry.h"
#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

constexpr float kServerArrivalDistance = 0.1f;

Trigger& AttachHitBox(SceneObject& projectile) {
  const Shape box = Shape::Box(projectile.Values().Get<Vec2>("size"));
  return Attach<Trigger>(projectile, Layer::TargetCollider, box, Trigger::Swept);
}

// None for what projectiles fly through unnoticed.
GameEntity* EntityTouched(const SceneObject& projectile, const Collider& collider) {
  SceneObject& object = collider.Object();
  // A pooled projectile is inactive once DestroySelf has run and its hit record is gone, so a
  // further contact must stop here, before Touch dereferences that record.
  if (!projectile.IsActive() || object.IsDestroyed() || !object.Find<ProjectileTarget>()) return nullptr;
  return object.SceneName() == projectile.SceneName() ? dynamic_cast<GameEntity*>(&object) : nullptr;
}

void Fly(SceneObject& projectile, Vec2 target, float speed) {
  projectile.SetPosition(MoveTowards(projectile.Position(), target, speed * projectile.GetWorld().DeltaTime()));
}

bool IsThere(const Handle<Player>& caster) { return caster && !caster->IsDestroyed(); }

void ProjectileHitTarget(Player& caster, GameEntity& entity, uint8_t skillType, CastHits& hits) {
  // An identifier of no skill, or of one that is not a damage skill, gives null and the hit does
  // nothing. The right to attack is judged at the moment of contact, not at launch.
  const auto* skill = SkillsData::Instance().Find<DamageSkillModel>(skillType);
  if (skill && caster.CanAttackTarget(&entity)) skill->TargetHitted(caster, entity, hits);
}

}  // namespace

NetworkProjectile::NetworkProjectile() { SendNoMotion(); }

void NetworkProjectile::Awake() {
  if (!IsServer()) return;
  // The heading is taken from the target here, so the launch values have to be in place before
  // Awake runs.
  SetRotation(AngleTo(Position(), targetPosition.Get()));
  AttachHitBox(*this).Entered.Connect(*this, &NetworkProjectile::Touch);
}

void NetworkProjectile::Update() {
  // Clients never take this branch: they keep flying towards the target until their copy is
  // removed.
  if (IsServer() && NearlyEqual(Position(), targetPosition.Get())) {
    const auto animationOnHit = Values().Get<std::string>("animationOnHit", "");
    if (!animationOnHit.empty()) GetWorld().Instantiate(animationOnHit, Position());
    return DestroySelf();
  }
  Fly(*this, targetPosition.Get(), speed);
}

void NetworkProjectile::Touch(Collider& collider) {
  GameEntity* entity = EntityTouched(*this, collider);
  if (!entity) return;
  // Without its caster a projectile does no harm, but an entity still stops it unless it pierces.
  if (IsThere(caster)) ProjectileHitTarget(*caster, *entity, skillType, _hits);
  if (!isPierce) DestroySelf();
}

void NetworkProjectile::DestroySelf() {
  if (ServerOnly()) Destroy();
}

void ServerProjectile::Awake() { AttachHitBox(*this).Entered.Connect(*this, &ServerProjectile::Touch); }

void ServerProjectile::Setup() { SetRotation(AngleTo(Position(), targetPosition)); }

void ServerProjectile::Update() {
  // Arrival is tested before the step, so a projectile that gets there in this frame ends in the
  // next Update.
  if (Distance(Position(), targetPosition) < kServerArrivalDistance) return DestroySelf();
  Fly(*this, targetPosition, speed);
}

void ServerProjectile::Touch(Collider& collider) {
  GameEntity* entity = EntityTouched(*this, collider);
  if (!entity) return;
  if (IsThere(caster) && entity->CanBeAttacked()) damageSkillModel->TargetHitted(*caster, *entity, *hits);
  if (!isPierce) DestroySelf();
}

void ServerProjectile::DestroySelf() {
  SetActive(false);
  // Gives up this projectile's share only; the record lives on while another holder still has it.
  hits.reset();
}

void SpawnNetworkProjectile(Player& caster, const DamageSkillModel& skill, const ProjectileLaunch& launch) {
  if (!caster.ServerOnly()) return;
  const auto aim = [&](NetworkProjectile& projectile) {
    projectile.targetPosition = Vec3(launch.targetPosition, 0);
    projectile.speed = launch.speed;
    projectile.isPierce = launch.isPierce;
    projectile.caster = caster;
    projectile.skillType = skill.CharacterSkillType().Id;
  };
  auto& projectile = caster.GetWorld().Instantiate<NetworkProjectile>(launch.name, caster.Position(), aim);
  // EntityTouched compares scene names, so the projectile must be in its caster's scene to hit
  // anything there.
  projectile.MoveToScene(caster.SceneName());
  projectile.Spawn();
}

void ServerSpawnServerProjectile(Player& caster, const DamageSkillModel& skill, const ProjectileLaunch& launch,
                                 std::shared_ptr<CastHits> hits) {
  if (!caster.ServerOnly()) return;
  ObjectPooler* pool = ObjectPooler::Singleton();
  // A missing pool, an empty one and an object of another type all end up as null here.
  auto* projectile = dynamic_cast<ServerProjectile*>(pool ? pool->GetPooledObject(launch.name) : nullptr);
  if (!projectile) return;
  projectile->SetPosition(caster.Position() + caster.LookDirection());
  projectile->targetPosition = launch.targetPosition;
  projectile->speed = launch.speed;
  projectile->isPierce = launch.isPierce;
  projectile->caster = caster;
  // Only the address is kept, so the model must outlive the flight, as those in the catalogue do.
  projectile->damageSkillModel = &skill;
  projectile->hits = std::move(hits);
  // Setup works out the heading from position and target, so both must be set before it.
  projectile->Setup();
  projectile->MoveToScene(caster.SceneName());
  // Comes last: until then EntityTouched turns contacts away, and none can meet values left from
  // an earlier launch.
  projectile->SetActive(true);
}

void RegisterProjectileTypes(World& world) {
  world.Types().Register<NetworkProjectile>("NetworkProjectile");
  world.Types().Register<ServerProjectile>("ServerProjectile");
  // EntityTouched ignores objects without this component, so an entity can be hit only where it
  // has been attached.
  world.Types().Decorate<GameEntity>([](GameEntity& entity) {
    if (entity.IsServer()) Attach<ProjectileTarget>(entity);
  });
}

}  // namespace morvane
