#include "server/economy/market_web_service.h"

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

// Every listing, read once for all the requests that wait for it: a crowd that asks at once costs the database one read
// at a time, and each request gets a read that had not ended when it came.
class SharedRead {
 public:
  using Listings = std::shared_ptr<const std::vector<MarketItem>>;

  template <class Read>
  Listings Get(const Read& read) {
    std::unique_lock lock(_mutex);
    if (_reading) {
      const uint64_t under = _reads;
      _ended.wait(lock, [&] { return _reads != under; });
      if (_failure) std::rethrow_exception(_failure);
      return _listings;
    }
    _reading = true;
    lock.unlock();
    Listings listings;
    std::exception_ptr failure;
    try {
      listings = std::make_shared<const std::vector<MarketItem>>(read());
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    _reading = false;
    ++_reads;
    _listings = listings;
    _failure = failure;
    _ended.notify_all();
    if (failure) std::rethrow_exception(failure);
    return listings;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _ended;
  bool _reading = false;
  uint64_t _reads = 0;
  Listings _listings;
  std::exception_ptr _failure;
};

}  // namespace

HttpRoutes MarketRoutes() {
  const auto listings = MarketItemRepository::Query();
  const auto proceeds = MarketSellCoinsRepository::Query();
  const auto leftOut = [named = std::make_shared<LeftOut>()](const StoreError& failure) { (*named)(failure); };
  const auto shared = std::make_shared<SharedRead>();
  const auto getItems = [=](const std::string& nickname) {
    const SharedRead::Listings all = shared->Get([&] { return listings.ReadableList(leftOut); });
    const auto others = Where(*all, [&](const MarketItem& item) { return item.Owner != nickname; });
    return MarketApi::ToJson(Select(others, GameMarketItemMapper::ToDto));
  };
  const auto getOnSaleItems = [=](const std::string& owner) {
    return MarketApi::ToJson(GetOnSaleItemsResult{
        Select(listings.Where(&MarketItem::Owner, owner).ReadableList(leftOut), GameMarketItemMapper::ToDto),
        Select(proceeds.Where(&MarketSellCoins::Owner, owner).ReadableList(leftOut), ToDto)});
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
