// Which database the load's server uses: its embedded one, or a MongoDB database, directly or behind a delay.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/database_settings.h"
#include "load/delay_relay.h"

namespace morvane::load {

class LoadDatabase {
 public:
  // An empty connection string stands for the embedded database, which takes no delay and cannot be stopped.
  LoadDatabase(std::string connectionString, std::chrono::milliseconds delay, bool stoppable = false);

  // The roster is stored directly, past any delay.
  DatabaseSettings Seeding(const std::filesystem::path& dataFolder) const;
  // What the server's environment needs to reach it.
  std::vector<std::string> ServerEnvironment() const;
  // The database answers nothing for this long, and then all that it was asked meanwhile.
  void Stop(std::chrono::milliseconds period) const { _relay->Hold(period); }

 private:
  std::string _connectionString;
  std::unique_ptr<DelayRelay> _relay;
};

}  // namespace morvane::load
