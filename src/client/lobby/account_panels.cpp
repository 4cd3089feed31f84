/*
 * Runs the login and registration forms of the lobby. AccountPanel holds what both share: the
 * login and password fields, their length limits and the checks on them. Active prepares a form
 * and shows it, Update keeps its buttons and outlines in step with what is typed, and a submit
 * hands the texts to LobbyManager, which also switches between the panels.
 */
#include "client/lobby/account_panels.h"

#include <regex>

#include "client/client_settings.h"
#include "client/lobby/lobby_manager.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

// Blanks at the ends do not count: "  ab " has a length of 2.
bool HasAtLeast(const TextField& field, int length) { return Utf16Length(Trim(field.Text())) >= length; }

// A field that is not being edited keeps the outline it has.
void Outline(const TextField& field, bool valid) {
  if (field.IsFocused()) field.Set("invalid", !valid);
}

void Clear(const TextField& field) {
  field.SetText("");
  field.Set("invalid", false);
}

}  // namespace

AccountPanel::AccountPanel(LobbyManager& lobby, Widget root) : Window(std::move(root)), _lobby(lobby) {
  _login.SetCharacterLimit(BaseConstants::LoginMaxLenght);
  _password.SetCharacterLimit(BaseConstants::PasswrodMaxLenght);
}

bool AccountPanel::LoginValid() const { return HasAtLeast(_login, BaseConstants::LoginMinimumLength); }

bool AccountPanel::PasswordValid() const { return HasAtLeast(_password, BaseConstants::PasswordMinimumLength); }

// A connection that the server closed before the login is made again by the next request.
bool AccountPanel::IsConnected() const {
  const NetworkClient& client = GetWorld().Client();
  // So this is false only while the client is active without being connected.
  return client.IsConnected() || !client.IsActive();
}

void AccountPanel::OutlineCredentials() const {
  Outline(_login, LoginValid());
  Outline(_password, PasswordValid());
}

LoginManager::LoginManager(LobbyManager& lobby, Widget root) : AccountPanel(lobby, std::move(root)) {
  OnClick("submit", &LoginManager::Login);
  OnClick("register", &LoginManager::OpenRegister);
  OnClick("selectServer", &LoginManager::SelectServerAction);
  _password.OnSubmit([this] { Login(); });

  const std::string& website = GetWorld().Shared<ClientSettings>().website;
  OnClick("resetPassword", [this, website] { GetDisplay().OpenLink(website + "/ResetPassword"); });
  // Without a website the link would be a bare "/ResetPassword", so the button is disabled.
  Find("resetPassword").SetEnabled(!website.empty());
}

void LoginManager::Active() {
  const DeviceSettings& settings = GetDisplay().Settings();
  Clear(_password);
  // Matches the value that Login stores for a ticked box. Otherwise the login field keeps what it
  // held; the password is cleared either way.
  if (settings.GetInt(BaseConstants::Rememberme) == 1) {
    _login.SetText(settings.GetString(BaseConstants::Login));
    _rememberMe.SetOn(true);
  }
  Show();
}

void LoginManager::Update() {
  _submit.SetEnabled(FieldsValid() && IsConnected());
  _register.SetEnabled(IsConnected());
  OutlineCredentials();
}

void LoginManager::Login() {
  // Submitting from the password field gets here without the button, so its enabled state is no
  // protection and the conditions are tested again.
  if (!FieldsValid() || !IsConnected()) return;
  _lobby.Login(_login.Text(), _password.Text());
  GetDisplay().Settings().SetInt(BaseConstants::Rememberme, _rememberMe.IsOn());
  GetDisplay().Settings().SetString(BaseConstants::Login, _login.Text());
}

void LoginManager::OpenRegister() {
  Clear(_password);
  _lobby.OpenRegisterPanel();
}

void LoginManager::SelectServerAction() { _lobby.OpenServerPickPanel(); }

RegisterManager::RegisterManager(LobbyManager& lobby, Widget root) : AccountPanel(lobby, std::move(root)) {
  _rePassword.SetCharacterLimit(BaseConstants::PasswrodMaxLenght);
  _email.SetCharacterLimit(BaseConstants::EmailMaxLenght);
  OnClick("submit", &RegisterManager::Register);
  OnClick("back", &RegisterManager::OnBackClick);
  _email.OnSubmit([this] { Register(); });
}

void RegisterManager::Active() {
  for (const TextField& field : {_login, _password, _rePassword, _email}) Clear(field);
  Show();
}

void RegisterManager::Update() {
  _submit.SetEnabled(FieldsValid());
  OutlineCredentials();
  Outline(_rePassword, RepasswordValid());
  Outline(_email, EmailValid());
}

bool RegisterManager::RepasswordValid() const {
  // The length is counted without outer blanks, but the two texts must match exactly, blanks
  // included.
  return HasAtLeast(_rePassword, BaseConstants::PasswordMinimumLength) && _rePassword.Text() == _password.Text();
}

bool RegisterManager::EmailValid() const {
  // Static, so the pattern is compiled once and not at each Update.
  static const std::regex kPattern(BaseConstants::EmailAddressPattern);
  return std::regex_search(_email.Text(), kPattern);
}

void RegisterManager::Register() {
  // The email field's submit bypasses the button, as the password field's does in LoginManager.
  if (!FieldsValid() || !IsConnected()) return;
  _lobby.RegisterNewAccount(_login.Text(), _password.Text(), _rePassword.Text(), _email.Text());
}

void RegisterManager::OnBackClick() { _lobby.OpenLoginPanel(); }

}  // namespace morvane
