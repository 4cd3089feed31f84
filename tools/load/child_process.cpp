/*
 * Starts a program with its output going to a file in memory, and waits for it by polling. Unlike
 * a pipe, the file never fills up and blocks the child while nobody reads, and its text can be
 * read again from any offset, also after the child has ended. HasEnded reaps the child and records
 * its result; after that no signal is sent, since the system may give the id to another process.
 */
#include "load/child_process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/version.h"

namespace morvane::load {
namespace {

using namespace std::chrono_literals;

// Only there so that nothing hangs for ever; a busy machine must not reach it.
constexpr auto kLongestWait = 120s;
constexpr int kCannotRun = 127;

template <class Condition>
bool PollUntil(Condition condition) {
  for (const auto end = std::chrono::steady_clock::now() + kLongestWait; !condition();) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("MORVANE_")) variables.emplace_back(*variable);
  }
  for (const std::string& change : changes) {
    // "A=1" gives the name A. "A" has no '=', so the name equals the whole change, and the
    // variable is removed without a new one being added.
    const std::string name = change.substr(0, change.find('='));
    std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(name + '='); });
    if (name != change) variables.push_back(change);
  }
  return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // These point into the strings themselves, which must stay alive and unchanged until execve has
  // used them.
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           const std::vector<std::string>& environment)
    : _output(memfd_create("output", MFD_CLOEXEC)) {
  arguments.insert(arguments.begin(), ProgramFolder() / program);
  std::vector<std::string> variables = ChangedEnvironment(environment);
  // Prepared before the fork, because the child of a program with several threads may not safely
  // allocate memory before execve.
  const std::vector<char*> argv = Pointers(arguments), envp = Pointers(variables);

  // The fork comes last, so a failure before it leaves no child to clean up.
  if (_output < 0 || fcntl(_output, F_SETFL, O_APPEND) != 0 || (_id = fork()) < 0) {
    close(_output);
    throw std::runtime_error("Cannot start " + program);
  }
  if (_id > 0) return;
  // However this program ends, it leaves no child behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Linux shares the processor among process sessions first, and a server should not split its part with the bots.
  setsid();
  // The copies lose the close-on-exec flag, so they stay open in the new program while the
  // original is closed.
  dup2(_output, STDOUT_FILENO);
  dup2(_output, STDERR_FILENO);
  close_range(STDERR_FILENO + 1, ~0U, 0);
  execve(argv[0], argv.data(), envp.data());
  // Reached only when execve fails. Unlike exit, this runs none of the exit handlers and flushes
  // none of the buffers copied from the parent.
  _exit(kCannotRun);
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  if (!_ended) waitpid(_id, nullptr, 0);
  close(_output);
}

void ChildProcess::Signal(int signal) const {
  if (!_ended) kill(_id, signal);
}

bool ChildProcess::HasEnded() {
  if (int status = 0; !_ended && waitpid(_id, &status, WNOHANG) == _id) {
    _ended = true;
    // An exit with code 3 gives 3, and an end by SIGKILL gives -9.
    _result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return _ended;
}

int ChildProcess::Wait() {
  if (!PollUntil([this] { return HasEnded(); })) throw std::runtime_error("The program does not end:\n" + Output());
  return _result;
}

std::string ChildProcess::Output() const {
  std::string output;
  char chunk[16384];
  // Reading at an explicit offset leaves alone the file offset that the child shares.
  for (ssize_t size; (size = pread(_output, chunk, sizeof chunk, std::ssize(output))) > 0;) {
    output.append(chunk, static_cast<size_t>(size));
  }
  return output;
}

std::string ChildProcess::AwaitLine(const std::string& text, size_t from) {
  std::string output;
  size_t start = 0, end = 0;
  PollUntil([&] {
    // Asked before the output is read: the other way round, a line printed between the two by a
    // child that then ends would be missed.
    const bool ended = HasEnded();
    output = Output();
    start = output.find(text, from);
    // When the text is not found, start is npos and this search fails too. A line counts only once
    // its newline has come.
    end = output.find('\n', start);
    return ended || end != std::string::npos;
  });
  if (end == std::string::npos) throw std::runtime_error(fmt::format("\"{}\" was not printed:\n{}", text, output));
  start += text.size();
  return output.substr(start, end - start);
}

}  // namespace morvane::load
