// What an actor on the stage can do: send any command or message, or have something happen on the server.
#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "fuzz/fuzz_target.h"
#include "support/test_server.h"

namespace morvane::Fuzz {

// Makes each argument from one byte. A small one stands for an honest value, a large one for a hostile value.
class Arguments {
 public:
  // The texts that the first bytes stand for. kListing is the identifier of the oldest listing in the market.
  enum : uint8_t { kAnn, kBob, kCid, kWord, kLook, kWhisper, kListing };

  explicit Arguments(Input bytes) : _bytes(bytes) {}

  template <class T>
  T Next() {
    if constexpr (std::is_enum_v<T> || sizeof(T) == 1) {
      return static_cast<T>(NextByte());
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(NextNumber());
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return Vec2{NextFloat(), NextFloat()};
    } else if constexpr (std::is_same_v<T, Bytes>) {
      Bytes elements(NextByte());
      std::ranges::generate(elements, [this] { return NextByte(); });
      return elements;
    } else {
      return NextText();
    }
  }

 private:
  uint8_t NextByte() { return _bytes[_next++ % _bytes.size()]; }
  uint64_t NextNumber();
  float NextFloat();
  std::string NextText();

  Input _bytes;
  size_t _next = 0;
};

struct Action {
  std::string_view name;
  void (*perform)(TestServer& server, TestClient& actor, Arguments arguments);
};

std::span<const Action> Actions();

}  // namespace morvane::Fuzz
