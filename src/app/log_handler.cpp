#include "app/log_handler.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include <unistd.h>

#include "platform/core/version.h"
#include "platform/core/world.h"

namespace morvane {
namespace {

std::filesystem::path LogPath(const std::filesystem::path& folder, std::string_view prefix) {
  std::error_code shownByTheOpenBelow;
  std::filesystem::create_directories(folder, shownByTheOpenBelow);
  return folder / fmt::format("{}{}.txt", prefix, ProgramVersion());
}

}  // namespace

LogHandler::LogHandler(const std::filesystem::path& folder)
    : _writer(LogPath(folder, "log_")),
      _debugLogWriter(LogPath(folder, "debug_log_")),
      _errorLogWriter(LogPath(folder, "error_log_")) {
  KeepAcrossScenes();
  const std::string mark =
      fmt::format("Morvane {} (commit {}), process {}, opens this log", ProgramVersion(), ProgramCommit(), getpid());
  for (LogFile* file : {&_writer, &_debugLogWriter, &_errorLogWriter}) file->Write(LogType::Log, Stamp(), mark);
}

std::string LogHandler::Stamp() const {
  const std::time_t now = std::chrono::system_clock::to_time_t(GetWorld().UtcNow());
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream stamp;
  stamp << std::put_time(&local, "%x %X");
  return std::move(stamp).str();
}

void LogHandler::HandleLog(LogType type, std::string_view message) {
  LogFile& file = type == LogType::Error ? _errorLogWriter : type == LogType::Log ? _debugLogWriter : _writer;
  file.Write(type, Stamp(), message);
}

}  // namespace morvane
