// morvane-load: starts servers of its own, plays on them with bots and prints what that cost. See docs/performance.md.
#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/process.h"
#include "load/habits.h"
#include "load/load_database.h"
#include "load/misbehavers.h"
#include "load/roster.h"
#include "load/server_process.h"
#include "load/siege.h"
#include "load/swarm.h"
#include "platform/core/temporary_folder.h"
#include "server/lobby/morvane_network_manager.h"

namespace morvane::load {
namespace {

using namespace std::chrono;

constexpr int kCrowdLevel = 20;
// Twice this, and a second's walk beyond it, is still within sight.
constexpr float kCrowdRadius = 7;
// A thousand entering behind a slow database take two minutes.
constexpr auto kLongestEntry = 300s;
constexpr auto kProgressInterval = 10s;
// Long enough for the attackers to have filled what they may hold and to have been closed for it once.
constexpr auto kSiegeWarmUp = 15s;
// The account of each player's fresh logins.
constexpr char kProberSuffix[] = "L";

struct Options {
  std::string scenario = "field";
  int players = 100;
  // On one database; each takes its share of the players.
  int servers = 1;
  int seconds = 150;
  int attackers = 1000;
  // For a process of attackers only.
  int attackPort = 0, attackMarketPort = 0, firstAttacker = 0;
  // A MongoDB connection string, or the embedded database; the delay is added each way.
  std::string database;
  int databaseDelayMs = 0;
  // The database stops answering for this long in the middle of the measurement.
  int databaseStopSeconds = 0;
  std::optional<size_t> mostConnections, threads;
};

double SecondsSince(steady_clock::time_point start) { return duration<double>(steady_clock::now() - start).count(); }

// Throws when the user interrupts, so that the server and its folder are cleared away.
void Pause() {
  std::this_thread::sleep_for(50ms);
  if (WasQuitSignalled()) throw std::runtime_error("Interrupted");
}

std::vector<Swarm::Member> Populate(const Options& options, const DatabaseSettings& database) {
  const bool field = options.scenario != "crowd";
  std::vector<Character> characters = FieldAdventurers(field ? options.players : 0);
  for (int i = 0; !field && i < options.players; ++i) characters.push_back(Adventurer(i, kCrowdLevel, kTownSquare));
  std::vector<Character> stored = characters;
  if (options.scenario == "siege") {
    for (Character prober : FieldAdventurers(options.players)) {
      prober.Name += kProberSuffix;
      stored.push_back(std::move(prober));
    }
    std::ranges::move(MisbehavingCharacters(), std::back_inserter(stored));
  }
  StoreRoster(database, stored);

  std::vector<Swarm::Member> members;
  for (const Character& character : characters) {
    members.push_back({character.Name, field ? Habit(Hunter({character.X, character.Y}, *character.Region))
                                             : Habit(Stroller(kTownSquare, kCrowdRadius))});
  }
  return members;
}

template <class Bots>
void AwaitEntry(const Bots& swarm, int players) {
  const auto start = steady_clock::now();
  for (Swarm::Totals totals; (totals = swarm.Read()).entered < players; Pause()) {
    if (totals.disconnected > 0 || steady_clock::now() > start + kLongestEntry) {
      throw std::runtime_error(fmt::format("Only {} of {} bots entered the world", totals.entered, players));
    }
  }
  fmt::print(stderr, "{} bots are in the world after {:.1f} s; {} came back after their entry was refused\n", players,
             SecondsSince(start), swarm.Read().cameBack);
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, at);
  return *at;
}

// Bots on servers: the i-th swarm plays on the i-th server.
struct Fleet {
  std::vector<std::unique_ptr<ServerProcess>> servers;
  std::vector<std::unique_ptr<Swarm>> swarms;

  Swarm::Totals Read() const {
    Swarm::Totals sum;
    for (const auto& swarm : swarms) {
      const Swarm::Totals each = swarm->Read();
      sum.entered += each.entered;
      sum.disconnected += each.disconnected;
      sum.cameBack += each.cameBack;
      sum.kills += each.kills;
      sum.bytesReceived += each.bytesReceived;
      sum.frames += each.frames;
    }
    return sum;
  }

