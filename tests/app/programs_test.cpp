// The built programs, run as an operator or a player would run them.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/log_file.h"
#include "app/step_times.h"
#include "load/bot_group.h"
#include "load/roster.h"
#include "load/server_process.h"
#include "platform/core/properties.h"
#include "platform/core/temporary_folder.h"
#include "platform/core/version.h"
#include "support/test_mongodb.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using load::BotGroup;
using load::ChildProcess;
using load::ServerProcess;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

std::string TextOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A port that was free a moment ago, which nothing will take meanwhile on a test machine.
uint16_t PortThatNobodyListensOn() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), length);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

std::string Settings(const std::filesystem::path& folder, const std::string& text) {
  const std::string file = folder / "settings.toml";
  std::ofstream(file) << text;
  return file;
}

void ExpectRefusal(ChildProcess& program, const std::string& reason) {
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_THAT(program.Output(), HasSubstr(reason));
  EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
}

void ExpectCleanQuit(ChildProcess& program, int signal) {
  program.Signal(signal);
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_THAT(program.Output(), Not(testing::ContainsRegex(" (error|warning): ")));
}

TEST(Programs, TheServerAnswersItsFlagsAndRefusesBadOnesInOneLine) {
  ChildProcess version("morvane-server", {"--version"}), help("morvane-server", {"--help"});
  EXPECT_EQ(version.Wait(), 0);
  EXPECT_EQ(version.Output(), fmt::format("Morvane {}\n", ProgramVersion()));
  EXPECT_EQ(help.Wait(), 0);
  EXPECT_THAT(help.Output(), HasSubstr("--data-dir"));

  const TemporaryFolder folder;
  const std::string settings = folder.Path() / "settings.toml";
  std::ofstream(settings) << "[server]\nadress = \"0.0.0.0\"\n";
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"--port", "70000"}, "--port"},
      {{"--config", settings}, "server.adress is not a setting"},
      {{"--data-dir", settings}, "Cannot write to the data folder"},
      {{"--ban", "ann", "--back-up", "copy.sqlite"}, "one of --ban, --unban and --back-up"},
      {{"--ban", "ann", "--data-dir", folder.Path()}, "There is no database"}};
  for (const auto& [arguments, reason] : cases) {
    ChildProcess server("morvane-server", arguments);
    ExpectRefusal(server, reason);
  }
}

TEST(Programs, TheServerQuitsCleanlyOnEitherSignalAndFailsOnAPortOrADataFolderInUse) {
  const TemporaryFolder folder, other;
  for (const int signal : {SIGINT, SIGTERM}) {
    ServerProcess server(folder.Path());
    ChildProcess sameFolder("morvane-server", {"--port", "0", "--data-dir", folder.Path()});
    ExpectRefusal(sameFolder, "ProjectMorvane.sqlite is in use by another server.");
    // The database driver keeps no file in shared memory, which a killed server would leave behind.
    EXPECT_FALSE(std::filesystem::exists(fmt::format("/dev/shm/mongoc-{}", server.Id())));
    ChildProcess samePort("morvane-server", {"--port", std::to_string(server.Port()), "--data-dir", other.Path()});
    EXPECT_EQ(samePort.Wait(), 1);
    EXPECT_THAT(samePort.Output(), HasSubstr("Cannot listen on"));
    ExpectCleanQuit(server, signal);
  }
}

// The ordinary log holds the start, each order given from the command line with who gave it, and the stop with
// what it saved.
TEST(Programs, ARunsLogSaysWhatStartedWhoActedAndHowItStopped) {
  const TemporaryFolder folder;
  std::vector<Character> roster{load::Adventurer(1, 5, load::kTownSquare)};
  load::StoreRoster({.dataFolder = folder.Path()}, roster);
  ServerProcess server(folder.Path());
  BotGroup group(server.Port());
  load::Bot& bot = group.Add(roster[0].Name);
  ASSERT_TRUE(group.RunUntil([&] { return bot.HasEntered(); })) << server.Output();

  const std::string copy = folder.Path() / "copy.sqlite";
  const std::vector<std::string> orders[] = {
      {"--ban", roster[0].Name}, {"--unban", roster[0].Name}, {"--back-up", copy}, {"--ban", "nobody"}};
  for (const auto& order : orders) {
    std::vector<std::string> arguments{"--data-dir", folder.Path()};
    arguments.insert(arguments.end(), order.begin(), order.end());
    ChildProcess("morvane-server", arguments, {"SUDO_USER=alice"}).Wait();
  }
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);

  const std::string user = getpwuid(geteuid())->pw_name, by = " on this machine's command line, by alice as " + user;
  const std::string log = TextOf(LogPath(folder.Path(), LogType::Log));
  const std::string start =
      fmt::format("Morvane {} (commit {}) starts as process {} on the embedded database {}, ", ProgramVersion(),
                  ProgramCommit(), server.Id(), (folder.Path() / "ProjectMorvane.sqlite").string());
  for (const std::string& text : {server.Output(), log}) {
    EXPECT_THAT(text, HasSubstr(start + "port 0, the market's 0"));
    EXPECT_THAT(text, ContainsRegex("Stopped on SIGTERM: 1 player saved, 0 could not be, in [0-9.]+ s"));
  }
  EXPECT_THAT(log, HasSubstr("Carried out --ban Bot1" + by + ": The account Bot1 is banned from its next login"));
  EXPECT_THAT(log, HasSubstr("Carried out --unban Bot1" + by + ": The account Bot1 may log in again."));
  EXPECT_THAT(log, HasSubstr(fmt::format("Carried out --back-up {}{}: Copied ", copy, by)));
  EXPECT_THAT(TextOf(LogPath(folder.Path(), LogType::Warning)),
              HasSubstr("Could not carry out --ban nobody" + by + ": There is no account nobody."));
}

