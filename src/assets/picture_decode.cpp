// PNG decoding with libpng alone, so the game loads no image library for formats it never reads.
#include "assets/picture_decode.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace veltoro {
namespace {

// The file bytes libpng reads from, and how far it has read.
struct MemoryReader {
  std::span<const uint8_t> bytes;
  std::size_t offset = 0;
};

void read_from_memory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (count > reader->bytes.size() - reader->offset)
    png_error(png, "the file ends early");
  std::memcpy(out, reader->bytes.data() + reader->offset, count);
  reader->offset += count;
}

// Warnings (an unknown chunk, say) change nothing in the picture.
void ignore_warning(png_structp, png_const_charp) {}

// Reads the whole picture as 0xAARRGGBB words into picture (sized to fit), with rows for the row
// addresses. False when libpng reports an error. Its errors return by longjmp, so everything
// that lives on beyond it belongs to the caller.
bool read_png(MemoryReader& reader, Bitmap32& picture, std::vector<png_bytep>& rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignore_warning);
  if (png == nullptr)
    return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &reader, read_from_memory);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  if (w == 0 || h == 0 || w > 16384 || h > 16384)
    png_error(png, "unusable size");
  // Every colour type and depth to 8-bit B, G, R, A bytes: one little-endian 0xAARRGGBB word.
  png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != w * 4)
    png_error(png, "unexpected row size");
  picture.width = static_cast<int>(w);
  picture.height = static_cast<int>(h);
  picture.pixels.resize(static_cast<std::size_t>(w) * h);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y)
    rows[y] = reinterpret_cast<png_bytep>(picture.row(static_cast<int>(y)));
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

static_assert(std::endian::native == std::endian::little, "B, G, R, A bytes read as 0xAARRGGBB");

std::optional<Bitmap32> decode(std::span<const uint8_t> file_bytes, bool keep_alpha) {
  if (file_bytes.size() < 8 || png_sig_cmp(file_bytes.data(), 0, 8) != 0)
    return std::nullopt;
  MemoryReader reader{file_bytes};
  Bitmap32 picture;
  std::vector<png_bytep> rows;
  if (!read_png(reader, picture, rows))
    return std::nullopt;
  if (!keep_alpha) {
    for (uint32_t& pixel : picture.pixels)
      pixel &= 0x00FFFFFFu;
  }
  return picture;
}

}  // namespace

std::optional<Bitmap32> decode_picture(std::span<const uint8_t> file_bytes) {
  return decode(file_bytes, false);
}

std::optional<Bitmap32> decode_picture_with_alpha(std::span<const uint8_t> file_bytes) {
  return decode(file_bytes, true);
}

}  // namespace veltoro
