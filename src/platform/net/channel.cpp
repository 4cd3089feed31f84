/*
 * Turns frames into bytes and cuts them back out of a byte stream, and rounds the directions and
 * positions that travel in them. Posted bytes wait in one buffer until Flush hands them to the
 * link. Arrived bytes gather in another, where `_read` marks the end of the last frame that
 * NextFrame gave out; the next Receive drops what lies before it.
 */
#include "platform/net/channel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace morvane {
namespace {

constexpr size_t kLongestLengthField = 4;
// No world reaches this far from its origin.
constexpr float kFarthest = 1e6f;
// The farthest coordinate is 256,000,000 units, whose zigzag is 512,000,000, just within this
// bound.
constexpr uint64_t kMostRoundedUnits = 2 * static_cast<uint64_t>(kFarthest / kPositionUnit) + 1;

uint64_t ZigZag(int64_t value) {
  // Adding one before the negation keeps the lowest int64 from overflowing: -3 gives 2, then 4,
  // then 5.
  return value < 0 ? (static_cast<uint64_t>(-(value + 1)) << 1) | 1 : static_cast<uint64_t>(value) << 1;
}

int64_t FromZigZag(uint64_t value) {
  const auto half = static_cast<int64_t>(value >> 1);
  return value & 1 ? -half - 1 : half;
}

}  // namespace

uint8_t FacingByte(Vec2 direction) {
  constexpr double kSteps = 256;
  const double turn = std::atan2(direction.y, direction.x) / (2 * std::numbers::pi);
  // The mask wraps negative angles: straight down is -0.25 of a turn, so -64, which becomes 192.
  return static_cast<uint8_t>(std::lround(turn * kSteps) & 0xFF);
}

Vec2 FacingOf(uint8_t facing) {
  constexpr uint8_t kQuarter = 64;
  if (facing % kQuarter == 0) {
    constexpr Vec2 kAxes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return kAxes[facing / kQuarter];
  }
  const double angle = facing * (2 * std::numbers::pi / 256);
  return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void WriteRoundedPosition(Writer& writer, Vec2 position) {
  for (const float coordinate : {position.x, position.y}) {
    // lround has no defined result for a NaN or an infinity, so those travel as 0.
    const float bounded = std::isfinite(coordinate) ? std::clamp(coordinate, -kFarthest, kFarthest) : 0;
    writer.WriteVarint(ZigZag(std::lround(bounded / kPositionUnit)));
  }
}

Vec2 ReadRoundedPosition(Reader& reader) {
  std::array<float, 2> coordinates{};
  for (float& coordinate : coordinates) {
    const uint64_t units = reader.ReadVarint();
    if (units > kMostRoundedUnits) throw WireError("a position is outside any world");
    coordinate = static_cast<float>(FromZigZag(units)) * kPositionUnit;
  }
  return {coordinates[0], coordinates[1]};
}

Frame::Frame(FrameKind kind, const Writer& body, const Writer& rest) {
  _bytes.WriteVarint(sizeof kind + body.Data().size() + rest.Data().size());
  _bytes.Write(kind);
  _bytes.WriteRaw(body.Data().data(), body.Data().size());
  _bytes.WriteRaw(rest.Data().data(), rest.Data().size());
}

void Channel::Flush() {
  // Bytes posted while the link is still connecting stay for a later Flush.
  if (_outgoing.empty() || _link->State() == LinkState::Connecting) return;
  _link->Send(_outgoing);
  _outgoing.clear();
}

size_t Channel::Receive() {
  _incoming.erase(_incoming.begin(), _incoming.begin() + static_cast<ptrdiff_t>(std::exchange(_read, 0)));
  const size_t before = _incoming.size();
  _link->Receive(_incoming);
  return _incoming.size() - before;
}

std::optional<Reader> Channel::NextFrame() {
  const auto unread = std::span(_incoming).subspan(_read);
  const auto lengthField = unread.first(std::min(unread.size(), kLongestLengthField));
  // A byte below 0x80 ends the length. Until one arrives the frame waits, but four bytes without
  // one are already too many.
  if (std::ranges::none_of(lengthField, [](uint8_t byte) { return byte < 0x80; })) {
    if (lengthField.size() == kLongestLengthField) throw WireError("a frame is too long");
    return std::nullopt;
  }

  Reader reader(unread);
  const uint64_t length = reader.ReadVarint();
  if (length > _longestFrame) throw WireError("a frame is too long");
  // `_read` stays put, so the same frame is tried again after the next Receive.
  if (length > reader.Remaining()) return std::nullopt;
  const Reader frame(reader.ReadRaw(length));
  _read = _incoming.size() - reader.Remaining();
  return frame;
}

}  // namespace morvane
