#include "platform/command_line.h"

#include <optional>
#include <string_view>

namespace veltoro {

namespace {

// The scale in text, or 0 when it is not a whole number from smallest_scale to largest_scale.
int parse_scale(std::string_view text) {
  if (text.size() != 1 || text[0] < '0' + smallest_scale || text[0] > '0' + largest_scale)
    return 0;
  return text[0] - '0';
}

// The full-screen choice named in text.
std::optional<FullScreenFit> parse_fit(std::string_view text) {
  if (text == "sharp")
    return FullScreenFit::sharp;
  if (text == "fit")
    return FullScreenFit::fit;
  return std::nullopt;
}

CommandLine refused(std::string error) {
  CommandLine result;
  result.action = CommandAction::refuse;
  result.error = std::move(error);
  return result;
}

std::string bad_scale(std::string_view value) {
  return "--scale needs a whole number from 1 to 4, not '" + std::string(value) + "'";
}

}  // namespace

CommandLine parse_command_line(std::span<const char* const> arguments) {
  CommandLine result;
  result.display.scale_by_dpi = true;
  bool help = false;
  bool version = false;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (options_ended) {
      return refused("unexpected argument '" + std::string(argument) + "'");
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--help" || argument == "-h") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--fullscreen") {
      result.display.fullscreen = true;
      result.display.fit = FullScreenFit::automatic;
    } else if (argument.starts_with("--fullscreen=")) {
      const std::optional<FullScreenFit> fit = parse_fit(argument.substr(13));
      if (!fit)
        return refused("--fullscreen= needs sharp or fit, not '" +
                       std::string(argument.substr(13)) + "'");
      result.display.fullscreen = true;
      result.display.fit = *fit;
    } else if (argument == "--scale") {
      if (i + 1 == arguments.size())
        return refused("--scale needs a number from 1 to 4");
      const std::string_view value = arguments[++i];
      result.display.scale = parse_scale(value);
      result.display.scale_by_dpi = false;
      if (result.display.scale == 0)
        return refused(bad_scale(value));
    } else if (argument.starts_with("--scale=")) {
      const std::string_view value = argument.substr(8);
      result.display.scale = parse_scale(value);
      result.display.scale_by_dpi = false;
      if (result.display.scale == 0)
        return refused(bad_scale(value));
    } else if (argument.starts_with("-")) {
      return refused("unknown option '" + std::string(argument) + "'");
    } else {
      return refused("unexpected argument '" + std::string(argument) + "'");
    }
  }
  if (help)
    result.action = CommandAction::show_help;
  else if (version)
    result.action = CommandAction::show_version;
  return result;
}

std::string usage_text() {
  return "Usage: veltoro [--scale N] [--fullscreen[=sharp|fit]] [--help] [--version] [--]\n";
}

std::string help_text() {
  return usage_text() +
         "The board game Veltoro in one 640x480 window. High scores, settings and the window\n"
         "position are kept in veltoro.tab in the current directory.\n"
         "\n" +
         scale_help_lines() +
         "  --fullscreen        fill the screen: the largest whole scale, or the largest\n"
         "                      size when that leaves over a quarter of the screen unused\n"
         "  --fullscreen=sharp  fill it at the largest whole scale, every pixel sharp\n"
         "  --fullscreen=fit    fill it at the largest size, smoothed\n"
         "  -h, --help          print this help and exit\n"
         "  --version           print the version and exit\n"
         "  --                  end of the options\n"
         "F11 switches between the window and full screen.\n";
}

}  // namespace veltoro
