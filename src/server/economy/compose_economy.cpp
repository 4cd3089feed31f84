/*
 * Registers the market's registry as a world type and uses Decorate to hang the economy's
 * components on the ServerManager and on players. The crafting, enchanting and market components
 * serve their own commands from their constructors, so attaching them is all the wiring they need.
 */
#include "server/economy/compose_economy.h"

#include "server/economy/market_manager.h"
#include "server/economy/market_web_service.h"
#include "server/economy/player_crafting.h"
#include "server/economy/player_enchanting.h"
#include "server/economy/player_market.h"
#include "server/economy/player_merchant.h"
#include "server/economy/player_storage.h"
#include "server/economy/player_trade.h"
#include "server/host/server_manager.h"
#include "shared/player/player.h"

namespace morvane {

void ComposeEconomy(World& world) {
  world.Types().Register<MarketManager>("MarketManager");
  world.Types().Decorate<ServerManager>([](ServerManager& manager) {
    // The singleton is looked up when the signal fires, not while connecting, so no MarketManager
    // has to exist at this point.
    manager.LoadingMarketItems.Connect(manager, [] { MarketManager::Singleton()->LoadItems(); });
    Attach<MarketWebService>(manager);
  });
  world.Types().Decorate<Player>([](Player& player) {
    Attach<PlayerMerchant>(player);
    Attach<PlayerStorage>(player);
    Attach<PlayerMarket>(player);
    Attach<PlayerTrade>(player);
    Attach<PlayerEnchanting>(player);
    Attach<PlayerCrafting>(player);
  });
}

}  // namespace morvane
