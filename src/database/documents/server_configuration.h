// The one document of settings that all servers of a database share.
#pragma once

#include <string>

#include "database/documents/entity.h"

namespace morvane {

struct ServerConfiguration : Entity {
  float ExperienceBonus = 0;
  std::string EuropeServerIp;
  std::string NAServerIp;
  std::string AsiaServerIp;
  std::string TestServerIp;
  MORVANE_DOCUMENT(ServerConfiguration, ExperienceBonus, EuropeServerIp, NAServerIp, AsiaServerIp, TestServerIp)
};

}  // namespace morvane
