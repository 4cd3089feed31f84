// Plain enumerations that know their members' names, so that content can name them and received values can be checked.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shared/model/member_list.h"

// Declares `enum class Type : Underlying` from (Name, value) rows.
#define MORVANE_ENUM(Type, Underlying, ...)                                                                           \
  enum class Type : Underlying { MORVANE_EACH_MEMBER(MORVANE_ENUM_VALUE, Type, __VA_ARGS__) };                        \
  constexpr auto EnumEntries(Type) { return std::array{MORVANE_EACH_MEMBER(MORVANE_ENUM_ENTRY, Type, __VA_ARGS__)}; } \
  enum class Type : Underlying

#define MORVANE_ENUM_VALUE(Type, name, value) name = value,
#define MORVANE_ENUM_ENTRY(Type, name, value) EnumEntry<Type>{Type::name, #name},

namespace morvane {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E>
concept NamedEnum = requires(E value) {
  EnumEntries(value);
};

template <NamedEnum E>
inline constexpr auto kEnumEntries = EnumEntries(E{});

// Every member, in declaration order.
template <NamedEnum E>
constexpr auto EnumValues() {
  std::array<E, kEnumEntries<E>.size()> values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = kEnumEntries<E>[i].value;
  return values;
}

// A peer can send any number where an enumeration is expected.
template <NamedEnum E>
constexpr bool IsKnown(E value) {
  for (const auto& entry : kEnumEntries<E>) {
    if (entry.value == value) return true;
  }
  return false;
}

// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string NameOf(E value) {
  for (const auto& entry : kEnumEntries<E>) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& entry : kEnumEntries<E>) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace morvane
