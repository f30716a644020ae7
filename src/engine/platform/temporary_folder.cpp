/*
 * Makes a uniquely named folder under the system's temporary path and removes it on destruction.
 */
#include "engine/platform/temporary_folder.h"

#include <cstdlib>

namespace engine {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "hospital-XXXXXX";
  // mkdtemp writes the chosen name over the six X's in place.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps remove_all from throwing filesystem errors out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
