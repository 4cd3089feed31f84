/*
 * Opens three log files when constructed, then passes each entry it hears to the one for its type,
 * stamped with the world's UtcNow. Errors and ordinary entries have a file each, and all other
 * types share the third.
 */
#include "app/log_handler.h"

#include <unistd.h>

#include "platform/core/version.h"
#include "platform/core/world.h"

namespace morvane {
namespace {

std::filesystem::path InFolder(const std::filesystem::path& folder, LogType type) {
  std::error_code shownByTheOpenBelow;
  // The error is dropped because LogFile opens the file next and throws, naming the folder, if
  // that fails.
  std::filesystem::create_directories(folder, shownByTheOpenBelow);
  return LogPath(folder, type);
}

}  // namespace

LogHandler::LogHandler(const std::filesystem::path& folder)
    : _writer(InFolder(folder, LogType::Warning)),
      _debugLogWriter(InFolder(folder, LogType::Log)),
      _errorLogWriter(InFolder(folder, LogType::Error)) {
  KeepAcrossScenes();
  const std::string mark =
      fmt::format("Morvane {} (commit {}), process {}, opens this log", ProgramVersion(), ProgramCommit(), getpid());
  for (LogFile* file : {&_writer, &_debugLogWriter, &_errorLogWriter}) {
    file->Write(LogType::Log, LogStamp(GetWorld().UtcNow()), mark);
  }
}

void LogHandler::HandleLog(LogType type, std::string_view message) {
  LogFile& file = type == LogType::Error ? _errorLogWriter : type == LogType::Log ? _debugLogWriter : _writer;
  file.Write(type, LogStamp(GetWorld().UtcNow()), message);
}

}  // namespace morvane
