/*
 * Makes object ids with libbson and converts them to and from hexadecimal text and time.
 */
#include "platform/store/object_id.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>

#include <bson/bson.h>
#include <fmt/format.h>

namespace morvane {

ObjectId ObjectId::Generate() {
  bson_oid_t generated;
  bson_oid_init(&generated, nullptr);
  ObjectId id;
  std::ranges::copy(generated.bytes, id.bytes.begin());
  return id;
}

std::chrono::sys_seconds ObjectId::Time() const {
  std::uint32_t seconds = 0;
  // The first byte is the most significant: 00 00 01 02 gives 1 << 8 | 2, or 258 seconds.
  for (const std::uint8_t byte : std::span(bytes).first(4)) seconds = seconds << 8 | byte;
  return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::optional<ObjectId> ObjectId::TryParse(std::string_view text) {
  ObjectId id;
  if (text.size() != 2 * id.bytes.size()) return std::nullopt;
  const char* digits = text.data();
  for (std::uint8_t& byte : id.bytes) {
    // Both digits must be consumed: "4g" stops after the 4 and is rejected. Two digits reach at
    // most 255, so a byte cannot overflow.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
    digits += 2;
  }
  return id;
}

ObjectId ObjectId::Parse(std::string_view text) {
  if (const auto id = TryParse(text)) return *id;
  throw std::invalid_argument("An object id is 24 hexadecimal digits.");
}

std::string ObjectId::ToString() const { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace morvane
