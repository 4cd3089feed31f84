#include "app/trader.h"

#include "database/mappers/stored_item_mapper.h"
#include "load/roster.h"
#include "platform/core/random.h"
#include "shared/items/game_item_mapper.h"

namespace morvane {
namespace {

// Each within reach of its town figure.
constexpr Vec2 kAtMarket{77, -73}, kAtStorage{86, -73};
constexpr float kAtPost = 1;
constexpr int kFramesPerDeed = 3;

int Below(load::Bot& bot, size_t count) { return bot.GetRandom().Range(0, static_cast<int>(count)); }

}  // namespace

Character Bazaar::MakeTrader(int number) {
  Character character = load::Adventurer(number, 1, number % 2 ? kAtMarket : kAtStorage);
  for (const char* name : {"Short Sword", "Small Axe", "Spear", "Mace", "Short Bow", "Wooden Staff"}) {
    character.Inventory.push_back(StoredItemMapper::ToRow(GameItemMapper::MapByName(name, number)));
  }
  return character;
}

void Trader::operator()(load::Bot& bot) {
  const Player& self = bot.Self();
  if (Below(bot, kFramesPerDeed) != 0) return;
  if (self.IsTrading()) return Haggle(bot);
  if (const auto before = std::exchange(_goodsBefore, std::nullopt))
    _bazaar.tradesSeen += *before != self._inventory.Items();
  _hasOffered = false;

  if (!self.TradeRequestFrom().empty()) return bot.Send(&Player::CmdTradeRequestAccept);
  if (Below(bot, 8) == 0) bot.Send(&Player::CmdSendTradeInvitation, fmt::format("Bot{}", Below(bot, Bazaar::kTraders)));

  if (Distance(bot.Position(), kAtMarket) < kAtPost) UseMarket(bot);
  if (Distance(bot.Position(), kAtStorage) < kAtPost) UseStorage(bot);
  if (!_goal)
    _goal = Distance(bot.Position(), kAtMarket) < Distance(bot.Position(), kAtStorage) ? kAtMarket : kAtStorage;
  if (Distance(bot.Position(), *_goal) < kAtPost && Below(bot, 20) == 0)
    _goal = _goal == kAtMarket ? kAtStorage : kAtMarket;
  bot.Send(&Player::CmdMouseMove, *_goal);
}

void Trader::Haggle(load::Bot& bot) {
  const Player& self = bot.Self();
  if (!_goodsBefore) _goodsBefore = self._inventory.Items();
  if (!std::exchange(_hasOffered, true)) {
    bot.Send(&Player::CmdAddTradeOfferItem, Below(bot, self._inventory.size()));
    bot.Send(&Player::CmdSetTradeCoins, Below(bot, 1000));
  } else if (Below(bot, 20) == 0) {
    bot.Send(&Player::CmdClearTrade);
  } else {
    bot.Send(&Player::CmdSetTradeStatus, TradeStatus::Accepted);
  }
}

void Trader::UseMarket(load::Bot& bot) {
  const auto& ids = _bazaar.listingIds;
  const int deed = Below(bot, 8);
  if (deed < 2) {
    bot.Send(&Player::CmdAddItemToMarket, Below(bot, bot.Self()._inventory.size()), 1 + Below(bot, 1000),
             1 + Below(bot, 3));
  } else if (deed == 2) {
    bot.Send(&Player::CmdTakeMarketSellsCoins);
  } else if (!ids.empty()) {
    bot.Send(deed == 3 ? &Player::CmdReturnMarketItem : &Player::CmdBuyMarketItem, ids[Below(bot, ids.size())]);
  }
}

void Trader::UseStorage(load::Bot& bot) {
  const Player& self = bot.Self();
  switch (Below(bot, 4)) {
    case 0: return bot.Send(&Player::CmdTransferItemToStorage, Below(bot, self._inventory.size()));
    case 1: return bot.Send(&Player::CmdWithdrawItemToStorage, Below(bot, self._storage.size()));
    case 2: return bot.Send(&Player::CmdTransferMoneyToStorage, Below(bot, 1000));
    default: return bot.Send(&Player::CmdWithdrawMoneyFromStorage, Below(bot, 1000));
  }
}

}  // namespace morvane
