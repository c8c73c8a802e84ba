#pragma once

namespace veltoro {

// Renames from to to, both in the folder of the descriptor folder, only if to does not exist;
// 0, or -1 with errno (EEXIST when to exists; EINVAL or ENOSYS where the file system or the
// system cannot do it).
int rename_no_replace(int folder, const char* from, const char* to);

// Swaps the files at from and to, both in the folder of the descriptor folder, in one step; 0,
// or -1 with errno (EINVAL or ENOSYS where the file system or the system cannot do it).
int rename_exchange(int folder, const char* from, const char* to);

}  // namespace veltoro
