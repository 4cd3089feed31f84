/*
 * Turns the market's records into JSON and back. The ForEachField overloads list each record's
 * keys beside its members, and the templates Write and Read walk these lists, recursing through
 * arrays and nested records and choosing a branch by type at compile time. Writing yields one
 * fixed form, while reading is more lenient about keys, dates and bytes. A value that doesn't fit
 * throws, so a caller never gets a half-read record.
 */
#include "shared/network/market_api.h"

#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/base64.h"

namespace morvane::MarketApi {
namespace {

using Json = nlohmann::json;
namespace chrono = std::chrono;

// Each record names its keys once, for writing and for reading.
void ForEachField(std::type_identity<MarketItemDto>, auto visit) {
  // The members differ in type, so `visit` has to be generic. The type_identity argument carries
  // no data and only picks the overload.
  visit("Id", &MarketItemDto::Id);
  visit("Owner", &MarketItemDto::Owner);
  visit("Price", &MarketItemDto::Price);
  visit("ScriptedItemId", &MarketItemDto::ScriptedItemId);
  visit("Amount", &MarketItemDto::Amount);
  visit("ItemLevel", &MarketItemDto::ItemLevel);
  visit("LifeTime", &MarketItemDto::LifeTime);
  visit("Rarity", &MarketItemDto::Rarity);
  visit("EquipmentOptionTypes", &MarketItemDto::EquipmentOptionTypes);
  visit("AdditionalOption", &MarketItemDto::AdditionalOption);
  visit("AddDate", &MarketItemDto::AddDate);
}

void ForEachField(std::type_identity<MarketSellCoinsDto>, auto visit) {
  visit("Id", &MarketSellCoinsDto::Id);
  visit("MarketItemId", &MarketSellCoinsDto::MarketItemId);
  visit("Owner", &MarketSellCoinsDto::Owner);
  visit("Amount", &MarketSellCoinsDto::Amount);
}

void ForEachField(std::type_identity<GetOnSaleItemsResult>, auto visit) {
  visit("MarketItemDtos", &GetOnSaleItemsResult::MarketItemDtos);
  visit("MarketSellCoinsDtos", &GetOnSaleItemsResult::MarketSellCoinsDtos);
}

void Expect(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(fmt::format("Expected {}", what));
}

std::string FormatDate(StoredTime time) {
  // Rounding down, not towards zero, keeps the time of day positive for dates before 1970 as well.
  const auto day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss clock(time - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

StoredTime ParseDate(const std::string& text) {
  // The pattern itself bounds hours, minutes and seconds, so 24:00:00 and a leap second's :60 are
  // refused. It is static because building a regex is costly.
  static const std::regex kDate(R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,9}))?Z?)");
  std::smatch parts;
  Expect(std::regex_match(text, parts, kDate), "a date");
  const auto number = [&](int part) { return std::stoi(parts[part]); };
  const auto date = chrono::year(number(1)) / number(2) / number(3);
  // Catches what the pattern lets through, such as month 13 or 30 February.
  Expect(date.ok(), "a date");
  // Pads and cuts to three digits: "5" gives 500 ms, "1234567" gives 123 ms, and a missing
  // fraction gives 0.
  const chrono::milliseconds fraction(std::stoi((parts[7].str() + "000").substr(0, 3)));
  return chrono::sys_days(date) + chrono::hours(number(4)) + chrono::minutes(number(5)) + chrono::seconds(number(6)) +
         fraction;
}

template <class T>
Json Write(const T& value) {
  // Strings and byte arrays must be handled before the range branch, which would otherwise take
  // them apart or miss an absent value.
  if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, StoredTime>) {
    return FormatDate(value);
  } else if constexpr (std::is_same_v<T, Array<uint8_t>>) {
    // Present bytes are written as an array of numbers and an absent value as null.
    return value ? Write(*value) : Json();
  } else if constexpr (std::ranges::range<T>) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else {
    Json object;
    ForEachField(std::type_identity<T>{}, [&](const char* key, auto field) { object[key] = Write(value.*field); });
    return object;
  }
}

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (std::is_integral_v<T>) {
    // A number with a decimal point is refused, even 1.0.
    Expect(json.is_number_integer(), "a whole number");
    // Values above the int64_t maximum survive only as uint64_t, so the sign decides which type is
    // checked. For a uint8_t, 256 throws instead of wrapping to 0.
    Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>()),
           "a number within its range");
    value = json.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, StoredTime>) {
    value = ParseDate(json.get<std::string>());
  } else if constexpr (std::is_same_v<T, Array<uint8_t>>) {
    // Accepts both forms of a byte array: numbers, each checked for range, or Base64 text.
    if (!json.is_string()) return Read(json, value.emplace());
    value = FromBase64(json.get<std::string>());
    Expect(value.has_value(), "Base64");
  } else if constexpr (std::ranges::range<T>) {
    Expect(json.is_array(), "an array");
    // Makes a second reading into the same member replace the list instead of extending it, as
    // when two keys differ only in case.
    value.clear();
    for (const Json& element : json) Read(element, value.emplace_back());
  } else {
    Expect(json.is_object(), "an object");
    for (const auto& member : json.items()) {
      const std::string name = ToLower(member.key());
      ForEachField(std::type_identity<T>{}, [&](const char* key, auto field) {
        // A null counts as a missing key: the member keeps the value it had. An unknown key
        // matches no field and is passed over.
        if (!member.value().is_null() && name == ToLower(key)) Read(member.value(), value.*field);
      });
    }
  }
}

template <class T>
T Parse(std::string_view text) {
  T value;
  // Json::parse throws on malformed text, before anything is read into the value.
  Read(Json::parse(text), value);
  return value;
}

}  // namespace

std::string ToJson(const std::vector<MarketItemDto>& listings) { return Write(listings).dump(); }
std::string ToJson(const GetOnSaleItemsResult& result) { return Write(result).dump(); }

std::vector<MarketItemDto> ReadItems(std::string_view json) { return Parse<std::vector<MarketItemDto>>(json); }
GetOnSaleItemsResult ReadOnSaleItems(std::string_view json) { return Parse<GetOnSaleItemsResult>(json); }

}  // namespace morvane::MarketApi
