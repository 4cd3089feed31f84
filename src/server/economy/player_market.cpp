/*
 * Each command checks that the player is near the marketplace, then starts a routine that holds
 * the goods, reads the database where it must, and commits one SaveBatch. That batch carries both
 * the market's documents and the change to the character. The registry only speeds up finding a
 * listing; claiming its document in the batch decides who gets it. Commit's callback then brings
 * the registry into line and tells the player of a failure.
 */
#include "server/economy/player_market.h"

#include "database/mappers/game_market_item_mapper.h"
#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "database/store_jobs.h"
#include "server/economy/goods.h"
#include "server/economy/market_manager.h"
#include "server/player/player_session.h"
#include "server/player/save_batch.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr char kNotAvailable[] = "Item is not available.";

// For use while the market is known to exist. Commit callbacks ask for the singleton themselves
// and test it for null.
MarketManager& Market() { return *MarketManager::Singleton(); }

// The answer comes in a later step, when the player and the market may be gone.
void TellUnlessStored(const Handle<Player>& player, DealAnswer answer, const char* ifTaken = kServerBusy) {
  // A caller that gives no text of its own for Taken has the player told that the server is busy,
  // just as for a failure.
  if (!player || answer == DealAnswer::Stored) return;
  player->TargetRpcShowErrorMessage(answer == DealAnswer::Taken ? ifTaken : kServerBusy);
}

}  // namespace

PlayerMarket::PlayerMarket(Player& player) : PlayerComponent(player) {
  player.CmdAddItemToMarket.Serve(*this, &PlayerMarket::CmdAddItemToMarket);
  player.CmdBuyMarketItem.Serve(*this, &PlayerMarket::CmdBuyMarketItem);
  player.CmdReturnMarketItem.Serve(*this, &PlayerMarket::CmdReturnMarketItem);
  player.CmdTakeMarketSellsCoins.Serve(*this, &PlayerMarket::CmdTakeMarketSellsCoins);
}

void PlayerMarket::CmdAddItemToMarket(uint8_t inventorySlot, uint64_t price, uint8_t amount) {
  // The test comes before the routine starts, so a command sent from elsewhere causes no read of
  // the database.
  if (IsNear(NpcType::Marketplace)) StartRoutine(AnsweredIfFailed(AddItemToMarket(inventorySlot, price, amount)));
}

void PlayerMarket::CmdBuyMarketItem(const std::string& marketItemId) {
  if (IsNear(NpcType::Marketplace)) StartRoutine(AnsweredIfFailed(BuyMarketItem(marketItemId)));
}

void PlayerMarket::CmdReturnMarketItem(const std::string& marketItemId) {
  if (IsNear(NpcType::Marketplace)) StartRoutine(AnsweredIfFailed(ReturnMarketItem(marketItemId)));
}

void PlayerMarket::CmdTakeMarketSellsCoins() {
  if (IsNear(NpcType::Marketplace)) StartRoutine(AnsweredIfFailed(TakeMarketSellsCoins()));
}

// Catches what the awaited reads throw. The outcome of a commit does not pass through here but
// reaches the callback given to Commit. Only StoreError is handled; other exceptions travel on.
Routine PlayerMarket::AnsweredIfFailed(Routine command) {
  try {
    co_await command;
  } catch (const StoreError& failure) {
    Log::Error("[{}] A market command failed: {}", _player.Nickname(), failure.what());
    _player.TargetRpcShowErrorMessage(kServerBusy);
  }
}

// Chosen by account, so the characters of one account share a lane.
StoreQueue::Lane PlayerMarket::Lane() const { return AccountLane(Session().DbCharacter().AccountId); }

StoreCall<std::optional<GameMarketItem>> PlayerMarket::ReadListing(const std::string& id) const {
  // The id is captured by value because the read runs later on another thread, when the caller's
  // string may be gone.
  const auto read = [id] { return MarketManager::Read(id); };
  return InStore(Lane(), read);
}

Routine PlayerMarket::AddItemToMarket(uint8_t inventorySlot, uint64_t price, uint8_t amount) {
  // A local of the coroutine, so the goods stay held across the wait for the database below.
  const GoodsHold hold(_player);
  const auto count = [owner = _player.Nickname()] { return MarketManager::Count(owner); };
  // Counted in the database and not in the registry, so listings made through other servers count
  // towards the limit.
  if (co_await InStore(Lane(), count) >= BaseConstants::MaxMarketItemsOnSale) {
    _player.TargetRpcShowErrorMessage(
        fmt::format("You can put only {} items in market.", BaseConstants::MaxMarketItemsOnSale));
    co_return;
  }
  // The slot is examined after the wait, with no further suspension before the item is copied from
  // it.
  if (!CanChangeHands(_player.Inventory(), inventorySlot)) co_return;
  // The upper bound matches TakeMarketSellsCoins, which passes over proceeds above
  // kMostStorableCoins: a dearer listing could be sold but never collected.
  if (price < 1 || price > Player::kMostStorableCoins || amount < 1) co_return;

  // Asking for 10 of an entry that has 4 lists 4.
  const GameItem item = PortionOf(_player.Inventory()[inventorySlot], amount);
  MarketItem stored = StoredItemMapper::ToListing(item, _player.Nickname(), price);
  SaveBatch batch;
  batch.Writes().Create(stored);
  batch.Save(_player, [=](Goods& goods) { RemovePortion(goods.inventory, inventorySlot, amount); })
      .Commit([player = Handle<Player>(_player), listing = GameMarketItemMapper::Map(stored)](DealAnswer answer) {
        // The listing enters the registry only once it is stored, so a failed write leaves nothing
        // there to buy.
        if (MarketManager* market = MarketManager::Singleton(); market && answer == DealAnswer::Stored) {
          market->AddItem(listing);
        }
        TellUnlessStored(player, answer);
      });
}

