#include "assets/tbmp.h"

#include <cassert>
#include <utility>

#include "assets/sprite_load.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace veltoro {
namespace {

// Copies count pixels from source to frame, leaving the frame pixel wherever the source pixel is
// exactly the transparent white.
void copy_keyed_row(const uint32_t* source, uint32_t* frame, int count) {
  int c = 0;
#if defined(__SSE2__)
  // Four pixels per step: one comparison picks, for each, the frame's or the sprite's word.
  const __m128i white = _mm_set1_epi32(static_cast<int>(transparent_white));
  for (; c + 4 <= count; c += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + c));
    const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(frame + c));
    const __m128i keep = _mm_cmpeq_epi32(p, white);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(frame + c),
                     _mm_or_si128(_mm_and_si128(keep, f), _mm_andnot_si128(keep, p)));
  }
#endif
  for (; c < count; ++c) {
    if (source[c] != transparent_white)
      frame[c] = source[c];
  }
}

}  // namespace

tbmp::tbmp(Bitmap32& target) : target_(target), bitmaps_(load_sprite_pictures()) {}

tbmp::tbmp(Bitmap32& target, std::array<Bitmap32, spr::count> pictures)
    : target_(target), bitmaps_(std::move(pictures)) {}

tbmp::tbmp(Bitmap32& target, PendingPictures pending)
    : target_(target), pending_(std::move(pending)) {}

void tbmp::take_pending() const {
  bitmaps_ = pending_();
  pending_ = nullptr;
}

void tbmp::draw_sprite(uint8_t index, int32_t x, int32_t y) {
  assert(index < spr::count);
  const Bitmap32& sprite = pictures()[index];
  // 64-bit edges: a sprite far off screen cannot overflow x + w.
  const int64_t w = sprite.width;
  const int64_t h = sprite.height;
  const int64_t frame_w = target_.width;
  const int64_t frame_h = target_.height;
  if (y + h <= 0 || y >= frame_h || x + w <= 0 || x >= frame_w)
    return;
  const int top = static_cast<int>(y >= 0 ? y : 0);
  const int bottom = static_cast<int>(y + h > frame_h ? frame_h - 1 : y + h - 1);
  const int left = static_cast<int>(x >= 0 ? x : 0);
  const int skip = static_cast<int>(x < 0 ? -static_cast<int64_t>(x) : 0);
  const int right = static_cast<int>(x + w > frame_w ? frame_w - 1 : x + w - 1);
  const int columns = right - left + 1;
  for (int r = top; r <= bottom; ++r)
    copy_keyed_row(sprite.row(static_cast<int>(r - y)) + skip, target_.row(r) + left, columns);
}

}  // namespace veltoro
