// The base of records that are compared and hashed by their contents.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>

namespace morvane {

// Self provides GetEqualityComponents(), a tuple of the fields that count. Values of different types never compare.
template <class Self>
class ValueObject {
 public:
  constexpr bool Equals(const Self& other) const {
    return AsSelf().GetEqualityComponents() == other.GetEqualityComponents();
  }
  friend constexpr bool operator==(const Self& a, const Self& b) { return a.Equals(b); }

  int32_t GetHashCode() const {
    uint32_t hash = 1;
    std::apply([&](const auto&... component) { ((hash = hash * kHashFactor + HashOf(component)), ...); },
               AsSelf().GetEqualityComponents());
    return static_cast<int32_t>(hash);
  }

  constexpr Self GetCopy() const { return AsSelf(); }

 private:
  static constexpr uint32_t kHashFactor = 23;

  constexpr const Self& AsSelf() const { return static_cast<const Self&>(*this); }

  template <class T>
  static uint32_t HashOf(const T& component) {
    return static_cast<uint32_t>(std::hash<T>{}(component));
  }
  template <class T>
  static uint32_t HashOf(const std::optional<T>& component) {
    return component ? HashOf(*component) : 0;
  }
};

}  // namespace morvane

template <class T>
requires std::derived_from<T, morvane::ValueObject<T>>
struct std::hash<T> {
  size_t operator()(const T& value) const { return static_cast<uint32_t>(value.GetHashCode()); }
};
