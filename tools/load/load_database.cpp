#include "load/load_database.h"

#include <stdexcept>

namespace morvane::load {

LoadDatabase::LoadDatabase(std::string connectionString, std::chrono::milliseconds delay, bool stoppable)
    : _connectionString(std::move(connectionString)) {
  if (delay.count() == 0 && !stoppable) return;
  if (_connectionString.empty()) throw std::invalid_argument("Only a MongoDB database can be delayed or stopped");
  _relay = std::make_unique<DelayRelay>(DatabaseAddress::Of(_connectionString), delay);
}

DatabaseSettings LoadDatabase::Seeding(const std::filesystem::path& dataFolder) const {
  return {.connectionString = _connectionString, .dataFolder = dataFolder, .store = nullptr};
}

std::vector<std::string> LoadDatabase::ServerEnvironment() const {
  if (_connectionString.empty()) return {};
  const std::string reached =
      _relay ? DatabaseAddress::Replaced(_connectionString, "127.0.0.1", _relay->Port()) : _connectionString;
  return {"MORVANE_CONNECTION_STRING=" + reached};
}

}  // namespace morvane::load
