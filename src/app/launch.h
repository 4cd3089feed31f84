// Everything that is settled before the program starts: its flags, its settings file and its environment.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/database_orders.h"
#include "app/startup_manager.h"
#include "client/client_settings.h"
#include "server/server_settings.h"

namespace morvane {

struct Launch {
  StartupFlags flags;
  ServerSettings server;
  ClientSettings client;
  // Set by --help and --version: print this and leave.
  std::optional<std::string> answer;
  // Set by --ban, --unban and --back-up: carry this out and leave.
  std::optional<DatabaseOrder> order;
};

// A flag wins over the environment, and that over the file. Anything wrong is an exception with one clear line.
Launch ReadLaunch(const std::vector<std::string>& arguments, const Environment& environment, bool serverBuild);

}  // namespace morvane
