/*
 * Reports the version and commit fixed at build time, and finds the program's folder and its
 * content through Linux's /proc link to the running executable.
 */
#include "platform/core/version.h"

#include "commit.h"
#include "platform/core/properties.h"

namespace morvane {

std::string_view ProgramVersion() { return MORVANE_VERSION; }

std::string_view ProgramCommit() { return MORVANE_COMMIT; }

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path FindContentFolder() {
  // The root has no relative path, so the climb ends there without searching the root itself.
  for (auto folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (std::filesystem::is_directory(folder / "content")) return folder / "content";
  }
  throw ContentError("There is no content folder beside or above the program");
}

}  // namespace morvane
