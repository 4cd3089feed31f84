// The engine's log: entries go to the console and to whoever listens on the thread that wrote them.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace morvane {

enum class LogType { Error, Assert, Warning, Log, Exception };

namespace Log {

void Write(LogType type, std::string_view message);

// Turns the console copy of every entry on or off for the whole process.
void UseConsole(bool on);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Receives its own thread's entries for as long as it lives.
class Listener {
 public:
  explicit Listener(std::function<void(LogType, std::string_view)> receive);
  Listener(const Listener&) = delete;
  ~Listener();

 private:
  friend void Write(LogType, std::string_view);
  std::function<void(LogType, std::string_view)> _receive;
};

}  // namespace Log

// Runs one handler, command or step so that its failure is logged and ends only that. False when it failed.
template <class Action>
bool Guard(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Log::Write(LogType::Exception, failure.what());
    return false;
  }
}

}  // namespace morvane
