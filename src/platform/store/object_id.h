// The twelve-byte identifier of a stored document.
#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

struct ObjectId {
  std::array<std::uint8_t, 12> bytes{};

  // Unique across threads, processes and machines.
  static ObjectId Generate();
  // Both read exactly 24 hexadecimal digits; Parse throws std::invalid_argument for anything else.
  static std::optional<ObjectId> TryParse(std::string_view text);
  static ObjectId Parse(std::string_view text);

  bool IsEmpty() const { return *this == ObjectId{}; }
  // When it was generated, to the second, as its first four bytes hold it.
  std::chrono::sys_seconds Time() const;
  // 24 lower-case hexadecimal digits.
  std::string ToString() const;

  auto operator<=>(const ObjectId&) const = default;
};

}  // namespace morvane
