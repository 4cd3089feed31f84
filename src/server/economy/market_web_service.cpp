#include "server/economy/market_web_service.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <set>

#include "database/mappers/game_market_item_mapper.h"
#include "database/repositories.h"
#include "platform/core/log.h"
#include "server/host/server_manager.h"
#include "server/server_settings.h"
#include "shared/model/collections.h"
#include "shared/network/market_api.h"

namespace morvane {
namespace {

MarketSellCoinsDto ToDto(const MarketSellCoins& stored) {
  return {stored.Id.ToString(), stored.MarketItemId.ToString(), stored.Owner, stored.Amount};
}

// `answer` gets the one nickname that the query must carry.
HttpHandler ForNickname(std::string parameter, std::function<std::string(const std::string&)> answer) {
  return [parameter = std::move(parameter), answer = std::move(answer)](const HttpQuery& query) -> HttpResponse {
    const auto found = query.find(parameter);
    if (query.count(parameter) != 1 || found->second.empty() || !IsValidUtf8(found->second)) {
      return {HttpStatus::kBadRequest};
    }
    return {HttpStatus::kOk, answer(found->second)};
  };
}

}  // namespace

uint16_t MarketPortOf(const ServerSettings& settings) {
  if (settings.marketPort != 0) return settings.marketPort;
  if (settings.port == UINT16_MAX) throw std::runtime_error("No port follows the game's; set server.market_port");
  // A game port that the system chooses has no neighbour known beforehand.
  return settings.port == 0 ? 0 : settings.port + 1;
}

namespace {

// A document that cannot be read is left out of every answer, and named in the log the first time it is met: one
// damaged listing keeps nobody from the market, and a crowd of requests does not fill the log with it.
class LeftOut {
 public:
  void operator()(const StoreError& failure) const {
    const std::scoped_lock lock(_mutex);
    if (_named.insert(failure.what()).second) Log::Error("{} It is left out of the market's lists.", failure.what());
  }

 private:
  mutable std::mutex _mutex;
  mutable std::set<std::string> _named;
};

// Every document of a collection as this server last read it, answered again until this server writes to the
// collection or the read is kHeldFor old: never older than what this server wrote, and at most that much older than
// what other servers wrote. A crowd that asks meanwhile costs the database nothing, and one that asks while it reads
// waits for that read, when no write of this server ended since it began.
template <class T>
class HeldList {
 public:
  using List = std::shared_ptr<const std::vector<T>>;
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kHeldFor = std::chrono::seconds(1);

  explicit HeldList(std::shared_ptr<const CountedWrites> writes) : _writes(std::move(writes)) {}

  template <class Read>
  List Get(const Read& read) {
    std::unique_lock lock(_mutex);
    uint64_t written = 0;
    for (;;) {
      written = _writes->Ended(T::kCollectionName);
      if (_held && _heldWritten == written && Clock::now() - _heldAt < kHeldFor) return _held;
      if (!_reading) break;
      const uint64_t under = _reads;
      const bool joins = _readingWritten == written;
      _ended.wait(lock, [&] { return _reads != under; });
      if (!joins) continue;
      if (_failure) std::rethrow_exception(_failure);
      return _last;
    }
    _reading = true;
    _readingWritten = written;
    const Clock::time_point began = Clock::now();
    lock.unlock();
    List list;
    std::exception_ptr failure;
    try {
      list = std::make_shared<const std::vector<T>>(read());
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    _reading = false;
    ++_reads;
    _last = list;
    _failure = failure;
    if (list) {
      _held = list;
      _heldWritten = written;
      _heldAt = began;
    }
    _ended.notify_all();
    if (failure) std::rethrow_exception(failure);
    return list;
  }

 private:
  const std::shared_ptr<const CountedWrites> _writes;
  std::mutex _mutex;
  std::condition_variable _ended;
  bool _reading = false;
  uint64_t _readingWritten = 0;
  uint64_t _reads = 0;
  List _last;
  std::exception_ptr _failure;
  List _held;
  uint64_t _heldWritten = 0;
  Clock::time_point _heldAt;
};

}  // namespace

HttpRoutes MarketRoutes() {
  const auto listings = MarketItemRepository::Query();
  const auto proceeds = MarketSellCoinsRepository::Query();
  const auto leftOut = [named = std::make_shared<LeftOut>()](const StoreError& failure) { (*named)(failure); };
  const auto heldListings = std::make_shared<HeldList<MarketItem>>(MongoDbDataContext::Writes());
  const auto heldProceeds = std::make_shared<HeldList<MarketSellCoins>>(MongoDbDataContext::Writes());
  const auto allListings = [=] { return heldListings->Get([&] { return listings.ReadableList(leftOut); }); };
  const auto getItems = [=](const std::string& nickname) {
    const auto others = Where(*allListings(), [&](const MarketItem& item) { return item.Owner != nickname; });
    return MarketApi::ToJson(Select(others, GameMarketItemMapper::ToDto));
  };
  const auto getOnSaleItems = [=](const std::string& owner) {
    const auto own = Where(*allListings(), [&](const MarketItem& item) { return item.Owner == owner; });
    const auto all = heldProceeds->Get([&] { return proceeds.ReadableList(leftOut); });
    const auto owed = Where(*all, [&](const MarketSellCoins& coins) { return coins.Owner == owner; });
    return MarketApi::ToJson(GetOnSaleItemsResult{Select(own, GameMarketItemMapper::ToDto), Select(owed, ToDto)});
  };
  return {{MarketApi::kGetItems.path, ForNickname(MarketApi::kGetItems.parameter, getItems)},
          {MarketApi::kGetOnSaleItems.path, ForNickname(MarketApi::kGetOnSaleItems.parameter, getOnSaleItems)}};
}

MarketWebService::MarketWebService(ServerManager& manager) : Component(manager) {
  manager.LoadingMarketItems.Connect(*this, &MarketWebService::Listen);
}

void MarketWebService::Listen() {
  const auto& settings = GetWorld().Shared<ServerSettings>();
  if (!settings.marketService) return;
  try {
    const HttpEndpoint endpoint{.address = settings.address,
                                .port = MarketPortOf(settings),
                                .certificateFile = settings.certificateFile,
                                .keyFile = settings.keyFile,
                                .perAddress = settings.rates.marketRequest,
                                .tooOften = fmt::format("\"{}\"", kTooOften)};
    _server = std::make_unique<HttpServer>(endpoint, MarketRoutes());
  } catch (const std::exception& failure) {
    throw std::runtime_error(
        fmt::format("The market's web service: {}. Set server.market_port to a free port, or market_service to false",
                    failure.what()));
  }
  Log::Info("Market web service on port {}", _server->Port());
}

}  // namespace morvane
