// Morvane: the player's client, the dedicated server and the administrator's panel.
#include <cstdlib>

#include <fmt/core.h>

#include "app/launch.h"
#include "app/on_screen/run_client.h"
#include "app/process.h"
#include "app/run_server.h"

// The try block covers the whole function, so a std::exception from any step, reading the launch
// included, ends as one line on standard error and a failing exit code. An answer or an order
// leaves before signals are caught or a world is made.
int main(int argc, char** argv) try {
  using namespace morvane;
  constexpr bool kServerBuild = MORVANE_SERVER_BUILD;
  const Launch launch = ReadLaunch({argv + 1, argv + argc}, std::getenv, kServerBuild);
  if (launch.answer) {
    fmt::print("{}", *launch.answer);
    return EXIT_SUCCESS;
  }

  if (launch.order) {
    const char* sudoUser = std::getenv("SUDO_USER");
    try {
      const std::string done = CarryOut(*launch.order, launch.server);
      RecordOrder(*launch.order, launch.server, sudoUser, LogType::Log, done);
      fmt::print("{}\n", done);
    } catch (const std::exception& failure) {
      // The failure is recorded here and thrown on, so that the outer handler prints it.
      RecordOrder(*launch.order, launch.server, sudoUser, LogType::Warning, failure.what());
      throw;
    }
    return EXIT_SUCCESS;
  }

  CatchQuitSignals();
  // A server build discards this branch and so runs the server whatever role the flags would
  // choose.
  if constexpr (!kServerBuild) {
    if (launch.flags.ChooseRole() != ProgramRole::Server) return RunClient(launch) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  return RunServer(launch) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  fmt::print(stderr, "morvane: {}\n", failure.what());
  return EXIT_FAILURE;
}
