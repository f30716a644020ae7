#include <fmt/format.h>

#include "tools/bake/cache.h"
#include "tools/bake/oven.h"

// The picture and font libraries keep their memory until the process ends, and looking for leaks would take
// longer than most runs do. The steps' own tests do look.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "Usage: bake PROJECT CONTENT OUTPUT\n");
    return 2;
  }
  try {
    const bake::Report report =
        bake::Bake({argv[1], argv[2], argv[3], bake::Cache::DefaultFolder()}, bake::AllSteps(argv[2]));
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (report.written > 0) fmt::print("Baked {} sources and wrote {} files\n", report.baked, report.written);
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