// Each is refused within the database's server selection, or at once, and before the world loads.
TEST(Programs, AStartThatCannotWorkIsRefusedInOneLineQuickly) {
  const TemporaryFolder folder;
  const auto unanswered = fmt::format("MORVANE_CONNECTION_STRING=mongodb://127.0.0.1:{}/?serverSelectionTimeoutMS=1000",
                                      PortThatNobodyListensOn());
  const struct {
    std::string environment, settings, reason;
    double seconds;
  } cases[] = {
      {unanswered, "", "MongoDB: No suitable servers found", 1},
      {"MORVANE_CONNECTION_STRING=postgres://db.example.org/", "", "The connection string is not a valid", 0},
      {"", "[server]\naddress = \"127.0.0.256\"\n",
       R"(Set server.address to an address of this machine: "127.0.0.256" is not one)", 0},
      {"", "[server]\naddress = \"192.0.2.1\"\n",
       R"(Set server.address to an address of this machine: "192.0.2.1" is not one)", 0},
  };
  for (const auto& [environment, settings, reason, seconds] : cases) {
    const auto start = std::chrono::steady_clock::now();
    ChildProcess server("morvane-server",
                        {"--port", "0", "--data-dir", folder.Path(), "--config", Settings(folder.Path(), settings)},
                        {environment});
    ExpectRefusal(server, reason);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::duration<double>(seconds + 1)) << reason;
  }
}

TEST(Programs, AHostNameInTheAddressIsResolvedBeforeTheWorldLoads) {
  const TemporaryFolder folder;
  ServerProcess server(folder.Path(), {}, {"--config", Settings(folder.Path(), "[server]\naddress = \"localhost\"\n")});
  ExpectCleanQuit(server, SIGTERM);
}

// The database is frozen while the signal comes, so that the start is surely under way; it then answers, or it never
// does and the start fails of that too.
TEST(Programs, ASignalDuringTheStartEndsItAsAFailureAndSaysSo) {
  const TemporaryFolder folder;
  const TestMongoDb database(TestMongoDb::StandInOnly{});
  for (const bool answers : {true, false}) {
    database.SetFrozen(true);
    const std::string connection =
        answers ? database.ConnectionString()
                : fmt::format("mongodb://127.0.0.1:{}/?serverSelectionTimeoutMS=1000", PortThatNobodyListensOn());
    ChildProcess server("morvane-server", {"--port", "0", "--data-dir", folder.Path()},
                        {"MORVANE_CONNECTION_STRING=" + connection});
    const auto log = LogPath(folder.Path(), LogType::Log);
    // The log's first entry of this run comes after the signals are caught.
    const std::string mark = fmt::format("process {}, opens this log", server.Id());
    for (int wait = 0; TextOf(log).find(mark) == std::string::npos; ++wait) {
      ASSERT_LT(wait, 6000) << server.Output();
      std::this_thread::sleep_for(10ms);
    }
    server.Signal(SIGTERM);
    database.SetFrozen(false);
    EXPECT_EQ(server.Wait(), 1);
    EXPECT_THAT(server.Output(), ContainsRegex("warning: Stopped on SIGTERM during the start")) << answers;
    EXPECT_THAT(server.Output(), ContainsRegex(answers ? "0 players saved" : "error: MongoDB: No suitable servers"));
  }
}

