// The built programs, run as an operator or a player would run them.
#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "app/step_times.h"
#include "load/server_process.h"
#include "platform/core/properties.h"
#include "platform/core/temporary_folder.h"
#include "platform/core/version.h"
#include "support/test_mongodb.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using load::ChildProcess;
using load::ServerProcess;
using testing::HasSubstr;
using testing::Not;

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
