/*
 * Fills a client world's type table: which effect and interface classes can be made by name, and
 * what is attached to each shared object. ComposeWorldViews registers the names first and then
 * adds one decorator for each shared type. A decorator for a base type also meets objects of
 * derived types, which is why DressEntity tells players from other entities and DressProp turns
 * entities away. The attached components use one another, as NpcUIController does EntityEffects,
 * so leaving one out here can break another.
 */
#include "client/world/compose_world.h"

#include "client/world/click_target.h"
#include "client/world/creature_view.h"
#include "client/world/effects.h"
#include "client/world/entity_effects.h"
#include "client/world/floating_text_controller.h"
#include "client/world/loot_view.h"
#include "client/world/paper_doll.h"
#include "client/world/pet_view.h"
#include "client/world/player_controller.h"
#include "client/world/player_input.h"
#include "client/world/player_targeting.h"
#include "client/world/town_figure.h"
#include "client/world/town_scene.h"
#include "shared/entities/loot.h"
#include "shared/model/zaver_scene_map_controller.h"
#include "shared/monsters/event_objects.h"
#include "shared/monsters/monster.h"
#include "shared/player/pet_controller.h"
#include "shared/player/player.h"
#include "shared/skills/projectiles.h"

namespace morvane {
namespace {

using Rank = ClickTarget::Rank;

void RegisterTypes(ObjectTypes& types) {
  types.Register<Effect>("Effect");
  types.Register<AnimationBehaviour>("AnimationBehaviour");
  types.Register<ProjectileScript>("ProjectileScript");
  types.Register<SpinningSlashAnimationController>("SpinningSlashAnimationController");
  types.Register<TauntAnimationController>("TauntAnimationController");
  types.Register<WarcryAnimationController>("WarcryAnimationController");
  types.Register<FloatingTextController>("FloatingTextController");
  types.Register<TownFigure>("TownFigure");
  types.Register<ZonePortalController>("ZonePortalController");
}

void DressEntity(GameEntity& entity) {
  Attach<EntityEffects>(entity);
  Attach<ClickTarget>(entity, entity.IsPlayer() ? Rank::Player : Rank::Enemy);
}

void DressPlayer(Player& player) {
  Attach<PaperDoll>(player);
  Attach<PlayerController>(player);
  // Other people's characters stop here: they are shown, but the lock, the targeting and the input
  // belong to this client's own character alone.
  if (!player.IsLocalPlayer()) return;
  Attach<ClientPlayer>(player);
  Attach<PlayerTargeting>(player);
  Attach<PlayerInput>(player);
}

void DressLoot(Loot& loot) {
  Attach<LootView>(loot);
  Attach<ClickTarget>(loot, Rect::Around({0, 0.15f}, {0.9f, 0.9f}), Rank::Loot);
}

// The castle's chest, archangel and barred entrance.
void DressProp(NetworkObject& object) {
  // Monsters and event objects are entities and get a CreatureView of their own kind from the
  // decorators below. A second one from here would draw them twice.
  if (!object.Values().Has("look") || dynamic_cast<GameEntity*>(&object)) return;
  Attach<CreatureView>(object);
  // A prop without `bodySize` is still drawn, but gets no click target.
  if (object.Values().Has("bodySize")) Attach<ClickTarget>(object, Rank::Figure);
}

}  // namespace

void ComposeWorldViews(World& world) {
  ObjectTypes& types = world.Types();
  RegisterTypes(types);
  types.Decorate<ZaverSceneMapController>([](auto& town) { Attach<TownScene>(town); });
  types.Decorate<GameEntity>(DressEntity);
  types.Decorate<Player>(DressPlayer);
  types.Decorate<Monster>([](auto& monster) { Attach<NpcUIController>(monster); });
  types.Decorate<EventObjectEntity>([](auto& entity) { Attach<EventObjectEntityUIController>(entity); });
  types.Decorate<PetController>([](auto& pet) { Attach<PetView>(pet); });
  types.Decorate<NetworkProjectile>([](auto& projectile) { Attach<NetworkProjectileView>(projectile); });
  types.Decorate<Loot>(DressLoot);
  types.Decorate<NetworkObject>(DressProp);
}

}  // namespace morvane
