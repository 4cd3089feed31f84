// What the settings file and the flags set for a client, `world.Shared<ClientSettings>()`.
// What the player chooses in the options is kept apart, in the device settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace morvane {

struct ClientSettings {
  std::filesystem::path dataFolder;
  // The phone's controls, panels and frame rate.
  bool touch = false;
  uint16_t port = 7272;
  // Host by server name: "Europe", "N-America", "Asia", "ServerTest". One without an address shows as offline.
  std::map<std::string, std::string> servers;
  // The host that the administrator's panel connects to.
  std::string adminServer = "localhost";
  // Scheme, host and port of the market's web service. Empty for the connected server's host and port plus one.
  std::string apiAddress;
  std::string website, chatInvitation;
  // Servers are reached over TLS and must show a certificate that the system, or else this PEM file, vouches for.
  bool tls = false;
  std::string authorityFile;
};

}  // namespace morvane