  double CpuSeconds() const {
    double sum = 0;
    for (const auto& server : servers) sum += server->CpuSeconds();
    return sum;
  }

  std::vector<StepTimes::Summary> TakeStepTimes() {
    std::vector<StepTimes::Summary> steps;
    for (const auto& server : servers) steps.push_back(server->TakeStepTimes());
    return steps;
  }
};

// The worst of the servers' steps, and each server's apart when there are several.
std::string StepFigures(const std::vector<StepTimes::Summary>& steps, const char* prefix) {
  StepTimes::Summary worst;
  std::vector<std::string> each;
  for (const StepTimes::Summary& server : steps) {
    worst.p99Ms = std::max(worst.p99Ms, server.p99Ms);
    worst.longestMs = std::max(worst.longestMs, server.longestMs);
    each.push_back(fmt::format("{:.1f}", server.p99Ms));
  }
  std::string figures =
      fmt::format(R"("{0}step_p99_ms": {1:.1f}, "{0}step_max_ms": {2:.1f})", prefix, worst.p99Ms, worst.longestMs);
  if (steps.size() > 1) figures += fmt::format(R"(, "{}step_p99_ms_of_each": [{}])", prefix, fmt::join(each, ", "));
  return figures;
}

// The result, as a line of JSON, with `more` fields at its end; `meanwhile` is given the seconds measured so far.
std::string Measure(const Options& options, Fleet& fleet, const std::function<std::string()>& more = {},
                    const std::function<void(double)>& meanwhile = {}) {
  fleet.TakeStepTimes();
  const Swarm::Totals before = fleet.Read();
  const double cpuBefore = fleet.CpuSeconds();
  const auto start = steady_clock::now();
  const auto cpuPercent = [&] { return 100 * (fleet.CpuSeconds() - cpuBefore) / SecondsSince(start); };

  for (auto nextProgress = start + kProgressInterval; SecondsSince(start) < options.seconds; Pause()) {
    if (meanwhile) meanwhile(SecondsSince(start));
    if (steady_clock::now() < nextProgress) continue;
    nextProgress += kProgressInterval;
    const Swarm::Totals now = fleet.Read();
    fmt::print(stderr, "{:4.0f} of {} s: {:.1f}% of a core, {} kills, {} disconnects\n", SecondsSince(start),
               options.seconds, cpuPercent(), now.kills - before.kills, now.disconnected);
  }

  const Swarm::Totals after = fleet.Read();
  const double cpu = cpuPercent(), clientSeconds = std::max(options.players, 1) * SecondsSince(start);
  const std::vector<StepTimes::Summary> steps = fleet.TakeStepTimes();
  double peakMib = 0;
  for (const auto& server : fleet.servers) peakMib = std::max(peakMib, server->PeakResidentMib());
  // Bots that fall behind their sixty frames a second would flatter the server.
  fmt::print(stderr, "The bots ran {:.1f} frames a second; half of the first server's steps took {:.1f} ms at most\n",
             static_cast<double>(after.frames - before.frames) / clientSeconds, steps.front().medianMs);
  return fmt::format(R"({{"players": {}, "server_cpu_percent": {:.2f}, "server_rss_mib": {:.1f}, {}, )"
                     R"("down_bytes_per_client_s": {:.0f}, "kills": {}, "disconnects": {}{}}})",
                     options.players, cpu, peakMib, StepFigures(steps, ""),
                     static_cast<double>(after.bytesReceived - before.bytesReceived) / clientSeconds,
                     after.kills - before.kills, after.disconnected, more ? more() : "");
}

// Stops the database once, in the middle of a measurement, and says where the measurement stands beside the stop.
class MidwayStop {
 public:
  // The stop, and the seconds after it in which the server may still be finding the database again.
  enum class Phase { kBefore, kDuring, kAfter };
  static constexpr double kRecovery = 5;

  MidwayStop(const Options& options, const LoadDatabase& database, const Fleet& fleet)
      : _database(database),
        _fleet(fleet),
        _length(options.databaseStopSeconds),
        _start((options.seconds - _length) / 2.0) {}

  explicit operator bool() const { return _length > 0; }

