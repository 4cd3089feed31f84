// The JSON that a market's web service answers, read and then shown as a client would.
#include "database/mappers/game_market_item_mapper.h"
#include "fuzz/fuzz_target.h"
#include "shared/network/market_api.h"
#include "support/test_server.h"

namespace morvane::Fuzz {
namespace {

// The most bytes that one mutation may add.
constexpr size_t kGrowth = 256;

// The rarity follows the number of options: two options give 2, an empty or absent list gives 0.
// The date is a leap day.
MarketItemDto Listing(std::string_view name, Array<uint8_t> options) {
  return {.Id = "0123456789abcdef01234567",
          .Owner = "Ann",
          .Price = 1500,
          .ScriptedItemId = TestItem(name).scriptedItemId,
          .Amount = 1,
          .ItemLevel = 3,
          .Rarity = static_cast<uint8_t>(options ? options->size() : 0),
          .EquipmentOptionTypes = options,
          .AddDate = std::chrono::sys_days(std::chrono::year(2024) / 2 / 29)};
}

// A client refuses the whole answer for a listing that throws, so only a crash is a finding here.
void Show(const MarketItemDto& record) {
  const GameMarketItem listing = GameMarketItemMapper::Map(record);
  const GameItem& item = listing.GameItem();
  // The results are dropped on purpose, since it is the computing of them that is tried here.
  listing.Name(), listing.Category(), listing.HoursLeftToExpire();
  item.GetEquipmentOptionTypes(), item.GetAdditionalOption(), item.GetBuyPrice(), item.GetSellPrice();
  item.DamageMax(), item.MagicPower(), item.Defense(), item.ReqStrength(), item.WingsRequiredLevel();
}

// Whatever could be read must come through being written and read again.
template <class Read>
auto ReadAndWrite(Read read, std::string_view json) {
  // Starts out empty, so an answer that cannot be read gives the caller no records to show.
  decltype(read(json)) answer;
  if (!Guard([&] { answer = read(json); })) return answer;
  const std::string written = MarketApi::ToJson(answer);
  // Compares two written texts, not the input, whose spacing or key order may differ. This second
  // read stands outside Guard: text that ToJson wrote has to be readable, so an exception here is
  // not swallowed.
  if (MarketApi::ToJson(read(written)) != written) Fail("An answer changes by being written and read: " + written);
  return answer;
}

}  // namespace

std::vector<Bytes> Seeds() {
  // One listing with options and one without a list; the answer below adds one whose list is
  // empty.
  const std::vector listings{Listing("Short Sword", Bytes{1, 2}), Listing("Collector", std::nullopt)};
  const std::string answers[] = {
      MarketApi::ToJson(listings),
      MarketApi::ToJson(GetOnSaleItemsResult{{Listing("Bronze Armor", Bytes{})}, {{"1", "2", "Ann", 900}}}),
      R"([{"scriptedItemId":5,"equipmentOptionTypes":"AQI=","addDate":"2024-01-01T10:00:00.1234567","other":[]}])",
  };
  std::vector<Bytes> seeds;
  for (const std::string& answer : answers) seeds.emplace_back(answer.begin(), answer.end());
  return seeds;
}

Bytes Mutate(Bytes input, Random& random) { return MutateBytes(std::move(input), kGrowth, random); }

void Consume(Input input) {
  // Loaded once and shared by all calls, while the world is built anew for each input.
  static const auto kContent = ShippedContent();
  const TestWorld world(Role::Client, kContent);
  const std::string json(input.begin(), input.end());
  // Both readers get every input. One that refuses it contributes an empty list.
  for (const auto& records :
       {ReadAndWrite(MarketApi::ReadItems, json), ReadAndWrite(MarketApi::ReadOnSaleItems, json).MarketItemDtos}) {
    // Guarded one by one, so that a listing that throws does not keep the next from being shown.
    for (const MarketItemDto& record : records) Guard([&] { Show(record); });
  }
}

}  // namespace morvane::Fuzz
