#include "app/launch.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include <gmock/gmock.h>
#include <unistd.h>

#include "app/development/ai_script.h"
#include "app/log_handler.h"
#include "platform/core/version.h"
#include "support/log_capture.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string TextOf(const std::filesystem::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

class Launching : public testing::Test {
 protected:
  Launch Read(std::vector<std::string> arguments, std::string_view settings = "") {
    const auto file = folder.Path() / "morvane.toml";
    std::ofstream(file) << settings;
    arguments.insert(arguments.end(), {"--config", file});
    return ReadLaunch(
        arguments, [&](const char* name) { return environment.contains(name) ? environment[name] : nullptr; }, false);
  }

  TemporaryFolder folder;
  std::map<std::string, const char*> environment{{"HOME", "/home/ann"}};
};

TEST_F(Launching, FlagsWinOverTheEnvironmentAndThatOverTheFile) {
  const ServerSettings plain = Read({}).server;
  EXPECT_EQ(std::tie(plain.address, plain.port, plain.adminPassword), std::tuple("127.0.0.1", 7272, ""));
  EXPECT_EQ(plain.dataFolder, "/home/ann/.local/share/morvane");

  environment["MORVANE_ADMIN_PASSWORD"] = "from the environment";
  const Launch launch = Read({"--port", "9000"}, R"(port = 8000
    data_dir = "state"
    server.admin_login = "root"
    server.admin_password = "from the file"
    server.attempts.login_per_account = { free = 2, longest_delay = 30.5 }
    server.rates.chat = { per_second = 0.5 })");
  EXPECT_EQ(launch.client.port, 9000);
  EXPECT_EQ(launch.server.dataFolder, folder.Path() / "state");
  EXPECT_EQ(launch.server.adminLogin, "root");
  EXPECT_EQ(launch.server.adminPassword, "from the environment");
  const AttemptLimit& limit = launch.server.attempts.loginPerAccount;
  EXPECT_EQ(std::tie(limit.free, limit.firstDelay, limit.longestDelay), std::tuple(2, 1.0, 30.5));
  const Rate& chat = launch.server.rates.chat;
  EXPECT_EQ(std::tie(chat.perSecond, chat.burst), std::tuple(0.5, 10.0));
}

TEST_F(Launching, EveryLineOfTheExampleFileIsASetting) {
  const std::string example = TextOf(FindContentFolder() / "../morvane.example.toml");
  const Launch launch = Read({}, std::regex_replace(example, std::regex("\n#(\\w)"), "\n$1"));
  EXPECT_EQ(launch.client.servers.at("N-America"), "na.example.org");
  EXPECT_EQ(launch.server.keyFile, folder.Path() / "privkey.pem");
  EXPECT_EQ(launch.server.limits.mostPerAddress, 32u);
  EXPECT_EQ(launch.server.threads, 1u);

  const ConnectionLimits limits = Read({}, R"(server.most_connections = 500
    server.login_seconds = 2.5
    server.replaceable_after_seconds = 0.5
    server.most_unsent_bytes = 65536
    server.most_unsent_bytes_in_all = 1048576)")
                                      .server.limits;
  EXPECT_EQ(
      std::tie(limits.mostConnections, limits.mostPerAddress, limits.loginSeconds, limits.replaceableAfterSeconds),
      std::tuple(500, 32, 2.5, 0.5));
  EXPECT_EQ(std::tie(limits.mostUnsentBytes, limits.mostUnsentInAll), std::tuple(65536, 1048576));
}

TEST_F(Launching, ABadSettingIsOneLineThatGivesNoSecretAway) {
  const std::pair<const char*, const char*> cases[] = {
      {"port = 70000", "port must be from 0 to 65535"},
      {"server.admin_pasword = 'hunter2'", "server.admin_pasword is not a setting"},
      {"server.admin_password = hunter2", "line 1 is not valid TOML"},
      {"server.region = 'Mars'", "server.region must be one of"},
      {"server.key = 'key.pem'", "must be set together"},
      {"client.tls = 'hunter2'", "client.tls must be true or false"},
      {"server.most_connections_per_address = 0", "must be 1 or more"},
      {"server.threads = 0", "server.threads must be 1 or more"},
      {"server.threads = 65", "server.threads must be from 1 to 64"},
      {"server.frame_seconds = 'hunter2'", "server.frame_seconds must be a number"},
      {"server.attempts.login_per_address = { free = -1 }", "login_per_address.free must be a whole number from 0"},
      {"server.attempts.admin_per_account = { first_delay = '1' }", "first_delay must be a number"},
      {"server.attempts.admin_per_account = { delay = 1 }", "admin_per_account.delay is not a setting"},
      {"server.rates.costly_command = { burst = 0 }", "costly_command.burst must be more than 0"},
  };
  for (const auto& [settings, error] : cases) {
    const auto oneLine = testing::AllOf(HasSubstr(error), Not(HasSubstr("hunter2")), Not(HasSubstr("\n")));
    EXPECT_THAT([&] { Read({}, settings); }, testing::ThrowsMessage<std::runtime_error>(oneLine));
  }
  EXPECT_ANY_THROW(Read({"--admin-password", "x"}));
}

