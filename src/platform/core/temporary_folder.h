// A new, empty folder that is removed with everything in it when this ends.
#pragma once

#include <filesystem>

namespace morvane {

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace morvane
