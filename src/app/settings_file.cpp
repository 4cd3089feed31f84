/*
 * Reads one TOML file into the server's and the client's settings. ReadSettingsFile opens the
 * file, passes it through ReadServer and ReadClient, and then refuses the keys that neither asked
 * for. The Read overloads look a key up by its dotted path, check its type and range, and note it
 * in _known. The refusal works from those notes, so it has to run after the last read. Problems
 * found in the file are thrown as std::runtime_error, with the file's path in front.
 */
#include "app/settings_file.h"

#include <array>
#include <climits>
#include <set>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "platform/core/workers.h"
#include "server/lobby/morvane_network_manager.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Each name is both the end of a settings key, as in client.servers.Asia, and the key in
// ClientSettings::servers. A name missing here would be refused in the file as unknown.
constexpr std::array kServerNames{"Europe", "N-America", "Asia", "ServerTest"};

// Remembers which keys were asked for, so that a misspelt one is an error rather than a silent default.
class SettingsFile {
 public:
  explicit SettingsFile(const fs::path& file) : _file(file) {
    if (!fs::is_regular_file(file)) Fail("there is no such settings file");
    try {
      _root = toml::parse_file(file.string());
    } catch (const toml::parse_error& failure) {
      // Gives the line alone: the parser's own description may repeat text from the file, and that
      // text may be a secret.
      Fail(fmt::format("line {} is not valid TOML", failure.source().begin.line));
    }
  }

  void Read(const std::string& key, std::string& setting) {
    setting = Find<std::string>(key, "a text").value_or(setting);
  }
  void Read(const std::string& key, bool& setting) { setting = Find<bool>(key, "true or false").value_or(setting); }

  // At least 1.
  void Read(const std::string& key, size_t& setting) {
    const int64_t number = Find<int64_t>(key, "a whole number").value_or(static_cast<int64_t>(setting));
    // Checked while still signed, as -1 would turn into a huge size_t. The check also covers a
    // default that the file leaves alone.
    if (number < 1) Fail(fmt::format("{} must be 1 or more", key));
    setting = static_cast<size_t>(number);
  }
  // Seconds, above 0.
  void Read(const std::string& key, double& setting) {
    // Does not go through Find<double>, which would refuse a whole number such as 30; is_number
    // admits both kinds and value<double> converts.
    _known.insert(key);
    const auto node = _root.at_path(key);
    if (node && !node.is_number()) Fail(fmt::format("{} must be a number", key));
    setting = node.value<double>().value_or(setting);
    // Written as a negation so that nan, which TOML can express, is refused too: nan > 0 is false.
    if (!(setting > 0)) Fail(fmt::format("{} must be more than 0", key));
  }

  void Read(const std::string& key, uint16_t& setting) {
    const int64_t port = Find<int64_t>(key, "a whole number").value_or(setting);
    // The range is checked on the 64-bit number, since 70000 cast to uint16_t would come out as
    // 4464. Port 0 passes.
    if (port < 0 || port > UINT16_MAX) Fail(fmt::format("{} must be from 0 to 65535", key));
    setting = static_cast<uint16_t>(port);
  }

  void Read(const std::string& key, int& setting) {
    const int64_t count = Find<int64_t>(key, "a whole number").value_or(setting);
    if (count < 0 || count > INT32_MAX) Fail(fmt::format("{} must be a whole number from 0", key));
    setting = static_cast<int>(count);
  }

  void Read(const std::string& key, AttemptLimit& limit) {
    Read(key + ".free", limit.free);
    Read(key + ".first_delay", limit.firstDelay);
    Read(key + ".longest_delay", limit.longestDelay);
    Read(key + ".forget_after", limit.forgetAfter);
  }

  void Read(const std::string& key, Rate& rate) {
    Read(key + ".per_second", rate.perSecond);
    Read(key + ".burst", rate.burst);
  }

  // A relative path starts at the settings file's folder.
  template <class Path>
  void ReadPath(const std::string& key, Path& setting) {
    const std::string path = Find<std::string>(key, "a text").value_or("");
    // An empty text counts as unset. Beside /etc/game/server.toml, "data" becomes /etc/game/data,
    // while "/var/data" stays as it is, because joining an absolute path replaces the folder.
    if (!path.empty()) setting = _file.parent_path() / path;
  }

