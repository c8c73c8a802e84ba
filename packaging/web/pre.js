// Runs inside veltoro.js before the game starts: the game's current folder is /veltoro, kept in
// IndexedDB (IDBFS) and read in before main, so the table file is there at start-up. The game's
// save reads it in again and writes it back (folder_lock_web.cpp).
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  FS.mkdir('/veltoro');
  FS.mount(IDBFS, {}, '/veltoro');
  FS.chdir('/veltoro');
  Module.veltoroSharedFiles = true;
  addRunDependency('veltoro-files');
  FS.syncfs(true, function(error) {
    if (error)
      console.warn('veltoro: the saved files could not be read: ' + error);
    removeRunDependency('veltoro-files');
  });
});
