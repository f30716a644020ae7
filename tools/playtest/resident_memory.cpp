/*
 * Multiplies the resident pages, the second number in statm, by the page size; an unreadable file
 * gives 0.
 */
#include "tools/playtest/resident_memory.h"

#include <unistd.h>

#include <fstream>

namespace playtest {

double ResidentMebibytes() {
  std::ifstream statm("/proc/self/statm");
  double total_pages = 0, resident_pages = 0;
  statm >> total_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace playtest
