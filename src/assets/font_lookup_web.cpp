// The browser: the Liberation faces the page carries in its files (/fonts, cut down to the
// Windows-1250 characters the game can show), which stand in for Arial as fontconfig's aliases
// choose them on Linux; any other family gets them too.
#include "assets/font_lookup.h"

namespace veltoro {

std::optional<FontFace> match_font(const char*, bool bold) {
  return FontFace{bold ? "/fonts/LiberationSans-Bold.ttf" : "/fonts/LiberationSans-Regular.ttf", 0,
                  bold};
}

}  // namespace veltoro
