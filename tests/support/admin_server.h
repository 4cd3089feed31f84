// The options of a TestServer that has an administrator.
#pragma once

#include "server/server_settings.h"
#include "support/test_server.h"

namespace morvane {

inline constexpr char kAdminLogin[] = "warden", kAdminPassword[] = "seven keys";

inline TestServerOptions WithAdmin(std::string login = kAdminLogin, std::string password = kAdminPassword) {
  return {.configure = [login, password](World& world) {
    world.Shared<ServerSettings>().adminLogin = login;
    world.Shared<ServerSettings>().adminPassword = password;
  }};
}

}  // namespace morvane
