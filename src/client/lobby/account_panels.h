// The lobby's login and registration panels, which check their fields as they are typed.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

class LobbyManager;

// What the two panels share: a login, a password, and their rules.
class AccountPanel : public Window {
 public:
  void UnActive() { Hide(); }

 protected:
  AccountPanel(LobbyManager& lobby, Widget root);

  bool LoginValid() const;
  bool PasswordValid() const;
  bool IsConnected() const;
  // Keeps the outlines of the login and the password up to date.
  void OutlineCredentials() const;

  LobbyManager& _lobby;
  TextField _login = Find("login"), _password = Find("password");
  Button _submit = Find("submit");
};

class LoginManager : public AccountPanel {
 public:
  LoginManager(LobbyManager& lobby, Widget root);
  void Active();

 private:
  void Update() override;
  bool FieldsValid() const { return LoginValid() && PasswordValid(); }
  void Login();
  void OpenRegister();
  void SelectServerAction();

  Toggle _rememberMe = Find("rememberMe");
  Button _register = Find("register");
};

class RegisterManager : public AccountPanel {
 public:
  RegisterManager(LobbyManager& lobby, Widget root);
  void Active();

 private:
  void Update() override;
  bool RepasswordValid() const;
  bool EmailValid() const;
  bool FieldsValid() const { return LoginValid() && PasswordValid() && RepasswordValid() && EmailValid(); }
  void Register();
  void OnBackClick();

  TextField _rePassword = Find("rePassword"), _email = Find("email");
};

}  // namespace morvane