  // Given the seconds measured so far; stops the database when its time has come.
  Phase At(double seconds) {
    if (!*this || seconds < _start) return Phase::kBefore;
    if (_phase == Phase::kBefore) {
      _database.Stop(milliseconds(_length * 1000));
      _killsBefore = _fleet.Read().kills;
      fmt::print(stderr, "The database stops answering for {} s\n", _length);
      _phase = Phase::kDuring;
    }
    if (_phase == Phase::kDuring && seconds >= _start + _length) {
      _killsWhileStopped = _fleet.Read().kills - _killsBefore;
      _phase = Phase::kAfter;
    }
    if (seconds >= _start + _length + kRecovery) return Phase::kAfter;
    return Phase::kDuring;
  }

  // What the line of JSON adds.
  std::string Figures() const {
    if (!*this) return "";
    return fmt::format(R"(, "database_stop_s": {}, "kills_while_stopped": {})", _length, _killsWhileStopped);
  }

 private:
  const LoadDatabase& _database;
  const Fleet& _fleet;
  int _length;
  double _start;
  Phase _phase = Phase::kBefore;
  uint64_t _killsBefore = 0, _killsWhileStopped = 0;
};

void Add(LoginProbes::Totals& into, const LoginProbes::Totals& more) {
  into.answerMs.insert(into.answerMs.end(), more.answerMs.begin(), more.answerMs.end());
  into.unanswered += more.unanswered;
  into.refused += more.refused;
}

// The honest players' fresh logins while attackers besiege the server.
std::string Besiege(const Options& options, Fleet& fleet, MidwayStop& stop, steady_clock::time_point& siegeStart) {
  ServerProcess& server = *fleet.servers.front();
  std::vector<std::string> logins;
  for (const Character& prober : FieldAdventurers(options.players)) logins.push_back(prober.Name + kProberSuffix);
  LoginProbes probes(server.Port(), logins);
  // Each has logged in once, as a player who comes back has, before the attackers come; and those who misbehave are in
  // the world by then, so that they misbehave for the whole siege rather than only when they get in.
  auto misbehavers = std::make_unique<Swarm>(server.Port(), Misbehavers());
  AwaitEntry(*misbehavers, static_cast<int>(MisbehavingCharacters().size()));
  for (size_t answered = 0; answered < logins.size(); Pause()) {
    const LoginProbes::Totals before = probes.Take();
    answered += before.answerMs.size() - static_cast<size_t>(before.refused);
  }
  siegeStart = steady_clock::now();
  auto siege = std::make_unique<Siege>(server.Port(), server.MarketPort(), options.attackers, options.players);
  MarketProbes market(server.MarketPort());
  fmt::print(stderr, "{} attackers besiege the server\n", options.attackers);
  for (const auto end = steady_clock::now() + kSiegeWarmUp; steady_clock::now() < end;) Pause();
  probes.Take();
  market.Take();
  // The logins before, during and after the database's stop.
  std::array<LoginProbes::Totals, 3> phases;
  MidwayStop::Phase phase = MidwayStop::Phase::kBefore;
  const auto meanwhile = [&](double seconds) {
    if (const MidwayStop::Phase now = stop.At(seconds); now != phase) {
      Add(phases[static_cast<size_t>(phase)], probes.Take());
      phase = now;
    }
  };
  std::string result = Measure(
      options, fleet,
      [&] {
        Add(phases[static_cast<size_t>(phase)], probes.Take());
        LoginProbes::Totals logins;
        for (const LoginProbes::Totals& each : phases) Add(logins, each);
        fmt::print(stderr, "The server holds {:.1f} MiB now\n", server.ResidentMib());
        const Swarm::Totals misbehaved = misbehavers->Read();
        fmt::print(stderr, "{} players misbehaved in the world, and the server closed {} of them\n", misbehaved.entered,
                   misbehaved.disconnected);
        const MarketProbes::Totals requests = market.Take();
        std::string figures = fmt::format(
            R"(, "attackers": {}, "logins": {}, "login_p50_ms": {:.1f}, "login_p99_ms": {:.1f}, )"
            R"("login_max_ms": {:.1f}, "logins_refused": {}, "logins_unanswered": {}, "market_requests": {}, )"
            R"("market_p50_ms": {:.1f}, "market_p99_ms": {:.1f}, "market_max_ms": {:.1f}, "market_failed": {})",
            options.attackers, logins.answerMs.size(), Percentile(logins.answerMs, 0.5),
            Percentile(logins.answerMs, 0.99), Percentile(logins.answerMs, 1), logins.refused, logins.unanswered,
            requests.answerMs.size(), Percentile(requests.answerMs, 0.5), Percentile(requests.answerMs, 0.99),
            Percentile(requests.answerMs, 1), requests.failed);
        if (!stop) return figures;
        for (const auto& [name, each] : {std::pair("during_stop", phases[1]), std::pair("after_stop", phases[2])}) {
          figures +=
              fmt::format(R"(, "logins_{0}": {1}, "logins_refused_{0}": {2}, "logins_unanswered_{0}": {3}, )"
                          R"("login_p99_ms_{0}": {4:.1f})",
                          name, each.answerMs.size(), each.refused, each.unanswered, Percentile(each.answerMs, 0.99));
        }
        return figures + stop.Figures();
      },
      meanwhile);
  misbehavers = nullptr;
  siege = nullptr;
  return result;
}

// The server's own settings, beyond its port and folder, in a file of their own there. Servers on one database each
// need a region of their own.
std::vector<std::string> ServerArguments(const Options& options, const std::filesystem::path& dataFolder, int server) {
  std::string settings;
  if (options.mostConnections) settings += fmt::format("most_connections = {}\n", *options.mostConnections);
  if (options.threads) settings += fmt::format("threads = {}\n", *options.threads);
  if (options.servers > 1)
    settings += fmt::format("region = \"{}\"\n", NameOf(EnumValues<ServerType>().at(static_cast<size_t>(server))));
  if (settings.empty()) return {};
  const std::filesystem::path file = dataFolder / "load.toml";
  std::ofstream(file) << "[server]\n" << settings;
  return {"--config", file};
}

// The steps from the first bot's arrival until all are in the world, added to the line of JSON.
std::string WithEntry(std::string result, const std::vector<StepTimes::Summary>& entry) {
  result.insert(result.size() - 1, ", " + StepFigures(entry, "entry_"));
  return result;
}

// All but its lines of information.
void TellWhatTheServerSaid(const ServerProcess& server) {
  std::istringstream log(server.Output());
  for (std::string line; std::getline(log, line);) {
    if (line.find(" info: ") == std::string::npos) fmt::print(stderr, "The server said: {}\n", line);
  }
}

void Run(const Options& options) {
  const TemporaryFolder folder;
  const LoadDatabase database(options.database, milliseconds(options.databaseDelayMs), options.databaseStopSeconds > 0);
  const std::vector<Swarm::Member> members = Populate(options, database.Seeding(folder.Path()));

  Fleet fleet;
  for (int i = 0; i < options.servers; ++i) {
    const auto start = steady_clock::now();
    // One server keeps the embedded database that the roster was stored in; several share the MongoDB one.
    const std::filesystem::path dataFolder =
        options.servers == 1 ? folder.Path() : folder.Path() / fmt::format("server{}", i);
    std::filesystem::create_directories(dataFolder);
    fleet.servers.push_back(std::make_unique<ServerProcess>(dataFolder, database.ServerEnvironment(),
                                                            ServerArguments(options, dataFolder, i)));
    fmt::print(stderr, "The server (process {}) listens after {:.2f} s\n", fleet.servers.back()->Id(),
               SecondsSince(start));
  }

  fleet.TakeStepTimes();
  for (int i = 0; i < options.servers; ++i) {
    std::vector<Swarm::Member> share;
    for (size_t member = static_cast<size_t>(i); member < members.size(); member += fleet.servers.size()) {
      share.push_back(members[member]);
    }
    fleet.swarms.push_back(std::make_unique<Swarm>(fleet.servers[static_cast<size_t>(i)]->Port(), share));
  }
  try {
    AwaitEntry(fleet, options.players);
  } catch (const std::runtime_error&) {
    for (const auto& server : fleet.servers) TellWhatTheServerSaid(*server);
    throw;
  }
  const std::vector<StepTimes::Summary> entry = fleet.TakeStepTimes();
  steady_clock::time_point siegeStart;
  MidwayStop stop(options, database, fleet);
  std::string result = WithEntry(options.scenario == "siege" ? Besiege(options, fleet, stop, siegeStart)
                                                             : Measure(
                                                                   options, fleet, [&] { return stop.Figures(); },
                                                                   [&](double seconds) { stop.At(seconds); }),
                                 entry);
  const double siegeSeconds = SecondsSince(siegeStart);

  for (const auto& server : fleet.servers) server->Signal(SIGTERM);
  for (const auto& server : fleet.servers) {
    const int exitCode = server->Wait();
    TellWhatTheServerSaid(*server);
    if (exitCode != 0) throw std::runtime_error(fmt::format("A server ended with {}", exitCode));
  }
  if (options.scenario == "siege") {
    // Beyond the players' and the probers' own.
    const size_t made = StoredAccounts(database.Seeding(folder.Path())) - 2 * static_cast<size_t>(options.players) -
                        MisbehavingCharacters().size();
    const int allowed = RegistrarAddresses(options.attackers) * MostRegistrationsPerAddress(siegeSeconds);
    result.insert(result.size() - 1, fmt::format(R"(, "accounts_made": {}, "accounts_allowed": {})", made, allowed));
  }
  fmt::print("{}\n", result);
}

}  // namespace
}  // namespace morvane::load

