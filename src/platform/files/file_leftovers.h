#pragma once
#include <ctime>

#include "platform/files/file_place.h"

namespace veltoro {

// How old a leftover temporary file must be before it is cleared: far longer than any save
// takes, so a save in progress elsewhere (another machine sharing the folder, another process
// namespace) is never disturbed.
inline constexpr std::time_t leftover_age_s = 60;

// Removes the temporary files that saves of place's file left behind when their process died
// (".<name>.<pid>-<n>.tmp" beside it): regular files of this user whose process no longer runs
// and that were last changed at least leftover_age_s before now. Returns how many.
int remove_leftover_temporaries(const file_place& place, std::time_t now);

}  // namespace veltoro
