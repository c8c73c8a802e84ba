#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace veltoro {

// The interleaved samples of a WAVE file holding uncompressed 16-bit stereo PCM at 44 100 Hz
// (the one format the audio device plays); empty for any other format or a damaged file. A data
// chunk cut short by the end of the file gives the whole frames that are there.
std::vector<int16_t> decode_wave(std::span<const uint8_t> bytes);

}  // namespace veltoro
