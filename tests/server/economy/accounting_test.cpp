// Several players send thousands of random economy commands, through failing writes, disconnects and crashes. After
// each one every item and coin is counted twice: as the server holds it, and as the database would give it back.
#include <mutex>

#include <gtest/gtest.h>

#include "database/mappers/game_market_item_mapper.h"
#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "server/player/player_session.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/merchant_prices_provider.h"
#include "support/test_goods.h"

namespace morvane {
namespace {

constexpr int kRounds = 2000;

// How many there are of each distinct thing; or, as a difference, how many came and went.
struct Ledger {
  // By item identifier and level, as in 4203 for item 42 at +3, with the options in front; coins are 0.
  std::map<int64_t, int64_t> counts;

  // An entry that comes to zero is erased, so two ledgers hold equal maps exactly when nothing
  // differs between them, and an empty map means that nothing changed. The comparisons in
  // SendOneCommand and Audit rest on this.
  Ledger& Add(int64_t what, int64_t count) {
    if ((counts[what] += count) == 0) counts.erase(what);
    return *this;
  }
  Ledger& Add(const GameItem& item, int64_t count) {
    // Each option takes two decimal digits ahead of the three for the item and the two for the
    // level. Options 5 and 12 on item 42 at +3 give 512, then 512042, then 51204203, so the same
    // item with other options counts as another thing.
    int64_t options = 0;
    for (const uint8_t option : item.equipmentOptions) options = options * 100 + option;
    return Add((options * 1000 + item.scriptedItemId) * 100 + item.itemLevel, count);
  }
  Ledger& Add(const GameItem& item) { return Add(item, item.amount); }
  // A sign of -1 subtracts, so Ledger(a).Add(b, -1) is what a has beyond b, with negative counts
  // where b has more.
  Ledger& Add(const Ledger& other, int sign = 1) {
    for (const auto& [what, count] : other.counts) Add(what, sign * count);
    return *this;
  }
  Ledger& Coins(int64_t count) { return Add(0, count); }
};

// Inventory and storage are summed into one ledger, so a move between a player's own two places
// leaves it unchanged.
Ledger Held(const Player& player) {
  Ledger ledger;
  for (const GameItem& item : player.Inventory()) ledger.Add(item);
  for (const GameItem& item : player.Storage()) ledger.Add(item);
  return ledger.Coins(player.Coins() + player.StorageCoins());
}

// Read from the database and not from the server's own registry. A sold listing lives on here as
// coins until the seller collects them, so both tables are needed for the sum to stay level.
Ledger OnTheMarket() {
  Ledger ledger;
  for (const MarketItem& item : MarketItemRepository::GetAll()) ledger.Add(GameMarketItemMapper::Map(item).GameItem());
  for (const MarketSellCoins& proceeds : MarketSellCoinsRepository::GetAll()) ledger.Coins(proceeds.Amount);
  return ledger;
}

struct Trader {
  std::string name;
  // Replaced at each rejoin, so it is read through the trader and not kept across rounds.
  TestClient* client;
  // What the game's rules made and destroyed since the character was last saved, which a crash takes back.
  Ledger unsaved = {};
  Ledger saved = {};
  // The character's version at the last read. A different one tells Stored that a save has
  // happened since.
  int savedVersion = 0;
};

// What the game's own rules may make of a command besides nothing at all.
using Outcomes = std::vector<Ledger>;

// The rule under test is that the market and the four traders together hold exactly _total. A
// command may change _total only by one of the outcomes foretold for it; goods that leave a trader
// in another way must turn up with another trader or on the market, or the next Audit fails.
class AccountingTest : public testing::TestWithParam<int> {
 protected:
  AccountingTest() {
    std::vector goods{TestItem("Potion", 9), TestItem("Ether", 4), TestItem("Orb of Divine (Quest item)")};
    for (int i = 0; i < 4; ++i) {
      goods.insert(goods.end(), {WithRarity(TestItem("Bow", 1, i), RarityType::Rare), TestItem("Mace"),
                                 TestItem("Orb of Divine"), TestItem("Orb of Blessing"), TestItem("Orb of Chance"),
                                 TestItem("Devil Key", 1, 1), TestItem("Devil Eye", 1, 1), TestItem("Potion", 2)});
    }
    for (const char* name : {"Ann", "Bob", "Cat", "Dan"}) {
      _traders.push_back({name, &_server.Join({.name = name, .coins = 50'000, .inventory = goods})});
      // The opening total is what the server gave the players, with nothing listed on the market
      // yet.
      _total.Add(Held(_traders.back().client->OnServer()));
    }
  }

  // The store's writes roll too, on the database threads.
  int Roll(int sides) {
    const std::scoped_lock lock(_diceMutex);
    return _dice.Range(0, sides);
  }
  Trader& AnyTrader() { return _traders[Roll(std::ssize(_traders))]; }
  // Null once the player has left the world; Audit then counts what the database has for him.
  Player* Find(const Trader& trader) { return Player::OnlinePlayers().Find(trader.name); }
  // Now and then one beyond the list.
  uint8_t AnyIndex(const ItemList& list) { return Roll(list.Count() + 1); }
  // One in twenty lies within three of the largest 64-bit number, where adding to a balance
  // without a check would wrap round to a small one.
  uint64_t AnyCoins() { return Roll(20) == 0 ? UINT64_MAX - Roll(3) : Roll(3000); }

  std::string AnyListing() {
    const auto listings = MarketItemRepository::GetAll();
    // One time in five, or when the market is empty, the last identifier is used again, even if
    // its listing has been bought or taken back meanwhile. This sends late and repeated purchases.
    if (!listings.empty() && Roll(5) > 0) _lastListing = listings[Roll(std::ssize(listings))].Id.ToString();
    return _lastListing;
  }

  Player& At(NpcType npc, Trader& trader) {
    // One time in twenty the player stays where he is, so some commands come from out of reach.
    // The teleport moves the server's player, while the command goes out through the client's copy
    // that is returned.
    if (Roll(20) > 0) Find(trader)->Teleport(_server.PositionOf(npc));
    return trader.client->Local();
  }

  Outcomes Deal(Trader& trader) {
    const ItemList& inventory = Find(trader)->Inventory();
    const uint8_t amount = Roll(4), index = AnyIndex(inventory);
    if (Roll(2) == 0) {
      const MerchantItem& row = MerchantPricesProvider::GetMerchantItems(NpcType::PotionSeller)[index % 3];
      At(NpcType::PotionSeller, trader).CmdBuyMerchantItem(index % 3, amount, NpcType::PotionSeller);
      // An amount of 0 adds only zeros, which leaves an empty ledger, the same as a refusal.
      return {Ledger().Add(GameItemMapper::Map(row), amount).Coins(-amount * row.price)};
    }
    At(NpcType::PotionSeller, trader).CmdSellItemToMerchant(index, amount);
    // The command has been sent but not yet handled, so the index still names the entry that it
    // will reach.
    if (!inventory.HasIndex(index)) return {};
    // A sale takes no more than the stack has: 3 asked of a stack of 2 sells 2, for twice the
    // price.
    const int sold = std::min(amount, inventory[index].amount);
    return {Ledger().Add(inventory[index], -sold).Coins(sold * inventory[index].GetSellPrice())};
  }

  Outcomes Enchant(Trader& trader) {
    const ItemList& inventory = Find(trader)->Inventory();
    const uint8_t index = AnyIndex(inventory);
    // From -1 to 2; a negative number of orbs must be refused for a blessing, while the divine
    // command takes none.
    const int orbs = Roll(4) - 1;
    const bool divine = Roll(2) == 0;
    const Player& player = At(NpcType::Enchanter, trader);
    divine ? player.CmdEnchanceItemWithDivine(index) : player.CmdEnchanceItemWithBless(index, orbs);
    if (!inventory.HasIndex(index) || (!divine && orbs < 0)) return {};

    const GameItem& item = inventory[index];
    // The whole exchange as one difference. A Bow +2 whose blessing fails with one chance orb
    // gives Bow +2 -1, Bow +1 +1, Orb of Blessing -1 and Orb of Chance -1. At +0 a failure stays
    // at +0, so the bow cancels out and only the orbs are gone.
    const auto becomes = [&](int level, const char* orb) {
      return Ledger()
          .Add(item, -1)
          .Add(item.Update(std::max(level, 0)), 1)
          .Add(TestItem(orb), -1)
          .Add(TestItem("Orb of Chance"), divine ? 0 : -orbs);
    };
    const int level = item.itemLevel;
    // A divine orb always raises the level here, but either kind of orb may be the one spent. A
    // blessing has one kind of orb and two ways to end.
    if (divine) return {becomes(level + 1, "Orb of Divine"), becomes(level + 1, "Orb of Divine (Quest item)")};
    return {becomes(level + 1, "Orb of Blessing"), becomes(level - 1, "Orb of Blessing")};
  }

  Outcomes Craft(Trader& trader) {
    const GameItem key = TestItem("Devil Key", 1, 1), eye = TestItem("Devil Eye", 1, 1);
    const ItemList& inventory = Find(trader)->Inventory();
    // Three times in four the second part is picked at random, so most attempts name a pair that
    // should be refused. If such a pair were spent after all, the change would match neither
    // outcome below.
    const uint8_t first = IndexOf(inventory, key), second = Roll(4) > 0 ? AnyIndex(inventory) : IndexOf(inventory, eye);
    const int orbs = Roll(3) - 1;
    At(NpcType::MagicAnvil, trader).CmdCraftItem({first, second}, orbs);
    if (orbs < 0) return {};
    const Ledger spent = Ledger().Add(key, -1).Add(eye, -1).Add(TestItem("Orb of Chance"), -orbs);
    // The parts and orbs are spent whether the craft succeeds or not; only the invitation depends
    // on the roll.
    return {spent, Ledger(spent).Add(TestItem("Devil Arena Invitation", 1, 1))};
  }

  void UseStorage(Trader& trader) {
    Player& player = At(NpcType::Storage1, trader);
    switch (Roll(4)) {
      case 0: return player.CmdTransferMoneyToStorage(AnyCoins());
      case 1: return player.CmdWithdrawMoneyFromStorage(AnyCoins());
      case 2: return player.CmdTransferItemToStorage(AnyIndex(player.Inventory()));
      default: return player.CmdWithdrawItemToStorage(AnyIndex(player.Storage()));
    }
  }

  void UseMarket(Trader& trader) {
    Player& player = At(NpcType::Marketplace, trader);
    const uint8_t index = AnyIndex(player.Inventory()), amount = Roll(4);
    switch (Roll(6)) {
      case 0: return player.CmdBuyMarketItem(AnyListing());
      case 1: return player.CmdReturnMarketItem(AnyListing());
      case 2: return player.CmdTakeMarketSellsCoins();
      default: return player.CmdAddItemToMarket(index, AnyCoins(), amount);
    }
  }

  void Trade(Trader& trader) {
    Player& self = *Find(trader);
    Player& player = trader.client->Local();
    // Outside a trade the player answers a waiting invitation, after moving beside the one who
    // sent it, and otherwise sends one himself. The name rolled for that may be his own.
    if (!self.IsTrading()) {
      const Player* inviter = Player::OnlinePlayers().Find(self.TradeRequestFrom());
      if (!inviter) return player.CmdSendTradeInvitation(AnyTrader().name);
      self.Teleport(inviter->Position());
      return player.CmdTradeRequestAccept();
    }
    const Player* partner = Player::OnlinePlayers().Find(self.TradeRequestFrom());
    // The partner has left or turned to someone else. Half the time the player stops, and
    // otherwise he goes on sending commands into a trade that has lost its other side.
    if ((!partner || partner->TradeRequestFrom() != trader.name) && Roll(2) == 0) return player.CmdStopTrading();
    switch (Roll(24)) {
      case 0: return Roll(2) == 0 ? player.CmdStopTrading() : player.CmdClearTrade();
      case 1: return Roll(4) > 0 ? player.CmdAddTradeChatMessage("well?") : player.CmdTradeRequestReject();
      // With nothing offered yet, this asks to remove a default item that is not in the offer.
      case 2: return player.CmdRemoveTradeOfferItem(FirstOrDefault(self.TradeOfferItems()));
      case 3: return player.CmdSetTradeStatus(TradeStatus::Free);
      case 4:
      case 5: return player.CmdSetTradeCoins(AnyCoins());
      // Eighteen rolls of 24 lead here, so that offers get made and accepted often enough for
      // trades to complete.
      default:
        if (self.TradeOfferItems().empty()) player.CmdAddTradeOfferItem(AnyIndex(self.Inventory()));
        if (Roll(3) > 0) player.CmdSetTradeStatus(TradeStatus::Accepted);
    }
  }

  Outcomes Act(Trader& trader) {
    // Most trades would never be completed if their players were always busy elsewhere.
    const int roll = Find(trader)->IsTrading() && Roll(3) > 0 ? 99 : Roll(100);
    if (roll < 6) return Deal(trader);
    if (roll < 12) return Enchant(trader);
    if (roll < 15) return Craft(trader);
    // These only move goods, so no outcome is foretold. A listing or a trade still changes what
    // the trader holds, and Audit has to find the difference elsewhere.
    roll < 28 ? UseStorage(trader) : roll < 60 ? UseMarket(trader) : Trade(trader);
    return {};
  }

  // Also notices the saves since the last count.
  Ledger Stored(Trader& trader) {
    const Character character = _server.Stored(trader.name);
    const AccountStorage storage = AccountStorageRepository::GetByAccountId(character.AccountId).value();
    // A new version means that the save took in the changes made by the rules so far, so a later
    // crash no longer takes them back.
    if (std::exchange(trader.savedVersion, character.Version) != character.Version) trader.unsaved = {};
    Ledger ledger;
    for (const auto& row : character.Inventory) ledger.Add(StoredItemMapper::ToItem(row));
    for (const auto& row : storage.AccountStorageItems) ledger.Add(StoredItemMapper::ToItem(row));
    return ledger.Coins(character.Gold + storage.Coins);
  }

  void Audit() {
    // The database is read again only if a batch was written since the last count; otherwise the
    // ledgers from that read still hold.
    if (std::exchange(_batchesRead, _server.store->BatchesWritten()) != _server.store->BatchesWritten()) {
      _market = OnTheMarket();
      for (Trader& trader : _traders) trader.saved = Stored(trader);
    }
    // Both sums start at the market less the total and must come to nothing once the traders are
    // added. With 9 potions in all and 2 listed they start at -7, and the traders have to bring 7.
    Ledger held = Ledger(_market).Add(_total, -1), stored = held;
    for (Trader& trader : _traders) {
      // Changes made by the rules may wait for the next save, so they are added here. A trade or a
      // listing gets no such allowance: its two sides must be in the database together.
      const Ledger saved = Ledger(trader.saved).Add(trader.unsaved);
      stored.Add(saved);
      held.Add(Find(trader) ? Held(*Find(trader)) : saved);
    }
    ASSERT_EQ(held.counts, Ledger().counts) << "made or lost on the server";
    ASSERT_EQ(stored.counts, Ledger().counts) << "made or lost in the database";
  }

  void SendOneCommand(Trader& trader) {
    const Ledger before = Held(*Find(trader));
    const bool wasTrading = Find(trader)->IsTrading();
    const Outcomes allowed = Act(trader);
    // The command then arrives at the very start of the server's frame, ahead of any save in it.
    trader.client->GetWorld().Step(0);
    _server.Run(World::kFixedStep);
    // A deal is answered, and shown, in a later step.
    _server.RunUntil([&] { return !Find(trader) || !Find(trader)->Get<PlayerSession>().AreGoodsHeld(); });

    const Ledger change = Held(*Find(trader)).Add(before, -1);
    if (change.counts.empty()) return;
    // Counts only trades that moved goods as they ended, since one that was stopped changes
    // nothing and has already returned above.
    _trades += wasTrading && !Find(trader)->IsTrading();
    // Not a failure yet: the change may be a trade or a market deal. It stays out of _total, so
    // Audit finds the goods on the other side or reports them.
    if (!Contains(Select(allowed, &Ledger::counts), change.counts)) return;
    _total.Add(change);
    trader.unsaved.Add(change);
    ++_ruleChanges;
  }

  void BringBack(Trader& trader) {
    _server.Skip(BaseConstants::LogoutTimeInSeconds);
    // The logout time passes while writes may still fail. Only then does the store recover, with
    // some more time before the player joins again.
    _server.store->Recover();
    _server.Skip(6);
    trader.client = &_server.Rejoin(trader.name);
  }

  void Crash() {
    _server.store->Recover();
    _server.Crash();
    for (Trader& trader : _traders) {
      // The total goes back with the server: two potions bought since the last save are taken out
      // of it and their price put back. The exchange empties the ledger, so a second crash cannot
      // take them back again.
      _total.Add(std::exchange(trader.unsaved, {}), -1);
      trader.client = &_server.Rejoin(trader.name);
    }
  }

  void PlayRound() {
    Trader& trader = AnyTrader();
    // Any write may fail, so a deal that was stored in two steps would sooner or later be left half done.
    _server.store->FailWritesWhen([this](const StoreWrite&) { return Roll(8) == 0; });
    if (Roll(400) == 0) return Crash();
    if (!trader.client->IsConnected()) return Roll(4) == 0 ? BringBack(trader) : void();
    if (Roll(150) == 0) return trader.client->Disconnect();
    SendOneCommand(trader);
  }

  const LogCapture _log;
  // Declared before the server, and so destroyed after it: the store's threads may roll until the
  // server is gone.
  std::mutex _diceMutex;
  Random _dice{static_cast<uint64_t>(GetParam())};
  TestServer _server;
  std::vector<Trader> _traders;
  Ledger _total, _market;
  std::string _lastListing;
  int _batchesRead = 0, _trades = 0, _ruleChanges = 0;
};

TEST_P(AccountingTest, NothingIsMadeOrLostButByTheRules) {
  for (int round = 0; round < kRounds; ++round) {
    PlayRound();
    // A failed assertion inside Audit leaves only Audit, so it is checked here to end the test at
    // the first round that does not add up.
    ASSERT_NO_FATAL_FAILURE(Audit()) << "in round " << round;
  }
  // A run in which little happened would prove nothing.
  EXPECT_GT(_trades, 15);
  EXPECT_GT(_ruleChanges, 50);
  EXPECT_GT(_server.store->BatchesFailed(), 30);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AccountingTest, testing::Values(1, 2));

}  // namespace
}  // namespace morvane
