// One of our programs, run from the folder of this one, with all that it prints kept for reading.
#pragma once

#include <string>
#include <vector>

namespace morvane::load {

class ChildProcess {
 public:
  // The child inherits none of the MORVANE_ variables. Of `environment`, "NAME=value" sets one and "NAME" removes one.
  ChildProcess(const std::string& program, std::vector<std::string> arguments,
               const std::vector<std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  // Kills a child that is still running.
  ~ChildProcess();

  int Id() const { return _id; }
  void Signal(int signal) const;
  // The exit code, or minus the signal that ended it. Throws when it does not end in time.
  int Wait();

  // Standard output and standard error, as one text.
  std::string Output() const;
  // The rest of the first whole line that holds `text` from this offset on. Throws when none comes.
  std::string AwaitLine(const std::string& text, size_t from = 0);

 private:
  bool HasEnded();

  int _output;
  int _id = 0;
  int _result = 0;
  bool _ended = false;
};

}  // namespace morvane::load
