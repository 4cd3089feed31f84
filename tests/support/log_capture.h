// Collects the log. Without one in scope, a logged error or exception fails the test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace morvane {

class LogCapture {
 public:
  LogCapture() { ++_active; }
  ~LogCapture() { --_active; }
  static bool IsActive() { return _active > 0; }

  int Count(std::string_view fragment) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(fragment) != line.npos; }));
  }
  bool Has(std::string_view fragment) const { return Count(fragment) > 0; }

  std::vector<std::string> lines;
  // Those that reach the error log, which is the operator's to read and no player's to write.
  std::vector<std::string> errors;

 private:
  static inline thread_local int _active = 0;
  Log::Listener _listener{[this](LogType type, std::string_view message) {
    lines.emplace_back(message);
    if (type == LogType::Error) errors.emplace_back(message);
  }};
};

}  // namespace morvane
