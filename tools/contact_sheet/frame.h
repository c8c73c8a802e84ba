#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace contact_sheet {

// A picture of 0x00RRGGBB pixels as the game keeps them.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Writes a picture as an RGB PNG; false on failure.
bool save_picture(const Picture& picture, const std::string& path);

// A picture of the given size filled with one colour.
Picture filled(int width, int height, uint32_t colour);

// Copies sprite into frame at (x, y), clipped, leaving out exactly white pixels, as the game does.
void draw_sprite(Picture& frame, const Picture& sprite, int x, int y);

// Copies sprite into frame at (x, y), clipped, every pixel (white included).
void draw_opaque(Picture& frame, const Picture& sprite, int x, int y);

// Blends text (UTF-8) in colour 0x00RRGGBB into frame with the top-left of its cell at (x, y);
// false if the font cannot be opened.
bool draw_text(Picture& frame, const std::string& font_file, int point_size, uint32_t colour,
               const std::string& text, int x, int y);

}  // namespace contact_sheet
