#!/usr/bin/env python3
"""CPU of a glide frame on the real window under Xvfb: over a run of menu glides (into a match
and back to the main menu, again and again), the CPU time of the game (all its threads) and of
the X server, the window uploads the game made meanwhile and how many of them showed a new
picture (a frame unlike the one before); the figure is the CPU of both per new picture, what a
glide costs for each step a player can see (per upload too, which counts a build that uploads
unchanged frames more often in its favour). With --earlier, other builds of the game run in the same X server, interleaved with
this one, so that their figures are side by side from one run.

The game runs with a small preloaded library that counts its window uploads
(SDL_UpdateWindowSurface and SDL_UpdateWindowSurfaceRects) in shared counters, comparing each
uploaded surface with the last; its own CPU time is taken off the game's.

Run by hand after a build (needs a C compiler for the preloaded library):
    VELTORO_BIN=build/src/veltoro VELTORO_X11_HELPER=build/tests/e2e/veltoro_x11_helper \\
      python3 bench/glide_cpu.py [--rounds 3] [--glides 8] [--scale N] [--earlier OTHER ...]
"""

import argparse
import mmap
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                "tests", "e2e"))
import harness  # noqa: E402

UPLOAD_COUNT_SOURCE = r"""
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

/* In the file VELTORO_UPLOAD_COUNT names: the window uploads, those that showed a picture other
   than the one before, and the CPU time in nanoseconds this counting itself took. */
static volatile unsigned long long* counters(void) {
  static volatile unsigned long long* shared;
  if (shared == NULL) {
    int fd = open(getenv("VELTORO_UPLOAD_COUNT"), O_RDWR);
    void* at = fd < 0 ? MAP_FAILED : mmap(NULL, 24, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (at == MAP_FAILED)
      abort();
    shared = at;
  }
  return shared;
}

static long long thread_cpu_ns(void) {
  struct timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return (long long)now.tv_sec * 1000000000 + now.tv_nsec;
}

/* Counts one upload of window's surface, and whether it differs from the last one counted. */
static void count(SDL_Window* window) {
  static unsigned char* last;
  static size_t last_size;
  const long long began = thread_cpu_ns();
  volatile unsigned long long* shared = counters();
  ++shared[0];
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface != NULL) {
    const size_t size = (size_t)surface->pitch * (size_t)surface->h;
    if (size != last_size) {
      free(last);
      last = calloc(size, 1);
      last_size = size;
      ++shared[1];
    } else if (memcmp(last, surface->pixels, size) != 0) {
      ++shared[1];
    }
    memcpy(last, surface->pixels, size);
  }
  shared[2] += (unsigned long long)(thread_cpu_ns() - began);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static int (*real)(SDL_Window*);
  if (real == NULL)
    real = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  count(window);
  return real(window);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int n) {
  static int (*real)(SDL_Window*, const SDL_Rect*, int);
  if (real == NULL)
    real = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT,
                                                             "SDL_UpdateWindowSurfaceRects");
  count(window);
  return real(window, rects, n);
}
"""


def build_upload_count(folder):
    source = os.path.join(folder, "upload_count.c")
    library = os.path.join(folder, "upload_count.so")
    with open(source, "w") as f:
        f.write(UPLOAD_COUNT_SOURCE)
    flags = subprocess.run(["pkg-config", "--cflags", "sdl2"], capture_output=True, check=True,
                           text=True).stdout.split()
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", *flags, "-o", library, source, "-ldl"],
                   check=True)
    return library


