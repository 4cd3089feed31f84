// What the operator sets for a server, `world.Shared<ServerSettings>()`. morvane.example.toml explains each value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/net/connection_limits.h"
#include "server/lobby/attempt_gate.h"
#include "server/player/command_rates.h"

namespace morvane {

struct ServerSettings {
  std::filesystem::path dataFolder;
  std::string address = "127.0.0.1";
  uint16_t port = 7272;
  // The name of a ServerType.
  std::string region = "Test";
  // Empty for the embedded database in the data folder. Never logged.
  std::string connectionString;
  // How long a server may go without renewing its claims on the accounts it holds before another takes it for gone.
  double claimLapseSeconds = 60;
  // The administrator's login is disabled unless both are set.
  std::string adminLogin, adminPassword;
  // Off unless a program's settings turn it on, so that a world in a test opens no port.
  bool marketService = false;
  // 0 for the game's port plus one.
  uint16_t marketPort = 0;
  // PEM files; with both, the game port and the market's web service speak TLS.
  std::string certificateFile, keyFile;
  // The game's thread counts as one; the others share the work of sending and the sockets.
  size_t threads = 1;
  ConnectionLimits limits;
  AttemptLimits attempts;
  CommandRates rates;
};

}  // namespace morvane
