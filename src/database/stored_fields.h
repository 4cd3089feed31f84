// How a stored type lists its fields, once; the element names, the writer and the reader all follow from that list.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

namespace morvane {

// Splits "Id, Name" into element names; the field `Id` is the element `_id`.
template <std::size_t Count>
consteval std::array<std::string_view, Count> SplitElementNames(std::string_view list) {
  std::array<std::string_view, Count> names;
  std::size_t start = 0;
  for (std::string_view& name : names) {
    while (list[start] == ',' || list[start] == ' ') ++start;
    std::size_t end = start;
    while (end < list.size() && list[end] != ',') ++end;
    const std::string_view field = list.substr(start, end - start);
    name = field == "Id" ? std::string_view("_id") : field;
    start = end;
  }
  return names;
}

consteval std::size_t CountElementNames(std::string_view list) {
  std::size_t count = 1;
  for (const char letter : list) count += letter == ',' ? 1 : 0;
  return count;
}

template <class T>
concept StoredRecord = requires(T record) {
  record.StoredFields();
};

}  // namespace morvane

// The fields in stored order. Their names are the stored format: renaming or removing one needs a migration.
#define MORVANE_STORED_FIELDS(...)                                                                        \
  static constexpr auto kElementNames = SplitElementNames<CountElementNames(#__VA_ARGS__)>(#__VA_ARGS__); \
  auto StoredFields() { return std::tie(__VA_ARGS__); }                                                   \
  auto StoredFields() const { return std::tie(__VA_ARGS__); }

// The same for an Entity, which has a collection named after it.
#define MORVANE_DOCUMENT(Type, ...)                          \
  static constexpr std::string_view kCollectionName = #Type; \
  MORVANE_STORED_FIELDS(Id, SystemDateCreate, SystemDateModifier, Version, __VA_ARGS__)
