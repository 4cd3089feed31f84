// The lines that open and close a server's run in its log: what started, and why and how it stopped.
#pragma once

#include <chrono>
#include <string>

#include "platform/core/scene_object.h"

namespace morvane {

struct ServerSettings;

// Make it right after the log: being the second oldest object, it is the last to go before the log does, and so
// sees every save of the quit.
class RunRecord : public SceneObject {
 public:
  RunRecord() { KeepAcrossScenes(); }

  // Names the program, its process, its database without secrets and its ports.
  void Started(const ServerSettings& settings);
  // Why the server stops; the line that says so is written once everything else has gone, as a warning when the stop
  // is not the clean end of a run.
  void Stopping(std::string reason, bool clean);

 private:
  void OnDestroy() override;

  bool _started = false, _clean = true;
  std::string _reason;
  std::chrono::steady_clock::time_point _stopping;
};

}  // namespace morvane
