// Copies the main loop's log into three files of the data folder, one set for each version of the program.
#pragma once

#include <filesystem>

#include "app/log_file.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace morvane {

// Make it first: it survives scene changes and, being the oldest object, is the last to go.
class LogHandler : public SceneObject {
 public:
  // Each file gets a first entry that names the program and its process, so that a run's entries can be told from
  // those of the runs before it. Throws when the files cannot be opened.
  explicit LogHandler(const std::filesystem::path& folder);

 private:
  void HandleLog(LogType type, std::string_view message);

  LogFile _writer, _debugLogWriter, _errorLogWriter;
  Log::Listener _listener{[this](LogType type, std::string_view message) { HandleLog(type, message); }};
};

}  // namespace morvane
