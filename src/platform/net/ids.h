// The numbers by which spawned objects and connections are known. Neither is ever reused.
#pragma once

#include <cstdint>

namespace morvane {

using NetId = uint32_t;

enum class ConnectionId : uint64_t {};
inline constexpr ConnectionId kNoConnection{0};

}  // namespace morvane
