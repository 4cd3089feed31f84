// The engine's log: entries go to the console and to whoever listens on the thread that wrote them.
// Control characters and broken UTF-8 in an entry are written as escapes, so that a name cannot forge a line or send
// the terminal commands; and a peer on whose behalf entries are written has a bounded share of the log.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace morvane {

enum class LogType { Error, Assert, Warning, Log, Exception };

namespace Log {

// `kind` tells entries apart for the bound on a peer's share; without it the message itself does.
void Write(LogType type, std::string_view message, std::string_view kind = {});

// The text as an entry shows it: line breaks, other control characters and broken UTF-8 as escapes.
std::string Escape(std::string_view text);

// Turns the console copy of every entry on or off for the whole process.
void UseConsole(bool on);
// Writes to the console alone, as the log's files say what became of them.
void WriteToConsole(LogType type, std::string_view message);

inline std::string_view KindOf(fmt::string_view format) { return {format.data(), format.size()}; }

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)), KindOf(format));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)), KindOf(format));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)), KindOf(format));
}

// What each peer of one server has had logged in its current minute.
class Shares {
 public:
  static constexpr int kMostOfAKind = 10, kMostKinds = 20;
  static constexpr double kMinute = 60;

 private:
  friend class Source;
  struct Share {
    double start = 0;
    std::string address;
    std::map<std::string, int, std::less<>> written, dropped;
  };

  bool Fits(uint64_t peer, const std::string& address, double now, std::string_view kind);
  // Writes the counts of the minutes that have ended and forgets those peers.
  void Summarize(double now);

  std::map<uint64_t, Share> _peers;
  double _nextSummary = 0;
};

// While it lives, what this thread logs is written on behalf of one peer: at most kMostOfAKind entries of each kind
// a minute, and kMostKinds kinds. What is left out is counted, and the count written once the minute is over.
class Source {
 public:
  // `shares` and `address` must outlive it; `now` is in seconds on the clock that every source of `shares` uses.
  Source(Shares& shares, uint64_t peer, const std::string& address, double now);
  Source(const Source&) = delete;
  ~Source();

  // False when the entry is to be left out.
  bool Fits(std::string_view kind) { return _shares.Fits(_peer, _address, _now, kind); }

 private:
  Shares& _shares;
  uint64_t _peer;
  const std::string& _address;
  double _now;
  Source* _outer;
};

// Receives its own thread's entries for as long as it lives.
class Listener {
 public:
  explicit Listener(std::function<void(LogType, std::string_view)> receive);
  Listener(const Listener&) = delete;
  ~Listener();

  void Receive(LogType type, std::string_view message) const { _receive(type, message); }

 private:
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
