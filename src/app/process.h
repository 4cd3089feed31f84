// What ties a world to the real process: the wall clock, the log files, the signals and the headless main loop.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/core/world.h"

namespace morvane {

// A world on the shipped content, with real chance and real time, that logs to the data folder.
std::unique_ptr<World> MakeLiveWorld(Role role, const std::filesystem::path& dataFolder);

// From now on SIGINT and SIGTERM ask for a clean quit.
void CatchQuitSignals();
bool WasQuitSignalled();
// The name of the signal that asked for the quit, such as "SIGTERM", or empty.
std::string_view QuitSignal();

// Raises the soft limit of open files to the hard one: each player holds a socket, and a user's usual soft limit
// is 1,024 files.
void AllowManySockets();

// Asks the system to back the heap with huge pages. A busy step touches a little of every player and monster, and
// with small pages it spends much of its time looking their addresses up.
void UseHugePages();

// Steps the world fifty times a second, sleeping in between, until it quits or a signal asks it to.
// SIGUSR1 has it log how long the steps took since the last such signal.
void RunHeadless(World& world);

}  // namespace morvane
