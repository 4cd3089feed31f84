/*
 * Plays simulated players who trade, list goods on the market, use storage, buy, sell and craft,
 * one frame per call. Each frame first enters what the bot was shown in its journal, under the
 * transfer it awaits, and only then may choose a new deed. A deed sends its commands and ends in
 * Await, which holds back further deeds for two round trips, so that one outcome is in before the
 * next is asked for. The bots share a bazaar, which holds a journal per bot name, the market
 * listings and the names that are to log out.
 */
#include "app/trader.h"

#include <array>

#include "database/mappers/stored_item_mapper.h"
#include "load/roster.h"
#include "platform/core/random.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/orbs.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

// Anywhere this near each is within reach of its town figures.
constexpr Vec2 kAtMarket{76, -73.5f}, kAtStorage{86.5f, -73.5f}, kAtMerchants{68.4f, -73.3f},
    kAtWorkshop{93.7f, -58.3f};
// MakeTrader deals traders out in this order. WalkTo is given only elements of this list, so a
// post can later be recognised by exact comparison of its floats.
constexpr Vec2 kPosts[] = {kAtStorage, kAtMarket, kAtMerchants, kAtWorkshop};
// A goal lies at most 1 from its post, within the 1.5 that counts as being there, so reaching the
// goal is also arriving.
constexpr float kAtPost = 1.5f, kAroundPost = 1;
// Others may stand in the way.
constexpr double kLongestWalk = 10;
constexpr int kFramesPerDeed = 3;
// Ten billion is more than 32 bits can hold.
constexpr uint64_t kCoins = 10'000'000'000;
// Rows of the town's price lists.
constexpr int kOrbOfBlessing = 3, kDevilEye = 4, kDevilKey = 5, kPotion = 0;
// At 14 items a trader still buys; at 15 it sells, if it has something to spare.
constexpr size_t kFullEnough = 14;
// Used by position: 0 is the orb, 1 the key, 2 the eye. With the last two swapped, a trader
// lacking an eye would buy the key's row.
constexpr std::array<std::string_view, 3> kWorkshopGoods = {"Orb of Blessing", "Devil Key", "Devil Eye"};

// Draws from 0 to count - 1. Callers that index a list with the result first make sure that it is
// not empty.
int Below(load::Bot& bot, size_t count) { return bot.GetRandom().Range(0, static_cast<int>(count)); }

// Gives the position of the first match, or nothing. A position is good only until the inventory
// changes, so each deed looks it up afresh.
std::optional<uint8_t> Holding(const Player& self, const std::function<bool(const GameItem&)>& wanted) {
  const auto& items = self.Inventory();
  for (size_t i = 0; i < items.size(); ++i) {
    if (wanted(items[i])) return static_cast<uint8_t>(i);
  }
  return std::nullopt;
}

std::optional<uint8_t> Holding(const Player& self, std::string_view name) {
  return Holding(self, [&](const GameItem& item) { return item.Name() == name; });
}

}  // namespace

Character Bazaar::MakeTrader(int number) {
  // The remainder spreads traders over the posts: number 5 gives 5 % 4 = 1, the market.
  Character character = load::Adventurer(number, 1, kPosts[number % std::size(kPosts)]);
  character.Gold = kCoins;
  // The trader's number goes into its weapons, which sets them apart from those of the others; the
  // workshop goods below get 1 for everyone.
  for (const char* name : {"Short Sword", "Small Axe", "Spear", "Mace", "Short Bow", "Wooden Staff"}) {
    character.Inventory.push_back(StoredItemMapper::ToRow(GameItemMapper::MapByName(name, number)));
  }
  for (const std::string_view name : kWorkshopGoods) {
    character.Inventory.push_back(StoredItemMapper::ToRow(GameItemMapper::MapByName(name, 1)));
  }
  return character;
}

