/*
 * Checks how market data from another service is read: property names in any letter case, unknown
 * properties and several forms of one value are accepted, while malformed text, wrong types and
 * values out of range throw.
 */
#include "shared/network/market_api.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Optional;

TEST(MarketApiTest, ReadsWhatAnotherServiceMightWrite) {
  const auto items = MarketApi::ReadItems(R"([
    {"id": "a", "PRICE": 18446744073709551615, "equipmentOptionTypes": "AQ4=", "addDate": "2024-02-29T23:59:58.1234567Z",
     "colour": {"unknown": []}},
    {"Owner": null, "EquipmentOptionTypes": [1, 14], "AddDate": "2024-02-29T23:59:58"},
    {"EquipmentOptionTypes": null}])");

  ASSERT_EQ(items.size(), 3u);
  const auto second = std::chrono::sys_days(2024y / 2 / 29) + 23h + 59min + 58s;
  EXPECT_EQ(items[0].Id, "a");
  EXPECT_EQ(items[0].Price, UINT64_MAX);
  // Only milliseconds are kept, so .1234567 becomes 123 ms.
  EXPECT_EQ(items[0].AddDate, second + 123ms);
  EXPECT_EQ(items[1].AddDate, second);
  // Base64 text and an array of numbers give the same bytes; null leaves the field absent.
  EXPECT_THAT(items[0].EquipmentOptionTypes, Optional(ElementsAre(1, 14)));
  EXPECT_THAT(items[1].EquipmentOptionTypes, Optional(ElementsAre(1, 14)));
  EXPECT_FALSE(items[2].EquipmentOptionTypes);
  EXPECT_TRUE(MarketApi::ReadOnSaleItems(R"({"marketItemDtos": []})").MarketSellCoinsDtos.empty());
}

TEST(MarketApiTest, RefusesAnythingElse) {
  for (const char* text :
       {"", "<html>", "{}", "null", "[1]", R"([{"Amount": 256}])", R"([{"Price": -1}])", R"([{"Price": 1.5}])",
        R"([{"Id": 3}])", R"([{"EquipmentOptionTypes": "*"}])", R"([{"AddDate": "2023-02-29T00:00:00Z"}])"}) {
    // Several of these are near misses: 256 is one past a byte, and 2023 had no 29 February.
    EXPECT_ANY_THROW(MarketApi::ReadItems(text)) << text;
  }
}

}  // namespace
}  // namespace morvane
