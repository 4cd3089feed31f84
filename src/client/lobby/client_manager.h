// The part of the player's client that outlives every scene: it applies the sound settings, carries a character
// from the lobby into the world, and returns to the lobby when the connection ends.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/singleton_behaviour.h"

namespace morvane {

class ClientManager : public SingletonBehaviour<ClientManager> {
 public:
  // Replaces the lobby by the scene, and tells the server once that has loaded.
  void EnterWorld(const std::string& sceneName, std::string characterName);
  // The player asked to leave the world, so the end of the connection that follows is no surprise.
  void ExpectLogout() { _loggingOut = true; }
  // Whether the connection ended under a player in the world who had not asked to leave; asks only once.
  bool TakeUnaskedEnd() { return std::exchange(_endedUnasked, false); }

 private:
  void OnEnable() override;
  void OnSceneLoaded();
  void OnStopClient();

  std::optional<std::string> _enteringCharacter;
  bool _loggingOut = false;
  bool _endedUnasked = false;
};

}  // namespace morvane
