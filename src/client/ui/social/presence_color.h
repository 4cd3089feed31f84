// The colour that says whether a friend or a guild member is in the world.
#pragma once

#include "platform/core/color.h"

namespace morvane {

constexpr Color PresenceColor(bool isOnline) { return isOnline ? Color{0, 1, 0} : Color{1, 0, 0}; }

}  // namespace morvane
