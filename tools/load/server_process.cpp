#include "load/server_process.h"

#include <csignal>
#include <ctime>
#include <fstream>

#include <fmt/core.h>

namespace morvane::load {

namespace {

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& environment,
                             const std::vector<std::string>& arguments)
    : ChildProcess("morvane-server", Joined({"--port", "0", "--data-dir", dataFolder}, arguments), environment),
      _port(static_cast<uint16_t>(std::stoi(AwaitLine("Listening on 127.0.0.1:")))),
      _marketPort(static_cast<uint16_t>(std::stoi(AwaitLine("Market web service on port ")))) {}

double ServerProcess::CpuSeconds() const {
  clockid_t clock;
  timespec used{};
  if (clock_getcpuclockid(Id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("Cannot read the server's processor time");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ServerProcess::StatusMib(const std::string& field) const {
  std::ifstream status(fmt::format("/proc/{}/status", Id()));
  for (std::string word; status >> word;) {
    if (double kib = 0; word == field && status >> kib) return kib / 1024;
  }
  throw std::runtime_error("Cannot read the server's memory use");
}

StepTimes::Summary ServerProcess::TakeStepTimes() {
  const size_t printed = Output().size();
  Signal(SIGUSR1);
  const std::string line = AwaitLine("Step times: ", printed);
  StepTimes::Summary summary;
  if (std::sscanf(line.c_str(), "half within %lf ms, 99%% within %lf ms, the longest %lf ms", &summary.medianMs,
                  &summary.p99Ms, &summary.longestMs) != 3) {
    throw std::runtime_error("Cannot read the step times in: " + line);
  }
  return summary;
}

}  // namespace morvane::load
