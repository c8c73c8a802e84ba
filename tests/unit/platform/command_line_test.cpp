#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltoro {
namespace {

struct CommandCase {
  std::vector<const char*> arguments;
  CommandAction action;
  int scale;
  bool fullscreen;
  std::string error;  // the start of the expected error, when refused
  FullScreenFit fit = FullScreenFit::automatic;
};

TEST(CommandLine, EachArgumentListGivesItsActionAndWindow) {
  using enum CommandAction;
  const std::vector<CommandCase> cases = {
      {{}, play, 1, false, ""},
      {{"--scale", "2"}, play, 2, false, ""},
      {{"--scale", "1"}, play, 1, false, ""},
      {{"--scale=4"}, play, 4, false, ""},
      {{"--scale", "3", "--scale", "2"}, play, 2, false, ""},
      {{"--fullscreen"}, play, 1, true, ""},
      {{"--fullscreen", "--scale", "3"}, play, 3, true, ""},
      {{"--help"}, show_help, 1, false, ""},
      {{"-h"}, show_help, 1, false, ""},
      {{"--version"}, show_version, 1, false, ""},
      {{"--version", "--help"}, show_help, 1, false, ""},
      {{"--scale", "2", "--version"}, show_version, 2, false, ""},
      {{"--scale", "0"}, refuse, 0, false, "--scale needs a whole number from 1 to 4, not '0'"},
      {{"--scale", "5"}, refuse, 0, false, "--scale needs a whole number from 1 to 4, not '5'"},
      {{"--scale", "12"}, refuse, 0, false, "--scale needs a whole number from 1 to 4, not '12'"},
      {{"--scale", "-2"}, refuse, 0, false, "--scale needs a whole number from 1 to 4, not '-2'"},
      {{"--scale", ""}, refuse, 0, false, "--scale needs a whole number from 1 to 4, not ''"},
      {{"--scale=2x"}, refuse, 0, false, "--scale needs a whole number from 1 to 4, not '2x'"},
      {{"--scale"}, refuse, 0, false, "--scale needs a number from 1 to 4"},
      {{"--bogus"}, refuse, 0, false, "unknown option '--bogus'"},
      {{"-x"}, refuse, 0, false, "unknown option '-x'"},
      {{"--help", "--bogus"}, refuse, 0, false, "unknown option '--bogus'"},
      {{"--scalex", "2"}, refuse, 0, false, "unknown option '--scalex'"},
      {{"board.tab"}, refuse, 0, false, "unexpected argument 'board.tab'"},
      {{"--fullscreen=sharp"}, play, 1, true, "", FullScreenFit::sharp},
      {{"--fullscreen=fit", "--scale=2"}, play, 2, true, "", FullScreenFit::fit},
      {{"--fullscreen=fit", "--fullscreen"}, play, 1, true, "", FullScreenFit::automatic},
      {{"--fullscreen=wide"}, refuse, 0, false, "--fullscreen= needs sharp or fit, not 'wide'"},
      {{"--fullscreen="}, refuse, 0, false, "--fullscreen= needs sharp or fit, not ''"},
      // "--" ends the options: nothing after it is one, and the game takes no other arguments.
      {{"--"}, play, 1, false, ""},
      {{"--scale", "2", "--"}, play, 2, false, ""},
      {{"--", "--help"}, refuse, 0, false, "unexpected argument '--help'"},
      {{"--", "--"}, refuse, 0, false, "unexpected argument '--'"},
      {{"--scale", "--"}, refuse, 0, false, "--scale needs a whole number from 1 to 4, not '--'"},
  };
  for (const CommandCase& c : cases) {
    std::string what;
    for (const char* argument : c.arguments)
      what += std::string(" ") + argument;
    const CommandLine got = parse_command_line(c.arguments);
    EXPECT_EQ(got.action, c.action) << what;
    if (c.action == refuse) {
      EXPECT_EQ(got.error, c.error) << what;
      EXPECT_EQ(got.error.find('\n'), std::string::npos) << what << ": one line";
    } else {
      EXPECT_EQ(got.display.scale, c.scale) << what;
      // Only without --scale may the platform take the display's own.
      EXPECT_EQ(got.display.scale_by_dpi, what.find("--scale") == std::string::npos) << what;
      EXPECT_EQ(got.display.fullscreen, c.fullscreen) << what;
      EXPECT_EQ(got.display.fit, c.fit) << what;
      EXPECT_EQ(got.error, "") << what;
    }
  }
}

TEST(CommandLine, TheHelpStartsWithTheUsageAndNamesEveryOption) {
  const std::string usage = usage_text();
  const std::string help = help_text();
  EXPECT_EQ(usage.find('\n'), usage.size() - 1) << "the usage is one line";
  EXPECT_EQ(help.substr(0, usage.size()), usage);
  for (const char* option : {"--scale N", "--fullscreen", "--help", "--version", "--"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_NE(help.find(option, usage.size()), std::string::npos) << option;
  }
  for (const char* choice : {"--fullscreen=sharp", "--fullscreen=fit", "F11"})
    EXPECT_NE(help.find(choice, usage.size()), std::string::npos) << choice;
}

}  // namespace
}  // namespace veltoro
