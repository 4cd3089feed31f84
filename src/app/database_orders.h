// What an operator asks of the database from the command line, beside the server or while it is stopped.
#pragma once

#include <string>

#include "server/server_settings.h"

namespace morvane {

struct DatabaseOrder {
  enum class Kind { Ban, Unban, BackUp };
  Kind kind;
  // An account's login, or the file to copy the database to.
  std::string argument;
};

// Carries the order out and says what it did in one line; throws with one line when it cannot.
std::string CarryOut(const DatabaseOrder& order, const ServerSettings& settings);

}  // namespace morvane
