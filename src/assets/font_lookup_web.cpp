// The browser: the Liberation faces the page carries in its files (/fonts, cut down to the
// Windows-1250 characters the game can show), which stand in for Arial as fontconfig's aliases
// choose them on Linux; any other family gets them too. Tests run by node on the machine's own
// files find the same faces in the folder VELTORO_FONT_DIR names.
#include <emscripten.h>

#include <string>

#include "assets/font_lookup.h"

namespace veltoro {

std::optional<FontFace> match_font(const char*, bool bold) {
  const std::string folder = emscripten_run_script_string(
      "(typeof process !== 'undefined' && process.env.VELTORO_FONT_DIR) || '/fonts'");
  return FontFace{folder + (bold ? "/LiberationSans-Bold.ttf" : "/LiberationSans-Regular.ttf"), 0,
                  bold};
}

}  // namespace veltoro
