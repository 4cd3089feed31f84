/*
 * Puts a server's world together: settings, shared types, hit rules, services and the components
 * of its manager and players. ComposeServer is the entry and attaches nothing itself. It registers
 * types under names and hands ComposeManager and ComposePlayer to the world's type registry, as
 * the functions that fit out a ServerManager and a Player. A new server feature is usually made
 * known in one of the three helpers.
 */
#include "server/compose.h"

#include "database/database_settings.h"
#include "database/mongo_db_data_context.h"
#include "server/admin/admin_handlers.h"
#include "server/admin/arena_test_monsters.h"
#include "server/combat/server_hit_rules.h"
#include "server/economy/market_manager.h"
#include "server/economy/market_web_service.h"
#include "server/economy/player_crafting.h"
#include "server/economy/player_enchanting.h"
#include "server/economy/player_market.h"
#include "server/economy/player_merchant.h"
#include "server/economy/player_storage.h"
#include "server/economy/player_trade.h"
#include "server/events/chaos_castle_dungeon_manager.h"
#include "server/events/chaos_castle_monsters_stats.h"
#include "server/events/devil_arena_manager.h"
#include "server/events/events_watcher.h"
#include "server/events/player_events.h"
#include "server/events/player_main_quest.h"
#include "server/host/server_manager.h"
#include "server/host/town_boards.h"
#include "server/lobby/character_handlers.h"
#include "server/lobby/morvane_network_authenticator.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/loot/game_drop_manager.h"
#include "server/player/final_saves.h"
#include "server/player/player_attack.h"
#include "server/player/player_death.h"
#include "server/player/player_equipment.h"
#include "server/player/player_experience.h"
#include "server/player/player_movement.h"
#include "server/player/player_outlaws.h"
#include "server/player/player_pet.h"
#include "server/player/player_pick_up.h"
#include "server/player/player_points.h"
#include "server/player/player_potions.h"
#include "server/player/player_rates.h"
#include "server/player/player_recovery.h"
#include "server/player/player_session.h"
#include "server/player/player_skill_bar.h"
#include "server/player/player_skills.h"
#include "server/player/player_travel.h"
#include "server/server_settings.h"
#include "server/social/party_service.h"
#include "server/social/player_chat.h"
#include "server/social/player_friends.h"
#include "server/social/player_guild.h"
#include "server/social/player_party.h"
#include "server/social/social_upkeep.h"
#include "shared/skills/shared_types.h"

namespace morvane {
namespace {

// Each type is registered under a string equal to its class name. Code or data that refers to a
// type by that string depends on the spelling, and the compiler does not check it when a class is
// renamed.
void RegisterServices(ObjectTypes& types) {
  types.Register<MongoDbDataContext>("MongoDbDataContext");
  types.Register<FinalSaves>("FinalSaves");
  types.Register<MorvaneNetworkManager>("MorvaneNetworkManager");
  types.Register<MorvaneNetworkAuthenticator>("MorvaneNetworkAuthenticator");
  types.Register<PartyService>("PartyService");
  types.Register<GameDropManager>("GameDropManager");
  types.Register<MarketManager>("MarketManager");
  types.Register<ServerManager>("ServerManager");

  types.Register<EventsWatcher>("EventsWatcher");
  types.Register<DevilArenaManager>("DevilArenaManager");
  types.Register<ChaosCastleMonstersStats>("ChaosCastleMonstersStats");
  types.Register<ChaosCastleDungeonManager>("ChaosCastleDungeonManager");
}

// AdminHandlers registers its messages only when the manager's RegisteringHandlers signal fires,
// so it has to be attached before then or the panel's requests have no handler.
void ComposeManager(ServerManager& manager) {
  Attach<CharacterHandlers>(manager);
  Attach<SocialUpkeep>(manager);
  Attach<TownBoards>(manager);
  // AdminHandlers fetches this component from the same object when a spawn or clear request
  // arrives, so the two belong on the manager together.
  Attach<ArenaTestMonsters>(manager);
  Attach<AdminHandlers>(manager);
  // The singleton is looked up when the signal fires and not while the manager is composed.
  // MarketManager may therefore be created after this line, but must exist by the time the items
  // are loaded.
  manager.LoadingMarketItems.Connect(manager, [] { MarketManager::Singleton()->LoadItems(); });
  Attach<MarketWebService>(manager);
}

// What is listed here is what a player can do on a server: a component left out takes its handlers
// and rules with it, and nothing in this function reports the gap.
void ComposePlayer(Player& player) {
  // Require, unlike the Attach calls below, accepts a session that is already there, so it does
  // not matter whether this line or another component asks for it first.
  Require<PlayerSession>(player);  // the components that connect to the session make it if they come first
  Attach<PlayerFriends>(player);
  Attach<PlayerGuild>(player);
  Attach<PlayerParty>(player);
  Attach<PlayerChat>(player);
  Attach<PlayerRates>(player);
  Attach<PlayerMovement>(player);
  Attach<PlayerTravel>(player);
  Attach<PlayerAttack>(player);
  Attach<PlayerRecovery>(player);
  Attach<PlayerOutlaws>(player);
  Attach<PlayerDeath>(player);
  Attach<PlayerExperience>(player);
  Attach<PlayerPoints>(player);
  Attach<PlayerSkillBar>(player);
  Attach<PlayerEquipment>(player);
  Attach<PlayerPickUp>(player);
  Attach<PlayerPotions>(player);
  Attach<PlayerPet>(player);
  Attach<PlayerSkills>(player);
  Attach<PlayerMainQuest>(player);
  Attach<PlayerEvents>(player);
  Attach<PlayerMerchant>(player);
  Attach<PlayerStorage>(player);
  Attach<PlayerMarket>(player);
  Attach<PlayerTrade>(player);
  Attach<PlayerEnchanting>(player);
  Attach<PlayerCrafting>(player);
}

}  // namespace

// ServerSettings must be filled in before this is called, since its values are read right here.
void ComposeServer(World& world) {
  const ServerSettings& settings = world.Shared<ServerSettings>();
  // The database layer has settings of its own and does not read ServerSettings. The two values
  // are handed over once, so a later change to ServerSettings does not reach it through this code.
  world.Shared<DatabaseSettings>().connectionString = settings.connectionString;
  world.Shared<DatabaseSettings>().dataFolder = settings.dataFolder;

  RegisterSharedTypes(world);
  // The rules are installed for this one world, so another world in the same process needs its own
  // call.
  InstallHitRules(world);
  RegisterServices(world.Types());
  // ServerManager is registered by the call above before its decoration is added. The function is
  // passed on and not called here, because it needs a ServerManager to work on.
  world.Types().Decorate<ServerManager>(ComposeManager);
  world.Types().Decorate<Player>(ComposePlayer);
}

}  // namespace morvane