TEST(StartUp, TheServerWinsOverThePanelAndEachRoleGetsItsScene) {
  const auto flagged = [](StartupFlags flags, bool batchMode, bool touch) {
    flags.batchMode = batchMode;
    flags.touch = touch;
    return flags;
  };
  const std::tuple<StartupFlags, const char*, const char*, int> cases[] = {
      {flagged({false, true}, true, false), "ServerScene", "Start Server", 0},
      {flagged({true, true}, false, false), "ServerScene", "Start Server", 0},
      {flagged({false, true}, false, false), "ManagementScene", "Start Admin Panel", 0},
      {{}, "LobbyScene", "Client loaded", 60},
      {flagged({}, false, true), "LobbyScene", "Client loaded", 30},
  };
  for (const auto& [flags, scene, line, frameRate] : cases) {
    const LogCapture log;
    TestWorld world;
    world.content->Overlay(fmt::format("scenes/{}.json", scene), "{}");
    StartUp(world, flags);
    world.Run(0.02);
    EXPECT_EQ(world.ActiveSceneName(), scene);
    EXPECT_EQ(world.TargetFrameRate(), frameRate);
    EXPECT_THAT(log.lines, testing::ElementsAre(line));
  }
}

// Each run marks every file, so that its entries can be told from those of the run before, and the files are
// brought to their owner and group alone, even one that an older program let anyone read.
TEST(LogFiles, EachKindOfEntryHasItsFileAndEachRunAppendsAfterItsMark) {
  const TemporaryFolder folder;
  const auto path = [&](const char* prefix) {
    return folder.Path() / fmt::format("{}{}.txt", prefix, ProgramVersion());
  };
  std::ofstream(path("log_")) << "\n 01/01/26 10:00:00 Warning \n earlier\n ";
  std::filesystem::permissions(path("log_"), std::filesystem::perms(0644));
  const LogCapture expected;
  for (const char* run : {"first", "second"}) {
    TestWorld world;
    world.Create<LogHandler>(folder.Path());
    Log::Info("{} note", run);
    Log::Warning("{} warning", run);
    Log::Error("{} error", run);
    Guard([] { throw std::runtime_error("thrown"); });
  }
  const auto file = [&](const char* prefix) {
    const std::string text = TextOf(path(prefix));
    return std::regex_replace(text, std::regex("\n [0-9/]+ [0-9:]+ "), "|");
  };
  const std::string mark = fmt::format("|Log \n Morvane {} (commit {}), process {}, opens this log\n ",
                                       ProgramVersion(), ProgramCommit(), getpid());
  EXPECT_EQ(file("debug_log_"), mark + "|Log \n first note\n " + mark + "|Log \n second note\n ");
  EXPECT_EQ(file("error_log_"), mark + "|Error \n first error\n " + mark + "|Error \n second error\n ");
  EXPECT_THAT(file("log_"), testing::StartsWith("|Warning \n earlier\n " + mark +
                                                "|Warning \n first warning\n |Exception \n thrown\n "));
  for (const char* prefix : {"log_", "debug_log_", "error_log_"}) {
    EXPECT_EQ(std::filesystem::status(path(prefix)).permissions(), std::filesystem::perms(0640)) << prefix;
  }
}

TEST(Development, TheChaserWalksRoundAWallToItsTarget) {
  TestWorld world;
  world.LoadWalls({"#", "#", "#", "#"}, 2, 2);
  auto& chaser = world.Create<AIScript>();
  chaser.target = world.Create<SceneObject>();
  chaser.target->SetPosition({5, 0});
  world.Run(2);
  EXPECT_NE(chaser.Position(), Vec2(5, 0));
  world.Run(2);
  EXPECT_EQ(chaser.Position(), Vec2(5, 0));
}

}  // namespace
}  // namespace morvane
