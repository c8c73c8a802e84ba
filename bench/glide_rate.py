#!/usr/bin/env python3
"""Frames per second of the glide loop on the real window under Xvfb: how many frames the game
presents during a 2000 ms transition, and over how long.

The game is run with a small preloaded library that notes the time of every window update
(SDL_UpdateWindowSurface or SDL_UpdateWindowSurfaceRects, which each presented frame that
changes something ends with); a glide is a run of updates with no pause longer than 50 ms
between them (outside a glide the game updates the window at
most once per 100 ms timer tick). Measured: the first glide (the main menu comes in), a match
start (Enter) and the way back (Escape), each several times.

With --scales 1 2 the games run with --scale 1, then --scale 2 (and so on), in one X server,
so the rates at each window size are measured in the same run.

Run by hand after a build (needs a C compiler for the preloaded library):
    VELTORO_BIN=build/src/veltoro VELTORO_X11_HELPER=build/tests/e2e/veltoro_x11_helper \\
      python3 bench/glide_rate.py [--runs N] [--scales 1 2]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                "tests", "e2e"))
import harness  # noqa: E402

FRAME_NOTE_SOURCE = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Notes the monotonic time in microseconds of every window update, one line each, written at
   once: the game ends its process without flushing anything. */
static void note(void) {
  static int out = -1;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (out < 0)
    out = open(getenv("VELTORO_FRAME_NOTES"), O_WRONLY | O_CREAT | O_APPEND, 0644);
  char line[32];
  int n = snprintf(line, sizeof line, "%lld\n",
                   (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000);
  if (out >= 0 && write(out, line, (size_t)n) != n)
    abort();
}

int SDL_UpdateWindowSurface(void* window) {
  static int (*real)(void*);
  if (real == NULL)
    real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  int result = real(window);
  note();
  return result;
}

/* The game's upload of the changed parts of a frame. */
int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  static int (*real)(void*, const void*, int);
  if (real == NULL)
    real = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  int result = real(window, rects, count);
  note();
  return result;
}
"""

GAP_US = 50_000


def build_frame_note(folder):
    source = os.path.join(folder, "frame_note.c")
    library = os.path.join(folder, "frame_note.so")
    with open(source, "w") as f:
        f.write(FRAME_NOTE_SOURCE)
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", library, source, "-ldl"], check=True)
    return library


def glides(times):
    """The runs of updates closer together than GAP_US, as lists of times."""
    runs, current = [], []
    for t in times:
        if current and t - current[-1] > GAP_US:
            runs.append(current)
            current = []
        current.append(t)
    if current:
        runs.append(current)
    return [run for run in runs if len(run) > 10]


def read_times(path):
    with open(path) as f:
        return [int(line) for line in f if line.strip()]


class Session(harness.GameTest):
    """Not a test: drives one game through three transitions for main() below."""

    library = None
    results = []
    scale = 1

    def runTest(self):
        notes = os.path.join(self.work_dir, "frames.txt")
        game = self.start_game(env={"LD_PRELOAD": self.library, "VELTORO_FRAME_NOTES": notes},
                               args=("--scale", str(self.scale)))
        game.server.run("xdotool", "mousemove", "--window", str(game.window), "5", "5")
        time.sleep(3.0)  # the first glide and a pause
        game.focus()
        game.key("Return")  # into a match: the computer does not move first, so all stays still
        time.sleep(3.0)
        game.key("Escape")  # back to the main menu
        time.sleep(3.0)
        game.close()
        game.wait_exit()
        found = glides(read_times(notes))
        names = ["first glide", "match start", "back to the menu"]
        if len(found) < len(names):
            raise AssertionError(f"found {len(found)} glides, expected {len(names)}")
        for name, run in zip(names, found):
            span_ms = (run[-1] - run[0]) / 1000
            Session.results.append((self.scale, name, len(run), span_ms,
                                    (len(run) - 1) / span_ms * 1000))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5, help="games to run (default 5)")
    parser.add_argument("--scales", type=int, nargs="+", default=[1],
                        help="window scales to measure, each in its own games (default 1)")
    args = parser.parse_args()
    largest = max(args.scales)
    Session.screen_size = (max(harness.SCREEN_WIDTH, harness.WIDTH * largest + 64),
                           max(harness.SCREEN_HEIGHT, harness.HEIGHT * largest + 64))
    with tempfile.TemporaryDirectory() as folder:
        Session.library = build_frame_note(folder)
        Session.setUpClass()
        try:
            for _ in range(args.runs):
                for scale in args.scales:
                    Session.scale = scale
                    session = Session()
                    session.setUp()
                    try:
                        session.runTest()
                    finally:
                        session.tearDown()
        finally:
            Session.tearDownClass()
    for scale in args.scales:
        for name in ["first glide", "match start", "back to the menu"]:
            rows = [r for r in Session.results if r[0] == scale and r[1] == name]
            frames = statistics.median(r[2] for r in rows)
            span = statistics.median(r[3] for r in rows)
            fps = sorted(r[4] for r in rows)
            # The loop counts only the time between its two clock readings (composing and
            # presenting); the ratio to the nominal 2000 ms shows what the rest costs.
            print(f"scale {scale}  {name:17} frames {frames:6.0f}  over {span:7.1f} ms "
                  f"(x{span / 2000:.3f} of the nominal 2000 ms)  {statistics.median(fps):6.0f} "
                  f"frames/s (min {fps[0]:.0f}, max {fps[-1]:.0f}, {len(rows)} runs)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
