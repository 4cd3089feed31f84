// The real morvane-server on a free loopback port, and what can be measured of it from outside.
#pragma once

#include <cstdint>
#include <filesystem>

#include "app/step_times.h"
#include "load/child_process.h"

namespace morvane::load {

class ServerProcess : public ChildProcess {
 public:
  // Returns once the server listens. `arguments` follow those that name its port and folder.
  explicit ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& environment = {},
                         const std::vector<std::string>& arguments = {});

  uint16_t Port() const { return _port; }
  // The market's web service's.
  uint16_t MarketPort() const { return _marketPort; }
  // Of all its threads, user and system time, since it started.
  double CpuSeconds() const;
  double PeakResidentMib() const { return StatusMib("VmHWM:"); }
  double ResidentMib() const { return StatusMib("VmRSS:"); }
  // The steps since the last call.
  StepTimes::Summary TakeStepTimes();

 private:
  double StatusMib(const std::string& field) const;

  uint16_t _port, _marketPort;
};

}  // namespace morvane::load