  void RefuseUnknownKeys() const { RefuseUnknownKeys(_root, ""); }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", _file.string(), problem));
  }

 private:
  // Yields nothing for an absent key, so that the callers' value_or keeps the current setting, but
  // fails on a key of another type. is<T> does not convert: port = "80" is refused.
  template <class T>
  std::optional<T> Find(const std::string& key, std::string_view kind) {
    _known.insert(key);
    const auto node = _root.at_path(key);
    if (node && !node.is<T>()) Fail(fmt::format("{} must be {}", key, kind));
    return node.value<T>();
  }

  // Walks down the tables and rebuilds the dotted keys that the reads used: prot under [server]
  // becomes "server.prot", which is not in _known and fails. A table is only descended into; the
  // keys inside it are judged.
  void RefuseUnknownKeys(const toml::table& table, const std::string& prefix) const {
    for (const auto& [name, node] : table) {
      const std::string key = prefix + std::string(name.str());
      if (node.is_table()) {
        RefuseUnknownKeys(*node.as_table(), key + ".");
      } else if (!_known.contains(key)) {
        Fail(fmt::format("{} is not a setting", key));
      }
    }
  }

  fs::path _file;
  toml::table _root;
  std::set<std::string> _known;
};

void ReadServer(SettingsFile& file, ServerSettings& server) {
  file.ReadPath("data_dir", server.dataFolder);
  file.Read("port", server.port);
  file.Read("server.address", server.address);
  file.Read("server.region", server.region);
  file.Read("server.connection_string", server.connectionString);
  file.Read("server.claim_lapse_seconds", server.claimLapseSeconds);
  file.Read("server.admin_login", server.adminLogin);
  file.Read("server.admin_password", server.adminPassword);
  file.Read("server.market_service", server.marketService);
  file.Read("server.market_port", server.marketPort);
  file.ReadPath("server.certificate", server.certificateFile);
  file.ReadPath("server.key", server.keyFile);
  file.Read("server.threads", server.threads);
  file.Read("server.most_connections", server.limits.mostConnections);
  file.Read("server.most_connections_per_address", server.limits.mostPerAddress);
  file.Read("server.login_seconds", server.limits.loginSeconds);
  file.Read("server.frame_seconds", server.limits.frameSeconds);
  file.Read("server.replaceable_after_seconds", server.limits.replaceableAfterSeconds);
  file.Read("server.most_unsent_bytes", server.limits.mostUnsentBytes);
  file.Read("server.most_unsent_bytes_in_all", server.limits.mostUnsentInAll);
  AttemptLimits& attempts = server.attempts;
  file.Read("server.attempts.login_per_address", attempts.loginPerAddress);
  file.Read("server.attempts.login_per_account", attempts.loginPerAccount);
  file.Read("server.attempts.registration_per_address", attempts.registrationPerAddress);
  file.Read("server.attempts.registration_per_account", attempts.registrationPerAccount);
  file.Read("server.attempts.admin_per_address", attempts.adminPerAddress);
  file.Read("server.attempts.admin_per_account", attempts.adminPerAccount);
  file.Read("server.rates.chat", server.rates.chat);
  file.Read("server.rates.costly_command", server.rates.costlyCommand);
  file.Read("server.rates.board", server.rates.board);
  file.Read("server.rates.lobby", server.rates.lobby);
  file.Read("server.rates.market_request", server.rates.marketRequest);

  if (!ParseEnum<ServerType>(server.region)) {
    const auto regions = Select(EnumValues<ServerType>(), NameOf<ServerType>);
    file.Fail(fmt::format("server.region must be one of {}", fmt::join(regions, ", ")));
  }
  if (!(server.claimLapseSeconds > 0)) file.Fail("server.claim_lapse_seconds must be more than 0");
  if (server.threads > Workers::kMostThreads) {
    file.Fail(fmt::format("server.threads must be from 1 to {}", Workers::kMostThreads));
  }
  // True when exactly one of the two is set. ComposeLiveServer's log line tells TLS by the key
  // alone, which is enough only while this rule holds.
  if (server.certificateFile.empty() != server.keyFile.empty()) {
    file.Fail("server.certificate and server.key must be set together");
  }
}

void ReadClient(SettingsFile& file, ClientSettings& client) {
  // The index adds an empty entry for a name that the map lacks, so afterwards the map holds each
  // name of the list, with an empty host where none is set.
  for (const char* name : kServerNames) file.Read(fmt::format("client.servers.{}", name), client.servers[name]);
  file.Read("client.admin_server", client.adminServer);
  file.Read("client.api_address", client.apiAddress);
  file.Read("client.website", client.website);
  file.Read("client.chat_invitation", client.chatInvitation);
  file.Read("client.tls", client.tls);
  file.ReadPath("client.authority", client.authorityFile);
}

}  // namespace

// The settings are filled in place, so a failure can leave them partly changed, and a caller that
// catches it must not go on with them.
void ReadSettingsFile(const fs::path& path, ServerSettings& server, ClientSettings& client) {
  SettingsFile file(path);
  ReadServer(file, server);
  ReadClient(file, client);
  file.RefuseUnknownKeys();
}

}  // namespace morvane
