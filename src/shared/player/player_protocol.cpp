#include "shared/player/player_protocol.h"

namespace morvane {

// Out of line, so that the whole table is compiled once.
PlayerProtocol::PlayerProtocol() = default;
PlayerProtocol::~PlayerProtocol() = default;

}  // namespace morvane