Routine PlayerMarket::BuyMarketItem(std::string marketItemId) {
  const auto& refuse = _player.TargetRpcShowErrorMessage;
  const GoodsHold hold(_player);
  std::optional<GameMarketItem> listing = Market().Find(marketItemId);
  // The registry may lack a listing that another server stored, so the database is asked before
  // giving up. What it finds is kept for the next look-up.
  if (!listing && (listing = co_await ReadListing(marketItemId))) Market().AddItem(*listing);
  // An expired listing cannot be bought, but ReturnMarketItem has no such test, so its owner can
  // still take it back.
  if (!listing || listing->HoursLeftToExpire() <= 0) {
    refuse(kNotAvailable);
    co_return;
  }
  if (!CanAddItem(_player.Inventory(), listing->GameItem())) {
    refuse("There is no space in inventory.");
    co_return;
  }
  // Claim subtracts the price without a test of its own, so the balance has to cover it here.
  if (_player.Coins() < listing->price) {
    refuse("You don't have coins.");
    co_return;
  }

  // The seller may be offline or on another server, so the payment waits as a document until it is
  // collected. Created in the batch that claims the listing, it exists only if the sale went
  // through.
  MarketSellCoins proceeds;
  proceeds.MarketItemId = ObjectId::Parse(marketItemId);
  proceeds.Owner = listing->owner;
  proceeds.Amount = listing->price;
  SaveBatch batch;
  batch.Writes().Create(proceeds);
  Claim(*listing, listing->price, batch, true);
}

Routine PlayerMarket::ReturnMarketItem(std::string marketItemId) {
  const GoodsHold hold(_player);
  std::optional<GameMarketItem> listing = Market().Find(marketItemId);
  if (!listing && (listing = co_await ReadListing(marketItemId))) Market().AddItem(*listing);
  // The id comes from the client, so ownership is checked against the listing itself.
  if (!listing || listing->owner != _player.Nickname() || !CanAddItem(_player.Inventory(), listing->GameItem())) {
    co_return;
  }
  SaveBatch batch;
  // Taking back costs nothing, and a listing that was already taken by someone else is passed over
  // without a message.
  Claim(*listing, 0, batch, false);
}

Routine PlayerMarket::TakeMarketSellsCoins() {
  const GoodsHold hold(_player);
  const auto read = [owner = _player.Nickname()] { return MarketSellCoinsRepository::GetByOwner(owner); };
  const std::vector<MarketSellCoins> waiting = co_await InStore(Lane(), read);
  SaveBatch batch;
  uint64_t collected = 0;
  for (const MarketSellCoins& proceeds : waiting) {
    // What the character's document could not hold keeps waiting.
    const uint64_t balance = _player.Coins() + collected;
    // The first test keeps the subtraction from wrapping. With room for 100 coins, a balance of 70
    // and proceeds of 20, 15 and 10, the 20 is taken, the 15 would reach 105 and is skipped, and
    // the 10 fills it to 100, so 30 are collected.
    if (balance > Player::kMostStorableCoins || proceeds.Amount > Player::kMostStorableCoins - balance) continue;
    collected += proceeds.Amount;
    // Only proceeds that were added to the sum are claimed, each by its id, so skipped ones and
    // those that arrive after the read stay stored.
    batch.Writes().Claim<MarketSellCoins>(proceeds.Id);
  }
  if (collected == 0) co_return;
  batch.Save(_player, [collected](Goods& goods) { goods.coins += collected; })
      .Commit([player = Handle<Player>(_player)](DealAnswer answer) { TellUnlessStored(player, answer); });
}

// Completes the caller's batch and commits it, so anything already in it, such as the seller's
// proceeds, shares its fate. The caller must have checked space and coins.
void PlayerMarket::Claim(const GameMarketItem& listing, uint64_t cost, SaveBatch& batch, bool tellIfTaken) {
  const std::string id = listing.marketItemId;
  batch.Writes().Claim<MarketItem>(ObjectId::Parse(id));
  batch.Save(_player, [cost, item = listing.GameItem()](Goods& goods) {
    AddItem(goods.inventory, item);
    goods.coins -= cost;
  });
  batch.Commit([id, tellIfTaken, player = Handle<Player>(_player)](DealAnswer answer) {
    MarketManager* market = MarketManager::Singleton();
    // Stored and Taken both mean the listing is gone from the market. After Failed it may still be
    // for sale, so it stays in the registry.
    if (market && answer != DealAnswer::Failed) market->Remove(id);
    if (answer != DealAnswer::Taken || tellIfTaken) TellUnlessStored(player, answer, kNotAvailable);
  });
}

}  // namespace morvane
