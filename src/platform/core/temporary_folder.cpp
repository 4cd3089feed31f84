/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with its contents
 * on destruction.
 */
#include "platform/core/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace morvane {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp overwrites the six X's in place, so afterwards this string holds the real path.
  std::string pattern = std::filesystem::temp_directory_path() / "morvane-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("A temporary folder cannot be made");
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace morvane
