#pragma once
#include <optional>
#include <string>

namespace veltoro {

// The family the game draws its text in.
inline constexpr const char* text_family = "Arial";

// A font file and the face within it, as fontconfig names them.
struct FontFace {
  std::string file;
  int index = 0;
  bool bold = false;  // the face itself is bold (not to be emboldened by the renderer)
};

// The face fontconfig matches for family, regular or bold, the way desktop programs find their
// fonts; empty when fontconfig finds no font file at all.
std::optional<FontFace> match_font(const char* family, bool bold);

}  // namespace veltoro
