/*
 * Starts the server, prints the setting that points the app to it, and sleeps until a signal
 * arrives. If the server cannot start, the reason is printed and the exit code is 1.
 */
#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include "tools/promo_server/promo_server.h"

int main(int argc, char** argv) {
  CLI::App command_line(
      "Plays the studio's more-apps server on this machine, from the shipped sample files.");
  int port = 8080;
  command_line.add_option("--port", port, "0 takes any that is free")->capture_default_str();
  CLI11_PARSE(command_line, argc, argv);

  try {
    const promo_server::PromoServer server(port);
    fmt::print(stderr,
               "Serving until interrupted. Give the app the setting\n  more_apps: {{server: \"{}\"}}\n",
               server.Address());
    // The server answers on threads of its own; this one just has to keep `server` alive.
    pause();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
