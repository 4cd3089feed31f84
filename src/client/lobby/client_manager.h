// The part of the player's client that outlives every scene: it applies the sound settings, carries a character
// from the lobby into the world, and returns to the lobby when the connection ends.
#pragma once

#include <optional>
#include <string>

#include "platform/core/singleton_behaviour.h"

namespace morvane {

class ClientManager : public SingletonBehaviour<ClientManager> {
 public:
  // Replaces the lobby by the scene, and tells the server once that has loaded.
  void EnterWorld(const std::string& sceneName, std::string characterName);

 private:
  void OnEnable() override;
  void OnSceneLoaded();
  void OnStopClient();

  std::optional<std::string> _enteringCharacter;
};

}  // namespace morvane
