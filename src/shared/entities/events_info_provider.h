// Tells every client, wherever it is, whether the entry of each timed event is open.
#pragma once

#include "platform/net/network_object.h"

namespace morvane {

class EventsInfoProvider : public NetworkObject {
 public:
  EventsInfoProvider() { SetAlwaysVisible(); }

  bool IsDevilArenaAvaiable() const { return _isDevilArenaAvaiable; }
  bool IsChaosCastleDungeonAvaiable() const { return _isChaosCastleDungeonAvaiable; }

  void ServerSetDevilArenaAvaiable(bool on) {
    if (ServerOnly()) _isDevilArenaAvaiable = on;
  }
  void ServerSetChaosCastleDungeonAvaiable(bool on) {
    if (ServerOnly()) _isChaosCastleDungeonAvaiable = on;
  }

 private:
  Synced<bool> _isDevilArenaAvaiable{*this};
  Synced<bool> _isChaosCastleDungeonAvaiable{*this};
};

}  // namespace morvane
