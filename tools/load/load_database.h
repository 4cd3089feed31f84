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
  // An empty connection string stands for the embedded database, which takes no delay.
  LoadDatabase(std::string connectionString, std::chrono::milliseconds delay);

  // The roster is stored directly, past any delay.
  DatabaseSettings Seeding(const std::filesystem::path& dataFolder) const;
  // What the server's environment needs to reach it.
  std::vector<std::string> ServerEnvironment() const;

 private:
  std::string _connectionString;
  std::unique_ptr<DelayRelay> _relay;
};

}  // namespace morvane::load
