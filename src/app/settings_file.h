// Reads the TOML settings file that morvane.example.toml describes.
#pragma once

#include <filesystem>

#include "client/client_settings.h"
#include "server/server_settings.h"

namespace morvane {

// Changes only what the file sets. An error names the file and the key, and never quotes a value: it may be a secret.
void ReadSettingsFile(const std::filesystem::path& file, ServerSettings& server, ClientSettings& client);

}  // namespace morvane
