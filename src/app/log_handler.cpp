#include "app/log_handler.h"

#include <ctime>
#include <iomanip>

#include "platform/core/version.h"
#include "platform/core/world.h"

namespace morvane {
namespace {

constexpr const char* kTypeNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};

std::ofstream OpenLog(const std::filesystem::path& folder, std::string_view prefix) {
  std::error_code shownByTheOpenBelow;
  std::filesystem::create_directories(folder, shownByTheOpenBelow);
  std::ofstream file(folder / fmt::format("{}{}.txt", prefix, ProgramVersion()), std::ios::app);
  if (!file) throw std::runtime_error(fmt::format("Cannot write to the data folder {}", folder.string()));
  return file;
}

}  // namespace

LogHandler::LogHandler(const std::filesystem::path& folder)
    : _writer(OpenLog(folder, "log_")),
      _debugLogWriter(OpenLog(folder, "debug_log_")),
      _errorLogWriter(OpenLog(folder, "error_log_")) {
  KeepAcrossScenes();
}

void LogHandler::HandleLog(LogType type, std::string_view message) {
  std::ofstream& file = type == LogType::Error ? _errorLogWriter : type == LogType::Log ? _debugLogWriter : _writer;
  const std::time_t now = std::chrono::system_clock::to_time_t(GetWorld().UtcNow());
  std::tm local{};
  localtime_r(&now, &local);

  // A full disk loses this entry only. The last line is the place of a stack trace, which entries here do not carry.
  file.clear();
  file << "\n " << std::put_time(&local, "%x %X") << ' ' << kTypeNames[static_cast<int>(type)] << " \n " << message
       << "\n " << std::flush;
}

}  // namespace morvane