int main(int argc, char** argv) try {
  using namespace morvane;
  load::Options options;
  CLI::App parser("Measures a Morvane server of its own under the load of bots, all on 127.0.0.1.", "morvane-load");
  parser.option_defaults()->always_capture_default();
  parser.add_option("--scenario", options.scenario, "Walk about the town, or fight all over the world")
      ->check(CLI::IsMember({"crowd", "field", "siege"}));
  parser.add_option("--players", options.players, "With 0 the idle server is measured")->check(CLI::Range(0, 10'000));
  parser
      .add_option("--servers", options.servers,
                  "Servers on the one --database, each with its share of the players; not with siege")
      ->check(CLI::Range(1, static_cast<int>(EnumValues<ServerType>().size())));
  parser.add_option("--seconds", options.seconds, "The periodic saves begin when the server is 120 seconds old")
      ->check(CLI::Range(1, 86'400));
  parser.add_option("--attackers", options.attackers, "With siege: sockets of attackers besides the players")
      ->check(CLI::Range(0, 100'000));
  parser
      .add_option("--database", options.database,
                  "A MongoDB connection string, of a database without accounts; the bots' are stored there")
      ->type_name("URI");
  parser
      .add_option("--database-delay-ms", options.databaseDelayMs,
                  "With --database: a relay of its own holds what passes each way for this long")
      ->check(CLI::Range(0, 10'000));
  parser
      .add_option("--database-stop-s", options.databaseStopSeconds,
                  "With --database: a relay of its own passes nothing on for this long in the middle of the run")
      ->check(CLI::Range(0, 3'600));
  parser.add_option("--most-connections", options.mostConnections, "The server's limit, beyond its default")
      ->check(CLI::Range(1, 1'000'000));
  parser.add_option("--threads", options.threads, "The server's threads, beyond its default")->check(CLI::Range(1, 64));
  parser.add_option("--attack-port", options.attackPort)->group("");
  parser.add_option("--attack-market-port", options.attackMarketPort)->group("");
  parser.add_option("--first-attacker", options.firstAttacker)->group("");
  CLI11_PARSE(parser, argc, argv);
  if (options.servers > 1 && (options.database.empty() || options.scenario == "siege")) {
    fmt::print(stderr, "morvane-load: several servers need a --database to share, and play field or crowd\n");
    return EXIT_FAILURE;
  }

  CatchQuitSignals();
  AllowManySockets();
  if (options.attackPort != 0) {
    load::Attack(static_cast<uint16_t>(options.attackPort), static_cast<uint16_t>(options.attackMarketPort),
                 options.attackers, options.firstAttacker, options.players);
    return EXIT_SUCCESS;
  }
  Log::UseConsole(false);
  load::Run(options);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  fmt::print(stderr, "morvane-load: {}\n", failure.what());
  return EXIT_FAILURE;
}
