/*
 * Turns the command line, the settings file and the environment into one Launch. ReadLaunch parses
 * the flags first but applies them last, filling the settings in rising order of precedence:
 * defaults, file, environment, flags. Help and version return early with nothing but an answer,
 * before the file or the environment is read. The client's folder, port and touch setting are
 * copied at the end, once the values they come from are final.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/settings_file.h"
#include "platform/core/version.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Tries XDG_DATA_HOME, then HOME, then a folder relative to the working directory. A variable that
// is set but empty counts as unset. With HOME at /home/player the result is
// /home/player/.local/share/morvane.
fs::path DefaultDataFolder(const Environment& environment) {
  if (const char* data = environment("XDG_DATA_HOME"); data && *data) return fs::path(data) / "morvane";
  if (const char* home = environment("HOME"); home && *home) return fs::path(home) / ".local/share/morvane";
  return "data";
}

void ReadSecrets(const Environment& environment, ServerSettings& server) {
  // The pairs hold references, so the assignment in the loop writes straight into the server's
  // settings.
  const std::pair<const char*, std::string&> secrets[] = {{"MORVANE_CONNECTION_STRING", server.connectionString},
                                                          {"MORVANE_ADMIN_LOGIN", server.adminLogin},
                                                          {"MORVANE_ADMIN_PASSWORD", server.adminPassword}};
  for (const auto& [name, setting] : secrets) {
    // Unlike the folder variables above, one that is set but empty still counts, and clears what
    // the file gave.
    if (const char* value = environment(name)) setting = value;
  }
}

}  // namespace

Launch ReadLaunch(const std::vector<std::string>& arguments, const Environment& environment, bool serverBuild) {
  Launch launch;
  launch.flags._serverBuild = serverBuild;
  // Optionals tell a flag that was left out from one that was given, so only a given one overrides
  // the file and the environment.
  std::optional<std::string> settingsFile, dataFolder;
  std::optional<int> port;
  std::optional<std::string> ban, unban, backUp;

  CLI::App parser("Morvane, an online action role-playing game.", serverBuild ? "morvane-server" : "morvane");
  parser.set_version_flag("--version", fmt::format("Morvane {}", ProgramVersion()));
  parser.add_option("--config", settingsFile, "The settings file; see morvane.example.toml")->type_name("FILE");
  parser.add_option("--data-dir", dataFolder, "Where the database, logs and device settings are kept")
      ->type_name("DIR");
  parser.add_option("--port", port, "The game's port (7272)")
      ->check(CLI::Range(0, 65535).description(""))
      ->type_name("N");
  parser.add_flag("--server", launch.flags.batchMode, "Run the dedicated server, without a window");
  if (!serverBuild) {
    parser.add_flag("--admin", launch.flags._adminiPanelBuild, "Open the administrator's panel");
    parser.add_flag("--touch", launch.flags.touch, "Use the phone's controls");
  }
  parser.add_option("--ban", ban, "Refuse the account's logins from now on, and leave")->type_name("LOGIN");
  parser.add_option("--unban", unban, "Let the account log in again, and leave")->type_name("LOGIN");
  parser
      .add_option("--back-up", backUp, "Copy the embedded database to a new file, also while it is in use, and leave")
      ->type_name("FILE");
  try {
    // CLI11 takes a vector of arguments last one first, hence the reversed iterators.
    parser.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    return {.answer = parser.help()};
  } catch (const CLI::CallForVersion& version) {
    return {.answer = fmt::format("{}\n", version.what())};
  }

  launch.server.dataFolder = DefaultDataFolder(environment);
  launch.server.marketService = true;
  if (settingsFile) ReadSettingsFile(*settingsFile, launch.server, launch.client);
  ReadSecrets(environment, launch.server);
  if (dataFolder) launch.server.dataFolder = *dataFolder;
  // The range check on the option has already refused anything outside 0 to 65535, so the cast
  // loses nothing.
  if (port) launch.server.port = static_cast<uint16_t>(*port);

  // Each has_value() adds 0 or 1, so --ban together with --unban makes 2 and is refused.
  if (ban.has_value() + unban.has_value() + backUp.has_value() > 1) {
    throw std::invalid_argument("Give one of --ban, --unban and --back-up at a time.");
  }
  if (ban) launch.order = {DatabaseOrder::Kind::Ban, *ban};
  if (unban) launch.order = {DatabaseOrder::Kind::Unban, *unban};
  if (backUp) launch.order = {DatabaseOrder::Kind::BackUp, *backUp};

  // Both sides must agree on the folder and the port, so the client's values are overwritten
  // whatever they held.
  launch.client.dataFolder = launch.server.dataFolder;
  launch.client.port = launch.server.port;
  launch.client.touch = launch.flags.touch;
  return launch;
}

}  // namespace morvane
