// What an operator asks of the database from the command line, beside the server or while it is stopped.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/log.h"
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

// Writes the order and what came of it (`outcome`, a warning when it failed) in the data folder's log, beside the
// running server's entries, with who gave it: the system's user, and `sudoUser` who acted as that user. A file that
// root makes there is given to the folder's owner, so that the server can still write it. Says on standard error
// when it cannot write.
void RecordOrder(const DatabaseOrder& order, const ServerSettings& settings, const char* sudoUser, LogType type,
                 std::string_view outcome);

}  // namespace morvane
