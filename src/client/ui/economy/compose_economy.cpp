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
#include "client/world/town_figure.h"
#include "shared/items/merchant_prices_provider.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

void OpenMerchant(World& world, NpcType merchant) {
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

  const auto onClick = [&hud, &world = hud.GetWorld()](NpcType npc, std::function<void(World&)> open) {
    TownFigure::Clicked(world, std::string(NameOf(npc))).Connect(hud, [&world, open] { open(world); });
  };
  for (const NpcType npc : EnumValues<NpcType>()) {
    if (MerchantPricesProvider::IsMerchant(npc)) onClick(npc, [npc](World& world) { OpenMerchant(world, npc); });
  }
  onClick(NpcType::Storage1, Open<StorageUIController>);
  onClick(NpcType::Storage2, Open<StorageUIController>);
  onClick(NpcType::Enchanter, OpenEnchanter);
  onClick(NpcType::MagicAnvil, Open<CraftingUIController>);
  onClick(NpcType::Marketplace,
          OpenVisitOr<CharacterMainQuest::Ids::TalkToMarketplace, MarketQuestUIController, MarketUIController>);
}

}  // namespace morvane
