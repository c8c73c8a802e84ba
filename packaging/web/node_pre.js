// Runs inside a test program built for node on the machine's own files (NODERAWFS): the files
// opened there belong to no mounted file system, and emscripten's fsync asks the file's mount
// for its sync (IDBFS's in the page). Such a file gets an empty mount, with nothing to sync.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  const open = FS.open;
  FS.open = function() {
    const stream = open.apply(this, arguments);
    if (stream && stream.node && !stream.node.mount)
      stream.node.mount = {type: {}};
    return stream;
  };
});
