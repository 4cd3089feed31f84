// One of the log's files: written an entry at a time, readable by its owner and group only. A full disk keeps entries
// out; the file counts them and says so in the first entry that it takes again.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace morvane {

// The file of the data folder that holds entries of this type, for this version of the program: errors, the
// ordinary entries, or warnings and the rest.
std::filesystem::path LogPath(const std::filesystem::path& folder, LogType type);

// A time as the entries show it, in the machine's own time zone and format.
std::string LogStamp(std::chrono::system_clock::time_point time);

class LogFile {
 public:
  // Appends to the file, making it if need be. Throws when it cannot be opened.
  explicit LogFile(const std::filesystem::path& path);
  // Takes over an open descriptor, which `name` stands for in what is said about it.
  LogFile(int descriptor, std::string name);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

  // `stamp` is the entry's time as the file shows it.
  void Write(LogType type, std::string_view stamp, std::string_view message);

 private:
  // The error that kept the bytes out, or 0.
  int Append(std::string_view bytes);

  int _descriptor;
  std::string _name;
  int _left = 0;
  std::string _leftSince;
};

}  // namespace morvane
