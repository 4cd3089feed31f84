// The server's test that a player stands within reach of a town character or a waystone; always false on a client.
#pragma once

#include "platform/core/vec2.h"
#include "shared/model/npc_type.h"

namespace morvane {

namespace NpcPositionChecker {

bool IsNerby(Vec2 position, NpcType type);
bool IsNerbyAnyMerchant(Vec2 position);
bool IsNerbyWaypoint(Vec2 position);

}  // namespace NpcPositionChecker

}  // namespace morvane
