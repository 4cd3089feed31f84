/*
 * Connects clickable figures in the world to the windows they open, and adds the trade windows to
 * the heads-up display. Merchants are found by going through the values of NpcType, while the
 * other figures are listed by name.
 */
#include "client/ui/economy/compose_economy.h"

#include "client/ui/economy/crafting_ui_controller.h"
#include "client/ui/economy/enchanting_ui_controller.h"
#include "client/ui/economy/market_ui_controller.h"
#include "client/ui/economy/merchant_ui_controller.h"
#include "client/ui/economy/player_trade_ui_request.h"
#include "client/ui/economy/storage_ui_controller.h"
#include "client/ui/economy/trade_ui_controller.h"
#include "client/ui/hud/character_ui_controller.h"
#include "client/ui/open_window.h"
#include "shared/items/merchant_prices_provider.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

void OpenMerchant(NpcType merchant, World& world) {
  // A click while the window is shown does nothing, so an open window keeps the merchant it was
  // opened for.
  if (auto& window = WindowOf<MerchantUIController>(world); !window.IsShown()) window.Open(merchant);
}

void OpenEnchanter(World& world) {
  if (auto& window = WindowOf<EnchantingUIController>(world); !window.IsShown())
    window.Open(*Player::LocalPlayer(world));
}

}  // namespace

void AddEconomyWindows(CharacterUIController& hud) {
  hud.AddWindow<PlayerTradeUIRequest>(hud.Area(HudArea::Notices));
  hud.AddWindow<TradeUIController>();
}

void ComposeEconomyWindows(World& world) {
  for (const NpcType npc : EnumValues<NpcType>()) {
    // Binding the merchant leaves a callable that needs just the World, the same shape as
    // OpenEnchanter.
    if (MerchantPricesProvider::IsMerchant(npc)) OpenOnClick(world, NameOf(npc), std::bind_front(OpenMerchant, npc));
  }
  OpenOnClick(world, "Storage1", Open<StorageUIController>);
  OpenOnClick(world, "Storage2", Open<StorageUIController>);
  OpenOnClick(world, "Enchanter", OpenEnchanter);
  OpenOnClick(world, "MagicAnvil", Open<CraftingUIController>);
  OpenOnClick(world, "Marketplace",
              OpenVisitOr<CharacterMainQuest::Ids::TalkToMarketplace, MarketQuestUIController, MarketUIController>);
}

}  // namespace morvane
