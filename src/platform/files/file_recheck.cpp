// The check just before a rename, the same on every platform: is the file at the name still the
// one that was read?
#include <algorithm>
#include <array>

#include "platform/files/file_ops.h"

namespace veltoro {

bool still_the_same(const file_place& place, const file_identity& seen,
                    std::span<const uint8_t> bytes) {
  std::array<uint8_t, 65536> now{};
  if (bytes.size() > now.size())
    return false;
  const std::span<uint8_t> into(now.data(), bytes.size());
  const read_result again = read_exact_file(place, into);
  if (!seen.exists)
    return again.outcome == read_outcome::missing;
  const file_identity& found = again.identity;
  if (!found.exists || found.device != seen.device || found.file_number != seen.file_number ||
      found.size != seen.size || found.changed_ns != seen.changed_ns)
    return false;
  if (again.outcome == read_outcome::done)
    return std::equal(bytes.begin(), bytes.end(), into.begin());
  // A file of another size than the bytes was not read then and is not now: the marks above
  // tell it apart.
  return again.outcome == read_outcome::wrong_size;
}

}  // namespace veltoro
