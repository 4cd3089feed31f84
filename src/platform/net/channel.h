// Frames over a link: each is its length, its kind and its body. What is posted leaves in one write, at Flush.
#pragma once

#include <memory>
#include <optional>

#include "platform/net/transport.h"
#include "platform/net/wire.h"

namespace morvane {

// docs/protocol.md describes each.
enum class FrameKind : uint8_t {
  Message = 1,
  Command = 2,
  Ping = 3,
  Pong = 4,
  Spawn = 5,
  Despawn = 6,
  State = 7,
  Call = 8,
  Clock = 9,
  Motion = 10,
  Teleport = 11,
  Rest = 12,
};

// The flags of a Spawn frame. The state of a local player has every member, and one with the peer's share those that
// the owner shares with its peer; any other only those for everyone.
inline constexpr uint8_t kSpawnIsLocalPlayer = 1, kSpawnHasName = 2, kSpawnWithPeerShare = 4;
// A velocity travels as two 16-bit numbers in these units a second.
inline constexpr float kVelocityUnit = 1.0f / 512;
// How often the server sends to each client.
inline constexpr double kSendInterval = 0.04;

// A direction in a Motion frame: a 256th of a turn, counterclockwise from +x. The four axes come back exact.
uint8_t FacingByte(Vec2 direction);
Vec2 FacingOf(uint8_t facing);

// A position in a Motion frame: each coordinate a whole number of these units, as a zigzag varint (0, -1, 1, -2 ... as
// 0, 1, 2, 3 ...), so that within 4,096 units of the origin it takes three bytes. Where an object comes to rest, its
// Rest frame carries the exact position.
inline constexpr float kPositionUnit = 1.0f / 256;
void WriteRoundedPosition(Writer& writer, Vec2 position);
// A WireError where it is outside any world.
Vec2 ReadRoundedPosition(Reader& reader);

// A whole frame, encoded once however many channels it is posted to.
class Frame {
 public:
  template <class... T>
  static Frame Of(FrameKind kind, const T&... values) {
    Writer body;
    body.Write(values...);
    return Frame(kind, body);
  }
  Frame(FrameKind kind, const Writer& body, const Writer& rest = {});

  const Bytes& Data() const { return _bytes.Data(); }

 private:
  Writer _bytes;
};

class Channel {
 public:
  Channel(std::unique_ptr<Link> link, size_t longestFrame) : _link(std::move(link)), _longestFrame(longestFrame) {}

  Link& GetLink() const { return *_link; }
  void SetLongestFrame(size_t longestFrame) { _longestFrame = longestFrame; }

  void Post(const Frame& frame) { _outgoing.insert(_outgoing.end(), frame.Data().begin(), frame.Data().end()); }
  void Flush();
  // Posted and not yet flushed.
  size_t UnsentBytes() const { return _outgoing.size(); }

  // Takes in what has arrived and says how many bytes that was. Earlier frames' readers are invalid afterwards.
  size_t Receive();
  // The next whole frame from its kind on, or none. An impossible length is a WireError.
  std::optional<Reader> NextFrame();
  size_t UnreadBytes() const { return _incoming.size() - _read; }

 private:
  std::unique_ptr<Link> _link;
  size_t _longestFrame;
  Bytes _incoming, _outgoing;
  size_t _read = 0;
};

}  // namespace morvane
