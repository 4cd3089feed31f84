/*
 * Binds each monster, event object and loot class to a string name in the type registry of the
 * world it is given. MysticBeast, SummoningBeast and Minion are absent because their constructors
 * are protected: they serve only as bases. A new concrete class needs its own line here to be
 * known by name.
 */
#include "shared/monsters/monster_types.h"

#include "platform/core/world.h"
#include "shared/entities/loot.h"
#include "shared/monsters/chaos_dungeon_monster.h"
#include "shared/monsters/event_objects.h"
#include "shared/monsters/mystic_beast.h"

namespace morvane {

void RegisterMonsterTypes(World& world) {
  ObjectTypes& types = world.Types();
  types.Register<Monster>("Monster");
  types.Register<BabaYaga>("BabaYaga");
  types.Register<BabaYagaMinion>("BabaYagaMinion");
  types.Register<Cerber>("Cerber");
  types.Register<Eikthyrnir>("Eikthyrnir");
  types.Register<Lich>("Lich");
  types.Register<LichMinion>("LichMinion");
  types.Register<Odin>("Odin");
  types.Register<ChaosDungeonMonster>("ChaosDungeonMonster");
  types.Register<EventObjectEntity>("EventObjectEntity");
  types.Register<EntranceBlock>("EntranceBlock");
  types.Register<ChaosCastleRewardChest>("ChaosCastleRewardChest");
  types.Register<ChaosCastleEndArchangelController>("ChaosCastleEndArchangelController");
  types.Register<Loot>("Loot");
}

}  // namespace morvane
