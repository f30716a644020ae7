/*
 * Turns the program's arguments into a Device, or into an exit status when there is nothing to
 * run. Each option writes straight into the Device while CLI11 parses, and Into adapts the app's
 * own parsers, which return an empty optional on bad text, to that scheme.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/platform/product.h"

namespace app {
namespace {

/// An option's callback that stores what `parse` makes of the text.
template <class Target, class Parser>
std::function<void(const std::string&)> Into(Target& target, Parser parse, const char* expected) {
  // Holds `target` by reference, so the target must outlive the parse.
  return [&target, parse, expected](const std::string& text) {
    const auto value = parse(text);
    // ValidationError is a ParseError, so a bad value ends in the same catch as an unknown option.
    if (!value) throw CLI::ValidationError("\"" + text + "\" is not " + expected);
    target = *value;
  };
}

}  // namespace

std::variant<Device, int> ParseCommandLine(int argc, const char* const* argv) {
  using namespace engine;
  Device device;
  CLI::App line(
      "A hospital to play in. Drag people and things about. Escape shuts an open dialog or asks before "
      "quitting; F11 fills the screen.");
  line.add_option_function("--size", Into(device.size, ParseScreenSize, "a size such as 1280x720"),
                           "The window's size in pixels")
      ->option_text("WxH");
  line.add_flag("--fullscreen", device.fullscreen, "Fill the screen");
  line.add_option_function("--language",
                           Into(device.language, Locale::ParseLanguage, "a language of the app"),
                           "In place of the desktop's: French, or fr")
      ->option_text("NAME");
  line.add_option("--data-dir", device.data_folder, "Where preferences and downloads are kept")
      ->option_text("DIR");
  // The file's existence is checked during the parse, before anything of the app has started.
  line.add_option("--settings", device.settings_file, "Settings to lay over the shipped ones")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  line.set_version_flag("--version", Product::Name() + " " + Product::Version(),
                        "Print the version and exit");
  try {
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Prints the help, version or complaint; the status is zero for the first two.
    return line.exit(error);
  }
  return device;
}

}  // namespace app
