/*
 * Runs the lobby as a set of panels driven by the state of the connection. Choosing a server leads
 * to login and registration; a successful login authenticates the client and opens the character
 * panel, and selecting a character hands over to ClientManager. Update checks the connection each
 * frame and falls back to the server list when it is lost for good. Login and registration
 * requests are kept as callable objects until answered, so that one can be sent again on a new
 * connection.
 */
#include "client/lobby/lobby_manager.h"

#include <array>

#include "client/lobby/account_panels.h"
#include "client/lobby/character_panel_manager.h"
#include "client/lobby/client_manager.h"
#include "client/lobby/server_pick_panel_manager.h"
#include "client/preferences.h"
#include "platform/core/content.h"
#include "shared/model/constants.h"
#include "shared/network/character_messages.h"

namespace morvane {
namespace {

constexpr double kResponseSeconds = 5;

}  // namespace

void ComposeLobby(World& world) {
  world.Types().Register<ClientManager>("ClientManager");
  world.Types().Register<LobbyManager>("LobbyManager");
}

LobbyManager::LobbyManager() : Window("lobby/lobby") { Show(); }

void LobbyManager::Awake() {
  const Preferences chosen(GetDisplay().Settings());
  GetDisplay().GetAudio().SetMusicVolume(chosen.MusicVolume());
  if (chosen.IsOn(BaseConstants::BackgroundMusic, false)) GetDisplay().GetAudio().PlayMusic("LobbyMusic");
  Label(Find("version")).SetText(fmt::format("v.{}", ProgramVersion()));

  // All four panels must exist before OpenServerPickPanel, which hides three of them and registers
  // handlers on the character panel.
  _serverPick = Add<ServerPickPanelManager>(*this, Find("serverPanel"));
  _login = Add<LoginManager>(*this, Find("loginPanel"));
  _register = Add<RegisterManager>(*this, Find("registerPanel"));
  _characters = Add<CharacterPanelManager>(*this, Find("characterPanel"));
  OpenServerPickPanel();
  // A player kicked, or whose server went, lands here from the world and must not be left to guess why.
  if (ClientManager* manager = ClientManager::Singleton(GetWorld()); manager && manager->TakeUnaskedEnd())
    ShowResponseMessage("The server closed the connection.");
}

void LobbyManager::Update() {
  const NetworkClient& client = GetWorld().Client();
  if (client.IsConnected()) _reconnecting = false;
  // The server list watches its own connection attempt, so it is left alone here.
  if (client.IsConnected() || _serverPick->IsShown()) return;
  // The server closes a connection that has not logged in within seconds. The login and registration panels stay
  // while it does, and their next request connects again; only when that fails does the server list come back.
  const bool atAccountPanel = _login->IsShown() || _register->IsShown();
  // A request that left as the server closed the connection, for lateness say, is lost with it and never answered.
  if (atAccountPanel && !client.IsActive() && _unanswered && !std::exchange(_resent, true)) {
    ReconnectIfClosed();
    return _unanswered();
  }
  // Stays on the account panel when the server has merely closed an idle connection, or while a
  // new attempt is running. Past this line, either that attempt has failed or the connection was
  // lost away from the account panels.
  if (atAccountPanel && (!_reconnecting || client.IsActive())) return;
  _reconnecting = false;
  OpenServerPickPanel();
}

void LobbyManager::OnDestroy() { GetDisplay().GetAudio().StopMusic(); }

void LobbyManager::OpenServerPickPanel() {
  _register->UnActive();
  _characters->UnActive();
  _login->UnActive();
  _serverPick->Active();
  SetLoading(false);
  // A request left over here could otherwise be sent again later, on a connection to another
  // server.
  _unanswered = nullptr;
  GetWorld().Client().Disconnect();
  RegisterHandlers();
}

void LobbyManager::OpenLoginPanel() {
  _register->UnActive();
  _characters->UnActive();
  _serverPick->UnActive();
  _login->Active();
}

void LobbyManager::OpenRegisterPanel() {
  _login->UnActive();
  _register->Active();
}

void LobbyManager::OpenCharacterPanel() {
  _login->UnActive();
  _register->UnActive();
  _characters->Active();
}

void LobbyManager::ShowResponseMessage(std::string_view text) {
  // Without this, a message shown 3 seconds after another would vanish after 2, when the first
  // one's 5 seconds are over.
  _responseDisplay.Stop();
  _response.SetText(text);
  _responseDisplay = After(kResponseSeconds, [this] { _response.SetText(""); });
}

void LobbyManager::Login(std::string_view login, std::string_view password) {
  // The request may run again in a later frame, so it owns trimmed copies instead of the caller's
  // views.
  Request([this, login = std::string(Trim(login)), password = std::string(Trim(password))] {
    _authenticator.Login(login, password);
  });
}

void LobbyManager::RegisterNewAccount(std::string_view login, std::string_view password, std::string_view rePassword,
                                      std::string_view email) {
  Request([this, fields = std::array{std::string(Trim(login)), std::string(Trim(password)),
                                     std::string(Trim(rePassword)), std::string(Trim(email))}] {
    _authenticator.RegisterAccount(fields[0], fields[1], fields[2], fields[3]);
  });
}

// A new request replaces one still unanswered and gets its own single resend. It is stored before
// it is sent, so Update can repeat it if the connection closes.
void LobbyManager::Request(std::function<void()> send) {
  _unanswered = std::move(send);
  _resent = false;
  ReconnectIfClosed();
  _unanswered();
}

// What is sent meanwhile leaves once the connection stands.
void LobbyManager::ReconnectIfClosed() {
  NetworkClient& client = GetWorld().Client();
  // With no host recorded there is nothing to reconnect to.
  if (client.IsActive() || client.Host().empty()) return;
  _reconnecting = true;
  client.Connect(client.Host(), client.Port());
}

void LobbyManager::RegisterHandlers() {
  using Characters = CharacterPanelManager;
  NetworkClient& client = GetWorld().Client();
  // The answers to login and registration arrive before the client is authenticated, so these two
  // are open to anyone.
  client.RegisterHandler<LoginResponseMessage>(*this, &LobbyManager::LoginResponse, Access::Anyone);
  client.RegisterHandler<AccountCreateResponseMessage>(*this, &LobbyManager::AccountCreateResponse, Access::Anyone);
  client.RegisterHandler<CharacterSelectResponseMessage>(*this, &LobbyManager::CharacterSelectResponse);
  client.RegisterHandler<LoadCharactersResponseMessage>(*_characters, &Characters::LoadCharactersResponse);
  client.RegisterHandler<CharacterCreateResponseMessage>(*_characters,
                                                         &Characters::ClientManager_CharacterCreateResponseEvent);
  client.RegisterHandler<DeleteCharacteResponseMessage>(*_characters,
                                                        &Characters::ClientManager_DeleteCharacteResponseEvent);
}

void LobbyManager::LoginResponse(const LoginResponseMessage& response) {
  // Cleared for a refusal too: that is an answer, and the request must not go out again if the
  // server then closes the connection.
  _unanswered = nullptr;
  if (!response.isSuccess) return ShowResponseMessage(response.message.value_or(""));
  _authenticator.OnClientLoginResponse();
  OpenCharacterPanel();
}

void LobbyManager::AccountCreateResponse(const AccountCreateResponseMessage& response) {
  _unanswered = nullptr;
  if (!response.isSuccess) return ShowResponseMessage(response.message.value_or(""));
  OpenLoginPanel();
  _registeredNotice.SetActive(true);
  After(kResponseSeconds, [this] { _registeredNotice.SetActive(false); });
}

void LobbyManager::CharacterSelectResponse(const CharacterSelectResponseMessage& response) {
  const std::string scene = response.sceneName.value_or("");
  // A scene that this client's content does not have is treated as a refusal, and the character
  // panel stays open. On success the loading panel is left up while the scene loads.
  const bool known = GetWorld().GetContent().Exists(fmt::format("scenes/{}.json", scene));
  if (!response.isSuccess || !known) return SetLoading(false);
  _characters->UnActive();
  ClientManager::Singleton()->EnterWorld(scene, response.characterName.value_or(""));
}

}  // namespace morvane
