// Smart enumerations: catalogues whose members are constant values with a byte identifier and a name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "shared/model/member_list.h"
#include "shared/model/value_object.h"

namespace morvane {

struct CatalogueEntry {
  uint8_t id;
  std::string_view name;
};

[[noreturn]] void ThrowUnknownId(int id, std::string_view catalogue);

template <class Self>
struct Enumeration : ValueObject<Self> {
  uint8_t Id;
  std::string_view Name;

  // A value that was never assigned is the catalogue's first member.
  constexpr Enumeration() : Enumeration(Self::kEntries[0].id, Self::kEntries[0].name) {}
  constexpr Enumeration(uint8_t id, std::string_view name) : Id(id), Name(name) {}

  constexpr auto GetEqualityComponents() const { return std::tuple(Id, Name); }

  // Every member, in declaration order.
  static constexpr auto GetAll() {
    std::array<Self, std::size(Self::kEntries)> all;
    for (size_t i = 0; i < all.size(); ++i) all[i] = Self(Self::kEntries[i].id, Self::kEntries[i].name);
    return all;
  }

  // For identifiers that come from outside and may name nothing.
  static constexpr std::optional<Self> Find(uint8_t id) {
    const std::string_view name = kNamesById<Self>[id];
    return name.empty() ? std::nullopt : std::optional(Self(id, name));
  }

  // Throws std::invalid_argument when no member has the identifier.
  static constexpr Self FromId(uint8_t id) {
    if (const auto member = Find(id)) return *member;
    ThrowUnknownId(id, Self::kCatalogueName);
  }

 private:
  template <class Catalogue>
  static constexpr auto kNamesById = [] {
    std::array<std::string_view, 256> names;
    names.fill("");
    for (const CatalogueEntry& entry : Catalogue::kEntries) names[entry.id] = entry.name;
    return names;
  }();
};

// A catalogue's type is not complete where its constants are declared, so they are references to these.
template <class Catalogue, uint8_t id>
inline constexpr Catalogue kCatalogueMember = Catalogue::FromId(id);

}  // namespace morvane

// Declares `Type##Members`, the base of the catalogue Type, with a constant and an `Ids` byte for each row:
//
//   MORVANE_CATALOGUE(Fruit, (Apple, 0), (Pear, 1));
//   struct Fruit : FruitMembers<Fruit> { using FruitMembers::FruitMembers; };
//
// gives Fruit::Pear, Fruit::Ids::Pear, Fruit::FromId(1) and Fruit::GetAll().
#define MORVANE_CATALOGUE(Type, ...)                                                                             \
  template <class Self>                                                                                          \
  struct Type##Members : Enumeration<Self> {                                                                     \
    using Enumeration<Self>::Enumeration;                                                                        \
    static constexpr std::string_view kCatalogueName = #Type;                                                    \
    static constexpr CatalogueEntry kEntries[] = {MORVANE_EACH_MEMBER(MORVANE_MEMBER_ENTRY, Type, __VA_ARGS__)}; \
    struct Ids {                                                                                                 \
      MORVANE_EACH_MEMBER(MORVANE_MEMBER_ID, Type, __VA_ARGS__)                                                  \
    };                                                                                                           \
    MORVANE_EACH_MEMBER(MORVANE_MEMBER_CONSTANT, Type, __VA_ARGS__)                                              \
  };                                                                                                             \
  struct Type

#define MORVANE_MEMBER_ENTRY(Type, name, id) {id, #name},
#define MORVANE_MEMBER_ID(Type, name, id) static constexpr uint8_t name = id;
#define MORVANE_MEMBER_CONSTANT(Type, name, id) static constexpr const Self& name = kCatalogueMember<Self, id>;
