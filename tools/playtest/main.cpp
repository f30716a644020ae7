// Drives the real app with no display. docs/playtest.md tells how.

#include "tools/playtest/command.h"

int main(int argc, char** argv) {
  using namespace playtest;
  int status = EXIT_SUCCESS;
  try {
    Words arguments(std::vector<std::string>(argv + 1, argv + argc));
    NextRow<Command>(arguments, "a command")(arguments);
    arguments.RequireEnd();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    status = EXIT_FAILURE;
  }
  ResetAppWide();
  return status;
}
