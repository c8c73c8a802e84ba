#pragma once
// The one step the game asks of the files layer at the close: save these bytes, merging them
// with what is there now by this merge function, so that no other copy's save is lost.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/files/file_place.h"

namespace veltoro {

// A file found at the name during a save, as the merge sees it.
struct found_file {
  bool exists = false;             // a regular file was there
  std::span<const uint8_t> bytes;  // all of it when it had the size asked for, else empty
};

// What the merge makes of a file found at the name.
struct merge_answer {
  bool rejected = false;       // not a file the merge can use: its bytes are kept beside it first
  bool adds_nothing = false;   // all it holds is in the bytes of the last answer already
  std::vector<uint8_t> bytes;  // else the bytes to put at the name now, holding it too
};

// Asked first with the file at the name when the save begins, then with every other file that
// the save finds there or takes from there; each answer holds every file it was shown.
using merge_function = std::function<merge_answer(const found_file& there)>;

// What stands at the name after a failed save.
enum class left_on_disk : uint8_t {
  nothing,     // no file was there, and none is now
  old_file,    // the file that was there is left as it was
  unreadable,  // a file is there that could not be read; it is left as it was
  moved,       // the rejected file there was moved to its keepsake: nothing is at the name
};

// How a save went.
struct merged_save_result {
  int error = 0;                              // nonzero: the save failed at step
  const char* step = "";                      // what failed, a short phrase for a message
  left_on_disk left = left_on_disk::nothing;  // on a failure: what is at the name now
  bool rejected = false;                      // a file the merge rejected was found there
  std::string keepsake;                       // where that file's bytes are kept (beside it)
  bool keepsake_partial = false;              // only its first bytes are kept there
  std::vector<uint8_t> bytes;                 // on success: the bytes put in place
  explicit operator bool() const { return error == 0; }
};

// Puts merged bytes at place's name, file_size bytes long, losing nothing another copy put there
// meanwhile, with or without the folder's lock: every file the save replaces is kept under a
// temporary name until the merge says the bytes now in place hold it, else merged in and put in
// place again. The bytes of a rejected file are kept beside it before anything replaces it.
merged_save_result save_merging(const file_place& place, std::size_t file_size,
                                const merge_function& merge);

}  // namespace veltoro
