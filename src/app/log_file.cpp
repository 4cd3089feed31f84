#include "app/log_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/version.h"

namespace morvane {
namespace {

constexpr mode_t kOwnerAndGroup = 0640;
constexpr const char* kTypeNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};

// Three lines: the time and the type, the message, and the place of a stack trace, which these entries do not carry.
std::string Entry(LogType type, std::string_view stamp, std::string_view message) {
  return fmt::format("\n {} {} \n {}\n ", stamp, kTypeNames[static_cast<int>(type)], message);
}

int Open(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerAndGroup);
  if (descriptor < 0) {
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}", path.parent_path().string()));
  }
  // A file that an older program made for everyone to read is brought into line.
  fchmod(descriptor, kOwnerAndGroup);
  return descriptor;
}

}  // namespace

std::filesystem::path LogPath(const std::filesystem::path& folder, LogType type) {
  const std::string_view prefix = type == LogType::Error ? "error_log_" : type == LogType::Log ? "debug_log_" : "log_";
  return folder / fmt::format("{}{}.txt", prefix, ProgramVersion());
}

std::string LogStamp(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::ostringstream stamp;
  stamp << std::put_time(&local, "%x %X");
  return std::move(stamp).str();
}

LogFile::LogFile(const std::filesystem::path& path) : LogFile(Open(path), path.string()) {}

LogFile::LogFile(int descriptor, std::string name) : _descriptor(descriptor), _name(std::move(name)) {}

LogFile::~LogFile() { ::close(_descriptor); }

void LogFile::Write(LogType type, std::string_view stamp, std::string_view message) {
  std::string bytes;
  if (_left > 0) {
    bytes = Entry(LogType::Warning, stamp,
                  fmt::format("Left out {} entries from {} on, which could not be written here", _left, _leftSince));
  }
  bytes += Entry(type, stamp, message);
  const int failure = Append(bytes);
  if (failure == 0) {
    if (_left > 0) Log::WriteToConsole(LogType::Warning, fmt::format("Writing to {} again", _name));
    _left = 0;
    return;
  }
  if (_left++ == 0) {
    _leftSince = stamp;
    Log::WriteToConsole(LogType::Error, fmt::format("Cannot write to {}: {}. Its entries are on standard error alone "
                                                    "until it can be written again",
                                                    _name, std::strerror(failure)));
  }
}

// What a full disk cuts short is lost, but the next entry still begins on a line of its own.
int LogFile::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

}  // namespace morvane