void Trader::operator()(load::Bot& bot) {
  Journal& journal = _bazaar.journals[bot.Name()];
  const Player& self = bot.Self();
  // A trade ends when the other side accepts too. What was sent before the bot saw the trade begin comes first.
  if (self.IsTrading() && !journal.awaited) journal.awaited = Transfer::Trade;
  // This comes before every early return, and before the label is reset below, so changes shown in
  // the very frame that ends a wait are still entered under their transfer.
  journal.Note(self, journal.awaited);
  // Await sets 2. The first answer leaves 1 and starts another trip; the second leaves 0 and lets
  // this same frame go on to a new deed.
  if (_tripsLeft > 0) {
    if (!bot.IsRoundTripOver()) return;
    if (--_tripsLeft > 0) return bot.BeginRoundTrip();
  }
  // During a trade the label stays, even between the bot's own commands, because the other side
  // can change things at any moment.
  if (!self.IsTrading()) journal.awaited.reset();
  if (_hasLeft) return;
  // Reached only with no answer outstanding, so logging out cannot cut a transfer short. The flag
  // keeps the bot from logging out twice, while its journal is still kept.
  if (!self.IsTrading() && _bazaar.leaving.contains(bot.Name())) {
    _hasLeft = true;
    return bot.LogOut();
  }

  if (Below(bot, kFramesPerDeed) != 0) return;
  if (self.IsTrading()) return Haggle(bot);
  _hasOffered = false;

  // Nothing is awaited here: once the bot sees the trade begin, the check at the top labels it.
  if (!self.TradeRequestFrom().empty()) return bot.Send(&Player::CmdTradeRequestAccept);
  if (Below(bot, 8) == 0) bot.Send(&Player::CmdSendTradeInvitation, fmt::format("Bot{}", Below(bot, Bazaar::kTraders)));

  if (!_post) {
    WalkTo(bot, *std::ranges::min_element(kPosts, {}, [&](Vec2 post) { return Distance(bot.Position(), post); }));
  }
  // At the halfway place the real goal takes over and the clock restarts, so each leg has the full
  // time to itself.
  if (_via && Distance(bot.Position(), _via->first) < kAtPost) {
    _goal = std::exchange(_via, std::nullopt)->second;
    _walkingSince = bot.Now();
  }
  if (!_via && Distance(bot.Position(), *_post) < kAtPost) {
    if (_post == kAtMarket) UseMarket(bot);
    if (_post == kAtStorage) UseStorage(bot);
    if (_post == kAtMerchants) UseMerchants(bot);
    if (_post == kAtWorkshop) UseWorkshop(bot);
    if (Below(bot, 12) == 0) WalkTo(bot, kPosts[Below(bot, std::size(kPosts))]);
  } else if (bot.Now() > _walkingSince + kLongestWalk) {
    WalkTo(bot, kPosts[Below(bot, std::size(kPosts))]);
  }
  // A deed sent above has set the trips to 2, so the bot stands still until it is answered. A
  // visit that sent nothing leaves 0, and the bot moves on at once.
  if (_tripsLeft == 0) bot.Send(&Player::CmdMouseMove, _goal);
}

void Trader::WalkTo(load::Bot& bot, Vec2 post) {
  _post = post;
  _goal = post + bot.GetRandom().InsideUnitCircle() * kAroundPost;
  _walkingSince = bot.Now();
  // The workshop lies behind the houses of the square.
  const bool crosses = (post == kAtWorkshop) != (bot.Position().y > load::kTownSquare.y);
  // The pair must copy the goal before the next line overwrites it with the square. A bot below
  // the square bound for the workshop gives true != false, and so goes by the square; one bound
  // for the market gives false != false, and walks straight.
  _via = crosses ? std::optional(std::pair(load::kTownSquare, _goal)) : std::nullopt;
  if (_via) _goal = _via->first;
}

// Call this after sending the command, since the round trips have to follow it to prove that it
// was answered.
void Trader::Await(load::Bot& bot, Transfer transfer) {
  _bazaar.journals[bot.Name()].awaited = transfer;
  // The answer to the first question can overtake the changes; the second cannot.
  _tripsLeft = 2;
  bot.BeginRoundTrip();
}

void Trader::Haggle(load::Bot& bot) {
  const Player& self = bot.Self();
  // The first turn of a trade makes the offer. Later turns clear it one time in 20, stop the trade
  // in one of 20 of the rest, and otherwise accept, about 90 times in 100.
  if (!std::exchange(_hasOffered, true)) {
    bot.Send(&Player::CmdAddTradeOfferItem, Below(bot, self.Inventory().size()));
    bot.Send(&Player::CmdSetTradeCoins, Below(bot, 1000));
  } else if (Below(bot, 20) == 0) {
    bot.Send(&Player::CmdClearTrade);
  } else if (Below(bot, 20) == 0) {
    // The other side may never be able to accept.
    bot.Send(&Player::CmdStopTrading);
  } else {
    bot.Send(&Player::CmdSetTradeStatus, TradeStatus::Accepted);
  }
  Await(bot, Transfer::Trade);
}

void Trader::UseMarket(load::Bot& bot) {
  const auto owned = [&](const auto& listing) { return listing.first == bot.Name(); };
  const auto ours = Where(_bazaar.listings, owned);
  const auto theirs = Where(_bazaar.listings, [&](const auto& listing) { return !owned(listing); });
  // Of eight draws, two list an item, one collects coins, two take back an own listing and three
  // buy from others. With no fitting listing nothing is sent or awaited.
  switch (Below(bot, 8)) {
    case 0:
    case 1:
      bot.Send(&Player::CmdAddItemToMarket, Below(bot, bot.Self().Inventory().size()), 1 + Below(bot, 1000),
               1 + Below(bot, 3));
      return Await(bot, Transfer::List);
    case 2: bot.Send(&Player::CmdTakeMarketSellsCoins); return Await(bot, Transfer::Collect);
    case 3:
    case 4:
      if (ours.empty()) return;
      bot.Send(&Player::CmdReturnMarketItem, ours[Below(bot, ours.size())].second);
      return Await(bot, Transfer::TakeBack);
    default:
      if (theirs.empty()) return;
      bot.Send(&Player::CmdBuyMarketItem, theirs[Below(bot, theirs.size())].second);
      return Await(bot, Transfer::Buy);
  }
}

