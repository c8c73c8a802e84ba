// The browser: the page's files live in memory and are kept in IndexedDB (IDBFS), which every
// tab of the game's page shares. The lock is the browser's Web Lock of that name, so two tabs
// save one after the other; taking it first reads what another tab saved meanwhile (the save
// then merges with it, as two copies of the game on one desktop do), letting it go writes the
// files back to IndexedDB, so a save is kept when it returns. Without the page's shared files
// (the tests under node) the lock is simply held.
#include <emscripten.h>

#include "platform/files/folder_lock.h"

namespace veltoro {

namespace {

// 1 when the lock was had within patience_ms (or there is nothing to share), else 0; then the
// shared files are read in, whatever the answer.
EM_ASYNC_JS(int, take_shared_files, (int patience_ms), {
  if (!Module.veltoroSharedFiles)
    return 1;
  let held = 1;
  if (navigator.locks) {
    held = await new Promise(function(resolve) {
      const abort = new AbortController();
      const timer = setTimeout(
          function() { abort.abort(); }, patience_ms);
      navigator.locks
          .request(
              "veltoro.tab", {signal : abort.signal},
              function() {
                clearTimeout(timer);
                resolve(1);
                return new Promise(function(release) { Module.veltoroReleaseLock = release; });
              })
          .catch(function() { resolve(0); });
    });
  }
  await new Promise(function(done) { FS.syncfs(true, done); });
  return held;
});

// Writes the files back to IndexedDB, then lets the lock go.
EM_ASYNC_JS(void, give_back_shared_files, (), {
  if (!Module.veltoroSharedFiles)
    return;
  await new Promise(function(done) { FS.syncfs(false, done); });
  if (Module.veltoroReleaseLock) {
    const release = Module.veltoroReleaseLock;
    Module.veltoroReleaseLock = null;
    release();
  }
});

}  // namespace

folder_lock::folder_lock(const file_place&, std::chrono::milliseconds patience) {
  held_ = take_shared_files(static_cast<int>(patience.count())) != 0;
}

folder_lock::~folder_lock() {
  give_back_shared_files();
}

}  // namespace veltoro