#ifdef MORVANE_HAS_CLIENT
TEST(Programs, TheClientStartsBesideAServerAndSaysSoWhenThereIsNoDisplay) {
  const TemporaryFolder folder;
  ServerProcess server(folder.Path());
  const std::vector<std::string> arguments{"--port", std::to_string(server.Port()), "--data-dir", folder.Path()};

  ChildProcess client("morvane", arguments, {"QT_QPA_PLATFORM=offscreen"});
  client.AwaitLine("Client loaded");
  ExpectCleanQuit(client, SIGTERM);
  ExpectCleanQuit(server, SIGTERM);

  const std::vector<std::string> noDisplay{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
  ChildProcess blind("morvane", arguments, noDisplay);
  ExpectRefusal(blind, "There is no display");

  ChildProcess dedicated("morvane", {"--server", "--port", "0", "--data-dir", folder.Path()}, noDisplay);
  dedicated.AwaitLine("Listening on");
  ExpectCleanQuit(dedicated, SIGINT);
}
#endif

TEST(Programs, TheLoadGeneratorPlaysBothScenariosAndPrintsItsFigures) {
  for (const char* scenario : {"crowd", "field"}) {
    ChildProcess load("morvane-load", {"--scenario", scenario, "--players", "12", "--seconds", "3"});
    ASSERT_EQ(load.Wait(), 0) << load.Output();
    const std::string output = load.Output();
    const auto figures = Properties::Parse(output.substr(output.rfind('\n', output.size() - 2)), "the last line");

    EXPECT_THAT(output, Not(HasSubstr("The server said")));
    EXPECT_EQ(figures.Get<int>("players"), 12);
    EXPECT_EQ(figures.Get<int>("disconnects"), 0);
    EXPECT_TRUE(figures.Has("kills"));
    for (const char* key :
         {"server_cpu_percent", "server_rss_mib", "step_max_ms", "down_bytes_per_client_s", "entry_step_max_ms"}) {
      EXPECT_GT(figures.Get<double>(key), 0) << key;
    }
    EXPECT_LE(figures.Get<double>("step_p99_ms"), figures.Get<double>("step_max_ms"));
  }
}

// Through a relay of its own that delays the database, with the server's limit of connections taken from a flag.
TEST(Programs, TheLoadGeneratorSeedsAndPlaysOnADelayedMongoDbDatabase) {
  const TestMongoDb database(TestMongoDb::StandInOnly{});
  ChildProcess load("morvane-load", {"--players", "4", "--seconds", "1", "--database", database.ConnectionString(),
                                     "--database-delay-ms", "3", "--most-connections", "8"});
  ASSERT_EQ(load.Wait(), 0) << load.Output();
  EXPECT_THAT(load.Output(), HasSubstr(R"("players": 4,)"));
  EXPECT_THAT(load.Output(), HasSubstr(R"("disconnects": 0,)"));

  // A fresh database, since the bots' accounts must not be there yet: three servers, each with two of them.
  const TestMongoDb shared(TestMongoDb::StandInOnly{});
  ChildProcess three("morvane-load",
                     {"--servers", "3", "--players", "6", "--seconds", "1", "--database", shared.ConnectionString()});
  ASSERT_EQ(three.Wait(), 0) << three.Output();
  EXPECT_THAT(three.Output(), testing::ContainsRegex(R"("step_p99_ms_of_each": \[[0-9.]+, [0-9.]+, [0-9.]+\])"));
  EXPECT_THAT(three.Output(), HasSubstr(R"("disconnects": 0,)"));
  EXPECT_EQ(ChildProcess("morvane-load", {"--servers", "2", "--seconds", "1"}).Wait(), 1) << "without a database";

  ChildProcess crowded("morvane-load", {"--players", "5", "--seconds", "1", "--most-connections", "4"});
  EXPECT_EQ(crowded.Wait(), 1);
  EXPECT_THAT(crowded.Output(), testing::ContainsRegex("Only [0-4] of 5 bots entered the world"));
}

TEST(StepTimes, AStallCountsForEveryStepThatItHoldsUp) {
  StepTimes times;
  for (int i = 0; i < 199; ++i) times.Add(1250us);
  times.Add(19ms);
  EXPECT_DOUBLE_EQ(times.Summarize().p99Ms, 1.3);

  times.Add(300ms);
  EXPECT_DOUBLE_EQ(times.Summarize().medianMs, 1.3);
  EXPECT_DOUBLE_EQ(times.Summarize().p99Ms, 300);
  EXPECT_DOUBLE_EQ(times.Summarize().longestMs, 300);
}

TEST(StepTimes, StallsBeyond200MsAreToldApart) {
  StepTimes times;
  for (int i = 0; i < 5000; ++i) times.Add(1ms);
  for (int i = 0; i < 5; ++i) times.Add(295ms);
  times.Add(1s);
  EXPECT_DOUBLE_EQ(times.Summarize().p99Ms, 300);
  EXPECT_DOUBLE_EQ(times.Summarize().longestMs, 1000);
}

}  // namespace
}  // namespace morvane