void Trader::UseStorage(load::Bot& bot) {
  const Player& self = bot.Self();
  // Kept in a variable because it picks both the command and the label: 1 sends coins in and is
  // booked as Store, 2 takes an item out and is booked as Withdraw.
  const int deed = Below(bot, 4);
  switch (deed) {
    case 0: bot.Send(&Player::CmdTransferItemToStorage, Below(bot, self.Inventory().size())); break;
    case 1: bot.Send(&Player::CmdTransferMoneyToStorage, Below(bot, 1000)); break;
    case 2: bot.Send(&Player::CmdWithdrawItemToStorage, Below(bot, self.Storage().size())); break;
    default: bot.Send(&Player::CmdWithdrawMoneyFromStorage, Below(bot, 1000)); break;
  }
  Await(bot, deed < 2 ? Transfer::Store : Transfer::Withdraw);
}

// Buys what the workshop needs, and sells what comes of it.
void Trader::UseMerchants(load::Bot& bot) {
  const Player& self = bot.Self();
  const auto buy = [&](NpcType merchant, int row, uint8_t amount) {
    bot.Send(&Player::CmdBuyMerchantItem, row, amount, merchant);
  };
  // The weapons are kept for the workshop, or the bazaar would run out of them over many lives.
  std::vector<uint8_t> spare;
  for (size_t i = 0; i < self.Inventory().size(); ++i) {
    const GameItem& item = self.Inventory()[i];
    if (!item.IsWeapon() && !Contains(kWorkshopGoods, item.Name())) spare.push_back(static_cast<uint8_t>(i));
  }
  // Missing workshop goods come first, one per visit, so a trader without any of the three needs
  // three deeds here before it sells or buys potions.
  if (!Holding(self, kWorkshopGoods[0])) {
    buy(NpcType::MiscSeller, kOrbOfBlessing, 1);
  } else if (!Holding(self, kWorkshopGoods[1])) {
    buy(NpcType::MiscSeller, kDevilKey, 1);
  } else if (!Holding(self, kWorkshopGoods[2])) {
    buy(NpcType::MiscSeller, kDevilEye, 1);
  } else if (self.Inventory().size() > kFullEnough && !spare.empty()) {
    bot.Send(&Player::CmdSellItemToMerchant, spare[Below(bot, spare.size())], 1);
  } else {
    buy(NpcType::PotionSeller, kPotion, 1 + Below(bot, 3));
  }
  Await(bot, Transfer::Merchant);
}

void Trader::UseWorkshop(load::Bot& bot) {
  const Player& self = bot.Self();
  const auto key = Holding(self, kWorkshopGoods[1]), eye = Holding(self, kWorkshopGoods[2]);
  // A blessing takes a weapon up or down a level alike, so over many lives each weapon climbs past what it works on.
  std::vector<uint8_t> weapons;
  for (size_t i = 0; i < self.Inventory().size(); ++i) {
    const GameItem& item = self.Inventory()[i];
    if (item.IsWeapon() && item.itemLevel <= Enchanting::kBlessingLevelLimit)
      weapons.push_back(static_cast<uint8_t>(i));
  }
  // With key and eye in hand, half the draws craft; the other half fall through to the blessing,
  // so that holding both does not starve it.
  if (key && eye && Below(bot, 2) == 0) {
    bot.Send(&Player::CmdCraftItem, std::vector{*key, *eye}, 0);
    return Await(bot, Transfer::Craft);
  }
  if (!weapons.empty() && Holding(self, kWorkshopGoods[0])) {
    bot.Send(&Player::CmdEnchanceItemWithBless, weapons[Below(bot, weapons.size())], 0);
    return Await(bot, Transfer::Enchant);
  }
}

// The region is dereferenced unchecked, so the character must have one.
Looter::Looter(Bazaar& bazaar, const Character& hunter)
    : _bazaar(bazaar), _hunter({hunter.X, hunter.Y}, *hunter.Region) {}

void Looter::operator()(load::Bot& bot) {
  Journal& journal = _bazaar.journals[bot.Name()];
  // Its potions, its loot and its deaths all follow the game's own rules.
  journal.awaited = Transfer::Loot;
  // Noted before the hunter acts, so the entry covers only what earlier frames brought about.
  journal.Note(bot.Self(), journal.awaited);
  _hunter(bot);
}

}  // namespace morvane