def cpu_seconds(pid):
    """User + system CPU time of the process pid (all its threads), in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def x_server_pid(server):
    return server._process.pid


def one_game(server, program, library, folder, glides, scale):
    """Runs program through glides menu glides; returns (game CPU s, X server CPU s, uploads,
    seconds, uploads of a new picture)."""
    count_file = os.path.join(folder, "uploads")
    with open(count_file, "wb") as f:
        f.write(b"\0" * 24)
    work_dir = tempfile.mkdtemp(dir=folder)
    stderr_path = os.path.join(work_dir, "stderr.txt")
    env = server.environment({"SDL_AUDIODRIVER": "dummy", "LD_PRELOAD": library,
                              "VELTORO_UPLOAD_COUNT": count_file})
    with open(stderr_path, "wb") as stderr:
        process = subprocess.Popen([program, "--scale", str(scale)], cwd=work_dir, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=stderr)
    game = harness.Game(server, process, work_dir, stderr_path)
    try:
        game.wait_for_window()
        game.server.run("xdotool", "mousemove", "--window", str(game.window), "5", "5")
        time.sleep(3.0)  # the first glide and a pause
        game.focus()
        with open(count_file, "r+b") as f, mmap.mmap(f.fileno(), 24) as shared:
            before = struct.unpack("3Q", shared[:24])
            game_before, x_before = cpu_seconds(process.pid), cpu_seconds(x_server_pid(server))
            started = time.monotonic()
            for glide in range(glides):
                # Into a match (the computer does not move first) and back to the main menu.
                game.key("Return" if glide % 2 == 0 else "Escape")
                time.sleep(2.0)
            seconds = time.monotonic() - started
            game_cpu = cpu_seconds(process.pid) - game_before
            x_cpu = cpu_seconds(x_server_pid(server)) - x_before
            after = struct.unpack("3Q", shared[:24])
            uploads, new_pictures = after[0] - before[0], after[1] - before[1]
            game_cpu -= (after[2] - before[2]) / 1e9  # the counting's own time
        game.close()
        game.wait_exit()
    finally:
        game.kill()
    return game_cpu, x_cpu, uploads, seconds, new_pictures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=3, help="games of each build (default 3)")
    parser.add_argument("--glides", type=int, default=8, help="glides per game (default 8)")
    parser.add_argument("--scale", type=int, default=1,
                        help="the window's scale (default 1); at 2 or more a frame takes longer "
                             "than the millisecond the glide counts in, as on a small machine")
    parser.add_argument("--earlier", metavar="PROGRAM", nargs="*", default=[],
                        help="earlier builds of the game, measured in the same run")
    args = parser.parse_args()
    programs = {"this build": harness.veltoro_binary()}
    for i, program in enumerate(args.earlier):
        programs[f"earlier {i + 1}"] = program
    results = {name: [] for name in programs}
    size = (max(harness.SCREEN_WIDTH, harness.WIDTH * args.scale + 64),
            max(harness.SCREEN_HEIGHT, harness.HEIGHT * args.scale + 64))
    with harness.XServer(*size) as server, tempfile.TemporaryDirectory() as folder:
        library = build_upload_count(folder)
        for _ in range(args.rounds):
            for name, program in programs.items():
                results[name].append(one_game(server, program, library, folder, args.glides,
                                              args.scale))
    print(f"{args.glides} menu glides per game at --scale {args.scale}, {args.rounds} games of "
          "each build, interleaved")
    for name, program in programs.items():
        rows = results[name]
        seconds = sum(r[3] for r in rows)
        uploads = sum(r[2] for r in rows)
        pictures = sum(r[4] for r in rows)
        game_cpu = sum(r[0] for r in rows)
        x_cpu = sum(r[1] for r in rows)
        per_picture = [(r[0] + r[1]) * 1000 / max(r[4], 1) for r in rows]
        print(f"{name}: {program}\n"
              f"  game {game_cpu / seconds * 100:5.1f} % of a core, X server "
              f"{x_cpu / seconds * 100:5.1f} %; {uploads / seconds:5.0f} uploads/s, "
              f"{pictures / seconds:5.0f} of a new picture/s\n"
              f"  game + X per upload {(game_cpu + x_cpu) * 1000 / max(uploads, 1):.3f} ms, "
              f"per new picture {(game_cpu + x_cpu) * 1000 / max(pictures, 1):.3f} ms "
              f"(median of the games {statistics.median(per_picture):.3f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
