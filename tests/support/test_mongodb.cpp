/*
 * Gives tests a MongoDB server, either the one named in the environment or a Python child process.
 * The child reports its address over a socket pair, and the end kept here holds it alive until the
 * destructor closes it and reaps the process.
 */
#include "support/test_mongodb.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/version.h"
#include "platform/store/mongo_store.h"

namespace morvane {

TestMongoDb::TestMongoDb() {
  if (const char* named = std::getenv("MORVANE_TEST_MONGODB_URI"); named && *named) {
    _connectionString = named;
  } else {
    StartStandIn();
  }
}

TestMongoDb::~TestMongoDb() {
  if (_process == 0) return;
  // A stopped process could not react to the closed socket, and waitpid would then block for ever.
  SetFrozen(false);
  close(_socket);
  waitpid(_process, nullptr, 0);
}

void TestMongoDb::SetFrozen(bool frozen) const {
  // Without a child the id is 0, and kill would signal the test's whole process group.
  if (_process == 0) throw std::logic_error("Only the stand-in can be frozen.");
  kill(_process, frozen ? SIGSTOP : SIGCONT);
  // WUNTRACED makes this return once the child has really stopped.
  if (frozen) waitpid(_process, nullptr, WUNTRACED);
}

std::shared_ptr<DocumentStore> TestMongoDb::OpenNewDatabase() const {
  return OpenMongoStore(_connectionString, "MorvaneTest" + ObjectId::Generate().ToString());
}

// The stand-in's input and output are one socket: it says its address there, and ends when our end closes.
void TestMongoDb::StartStandIn() {
  int ends[2];
  // CLOEXEC keeps our end out of the child; the copies made by adddup2 stay open there.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair.");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::string python = "/usr/bin/python3";
  std::string script = FindContentFolder().parent_path() / "tests/support/mongodb_stand_in.py";
  char* const arguments[] = {python.data(), script.data(), nullptr};
  posix_spawn(&_process, python.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this copy stayed open, the read below would never see the end of a child that died
  // early.
  close(ends[1]);
  _socket = ends[0];

  for (char letter = 0; read(_socket, &letter, 1) == 1 && letter != '\n';) _connectionString += letter;
  if (_connectionString.empty()) {
    throw std::runtime_error("The MongoDB stand-in did not start; it needs python3-mockupdb and python3-mongomock.");
  }
}

}  // namespace morvane
