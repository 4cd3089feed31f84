#include "server/player/player_rates.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/net/remote_call.h"
#include "server/player/player_session.h"
#include "server/server_settings.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr std::string_view kChat[] = {"CmdSendChatMessage", "CmdSendChatMessageWithType", "CmdAddTradeChatMessage"};

// Those that read or write the database; the trade's status among them, since its second acceptance stores both
// characters.
constexpr std::string_view kCostly[] = {
    "CmdAddItemToMarket", "CmdBuyMarketItem", "CmdReturnMarketItem", "CmdTakeMarketSellsCoins", "CmdSetTradeStatus",
    "CmdCreateGuild",     "CmdGuildAccept",   "CmdChangePosition",   "CmdSaveGuildNotice",      "CmdDisbandGuild",
    "CmdKickFromGuild",   "CmdLeaveGuild",    "CmdDeleteFriend",
};

// Those that change the player's goods, which a deal waiting for the database holds. The trade's completion, the
// global chat's fee, a death's losses and a party's gold test the hold where they happen.
constexpr std::string_view kChangingGoods[] = {
    "CmdResetStats",
    "CmdResetProfession",
    "CmdEnterArena",
    "CmdEnterChaosCastle",
    "CmdPickUpChaosDungeonRewardItem",
    "CmdAcceptMainQuest",
    "CmdCompleteMainQuest",
    "CmdWaystoneWarp",
    "CmdTownPortal",
    "CmdEquipItem",
    "CmdEquipWeaponAsOffhand",
    "CmdEquipRing",
    "CmdUnequipItem",
    "CmdDropItem",
    "CmdPickItem",
    "CmdPickUpAll",
    "CmdUseUsableItem",
    "CmdBuyMerchantItem",
    "CmdSellItemToMerchant",
    "CmdTransferMoneyToStorage",
    "CmdWithdrawMoneyFromStorage",
    "CmdTransferItemToStorage",
    "CmdWithdrawItemToStorage",
    "CmdAddItemToMarket",
    "CmdBuyMarketItem",
    "CmdReturnMarketItem",
    "CmdTakeMarketSellsCoins",
    "CmdEnchanceItemWithDivine",
    "CmdEnchanceItemWithBless",
    "CmdCraftItem",
};

template <size_t N>
bool IsAmong(const std::string_view (&names)[N], std::string_view name) {
  return std::ranges::find(names, name) != std::end(names);
}

}  // namespace

PlayerRates::PlayerRates(Player& player) : PlayerComponent(player) {
  player.admitsCommand = [this](const RemoteCallBase& command) { return Admits(command); };
}

bool PlayerRates::Admits(const RemoteCallBase& command) {
  const CommandRates& rates = GetWorld().Shared<ServerSettings>().rates;
  const double now = GetWorld().Time();
  const std::string_view name = command.Name();
  bool admitted = true;
  if (IsAmong(kChat, name)) {
    admitted = _chat.TrySpend(now, rates.chat);
  } else if (IsAmong(kCostly, name)) {
    auto allowance = _costly.find(name);
    if (allowance == _costly.end()) allowance = _costly.emplace(std::string(name), Allowance{}).first;
    admitted = allowance->second.TrySpend(now, rates.costlyCommand);
  }
  if (admitted) {
    _told = false;
  } else if (!std::exchange(_told, true)) {
    Tell(kTooOften);
  }
  // After the rates, so that a flood is cut short before anything is answered.
  return admitted && !(IsAmong(kChangingGoods, name) && RefusedAsBusy());
}

}  // namespace morvane
