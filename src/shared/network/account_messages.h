// The messages by which a client registers, logs in and logs out.
#pragma once

#include "platform/core/text.h"
#include "platform/net/wire.h"

namespace morvane {

struct LoginMessage {
  Text login;
  Text password;
  Text version;
  MORVANE_MESSAGE(LoginMessage, login, password, version)
};

struct LoginResponseMessage {
  Text messageId;
  bool isSuccess = false;
  Text message;
  MORVANE_MESSAGE(LoginResponseMessage, messageId, isSuccess, message)
};

struct AccountCreateMessage {
  Text login;
  Text password;
  Text rePassword;
  Text email;
  MORVANE_MESSAGE(AccountCreateMessage, login, password, rePassword, email)
};

struct AccountCreateResponseMessage {
  bool isSuccess = false;
  Text message;
  MORVANE_MESSAGE(AccountCreateResponseMessage, isSuccess, message)
};

struct LogoutMessage {
  MORVANE_MESSAGE(LogoutMessage)
};

// Part of the protocol, though nothing sends it.
struct ConnectedMessage {
  MORVANE_MESSAGE(ConnectedMessage)
};

}  // namespace morvane
