// The lobby: switches between its four panels, receives the server's answers and shows its refusals.
#pragma once

#include <functional>

#include "client/lobby/client_authenticator.h"
#include "platform/gui/window.h"

namespace morvane {

class CharacterPanelManager;
class LoginManager;
class RegisterManager;
class ServerPickPanelManager;
struct CharacterSelectResponseMessage;

class LobbyManager : public Window {
 public:
  LobbyManager();

  void OpenServerPickPanel();
  void OpenLoginPanel();
  void OpenRegisterPanel();
  void OpenCharacterPanel();
  void ShowResponseMessage(std::string_view text);
  void SetLoading(bool loading) const { _loadingPanel.SetActive(loading); }

  // Each connects again first when the server has closed a connection that had not logged in, and goes once more on
  // a new connection when the server closes the one it went on before answering it.
  void Login(std::string_view login, std::string_view password);
  void RegisterNewAccount(std::string_view login, std::string_view password, std::string_view rePassword,
                          std::string_view email);

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void RegisterHandlers();
  void Request(std::function<void()> send);
  void ReconnectIfClosed();
  void LoginResponse(const LoginResponseMessage& response);
  void AccountCreateResponse(const AccountCreateResponseMessage& response);
  void CharacterSelectResponse(const CharacterSelectResponseMessage& response);

  ClientAuthenticator _authenticator{GetWorld().Client()};
  Label _response = Find("response");
  Widget _registeredNotice = Find("registered");
  Widget _loadingPanel = Find("loading");
  RoutineHandle _responseDisplay;
  Handle<ServerPickPanelManager> _serverPick;
  Handle<LoginManager> _login;
  Handle<RegisterManager> _register;
  Handle<CharacterPanelManager> _characters;
  // Since a request found the connection closed and made another.
  bool _reconnecting = false;
  // The login or registration sent last, until its answer; and whether it has been sent again already.
  std::function<void()> _unanswered;
  bool _resent = false;
};

// Registers the object types of the start-up and lobby scenes.
void ComposeLobby(World& world);

}  // namespace morvane
