// Who may act: the checks that the buttons and keys of all windows share.
#pragma once

#include "client/world/client_player.h"
#include "shared/player/player.h"

namespace morvane {

// The local player while it is alive and no window holds the interaction lock; otherwise none.
inline ClientPlayer* FreePlayer(World& world) {
  ClientPlayer* client = ClientPlayer::Of(world);
  return client && !client->GetPlayer().IsDead() && !client->IsBlocked() ? client : nullptr;
}

// The local player while it may fight and walk: free, and its controls held by no window.
inline ClientPlayer* PlayingPlayer(World& world) {
  ClientPlayer* client = FreePlayer(world);
  return client && client->MayUseControls() ? client : nullptr;
}

// Takes or releases the local player's lock, if there is a local player.
inline void BlockLocalPlayer(World& world, BlockSource source, bool isBlocked) {
  if (ClientPlayer* client = ClientPlayer::Of(world)) client->BlockInteractions(source, isBlocked);
}

}  // namespace morvane
