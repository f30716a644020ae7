#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace tests {

/// Whether this process maps a file whose path holds `name`, such as a shared library.
inline bool IsMapped(std::string_view name) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace tests
