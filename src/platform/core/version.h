// What the running program knows of itself.
#pragma once

#include <filesystem>
#include <string_view>

namespace morvane {

std::string_view ProgramVersion();
// The commit that the program was built from, or "unknown" outside a git checkout.
std::string_view ProgramCommit();

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// The nearest folder named "content" beside or above the program. Throws when there is none.
std::filesystem::path FindContentFolder();

}  // namespace morvane
