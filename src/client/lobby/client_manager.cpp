/*
 * Ties scene changes to the connection. A character's name is held while its scene loads; the
 * finished load takes it and tells the server, while a lost connection drops it and brings back
 * the lobby.
 */
#include "client/lobby/client_manager.h"

#include "client/preferences.h"
#include "platform/gui/display.h"
#include "platform/net/network_client.h"
#include "shared/model/constants.h"
#include "shared/network/character_messages.h"

namespace morvane {

// Only the player's role enables it; in the other roles it goes with the start-up scene.
void ClientManager::OnEnable() {
  KeepAcrossScenes();
  Display& display = Display::Of(GetWorld());
  const Preferences chosen(display.Settings());
  display.GetAudio().SetPaused(!chosen.IsOn(BaseConstants::Sound, true));
  display.GetAudio().SetMainVolume(chosen.MainVolume());
  GetWorld().SceneLoaded.Connect(*this, &ClientManager::OnSceneLoaded);
  GetWorld().Client().Stopped.Connect(*this, &ClientManager::OnStopClient);
}

void ClientManager::EnterWorld(const std::string& sceneName, std::string characterName) {
  _enteringCharacter = std::move(characterName);
  GetWorld().LoadScene(sceneName);
}

void ClientManager::OnSceneLoaded() {
  // Taking the name empties it, so a later load, such as the return to the lobby, sends nothing.
  if (auto name = std::exchange(_enteringCharacter, std::nullopt)) {
    _loggingOut = false;
    GetWorld().Client().Send(ClientSceneLoadedMessage{std::move(name)});
  }
}

void ClientManager::OnStopClient() {
  // A connection that ends while the scene is still loading is not reported as unasked, but the
  // lobby is loaded again to replace that scene. In the lobby with no character entering, nothing
  // happens here.
  const bool entering = std::exchange(_enteringCharacter, std::nullopt).has_value();
  if (entering || GetWorld().ActiveSceneName() != BaseConstants::LobbyScene) {
    _endedUnasked = !entering && !std::exchange(_loggingOut, false);
    GetWorld().LoadScene(BaseConstants::LobbyScene);
  }
}

}  // namespace morvane
