#!/usr/bin/env python3
"""Wake-ups of the real game at rest under Xvfb: context switches of all its threads over a
stretch of time, per thread and in all, first on the main menu (the demonstration match plays
behind it), then in a match with a person to move; and what the start printed on stderr.

Run with `cmake --build build --target idle_bench`, or by hand:
    VELTORO_BIN=build/src/veltoro VELTORO_X11_HELPER=build/tests/e2e/veltoro_x11_helper \\
      python3 bench/idle_wakeups.py [--seconds 10] [--audio-driver dummy]
Without --audio-driver SDL chooses the sound driver itself, as on a player's desktop. With
--strace the main-menu stretch is also traced (strace must be installed), to tell the message
loop's own wake-ups (SDL's wait for an event or a tick) from the waits for the X server's reply
that end a frame upload through SDL (SDL_UpdateWindowSurface and SDL_UpdateWindowSurfaceRects,
which the game uses for a frame that changes in a few places, end in XSync).
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                "tests", "e2e"))
import harness  # noqa: E402


def switches(pid):
    """Context switches (voluntary + involuntary) of each thread of pid, by thread id and name."""
    result = {}
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        fields = {}
        try:
            with open(status) as f:
                for line in f:
                    key, _, value = line.partition(":")
                    fields[key] = value.strip()
        except FileNotFoundError:
            continue  # a thread that ended meanwhile
        tid = os.path.basename(os.path.dirname(status))
        result[tid] = (fields["Name"], int(fields["voluntary_ctxt_switches"]) +
                       int(fields["nonvoluntary_ctxt_switches"]))
    return result


def stretch(pid, seconds):
    """Wake-ups per second of each thread of pid over seconds, by thread id: (name, rate)."""
    before = switches(pid)
    time.sleep(seconds)
    after = switches(pid)
    return {tid: (name, (count - before.get(tid, (name, 0))[1]) / seconds)
            for tid, (name, count) in after.items()}


def traced_waits(pid, seconds):
    """Blocking polls of the main thread over seconds, by kind: the message loop's wait (SDL
    polls the X connection for input with a timeout or none) and the wait for a reply of the X
    server (Xlib polls for the reply alone)."""
    trace = subprocess.Popen(["strace", "-e", "trace=poll", "-p", str(pid)],
                             stderr=subprocess.PIPE, text=True)
    time.sleep(seconds)
    trace.terminate()
    _, log = trace.communicate(timeout=10)
    loop = sum(1 for line in log.splitlines() if "POLLPRI" in line)
    replies = sum(1 for line in log.splitlines()
                  if line.startswith("poll(") and "events=POLLIN}" in line and "POLLPRI" not in line)
    return loop / seconds, replies / seconds


def report(where, rates, seconds):
    """Prints the rates of one stretch; returns the sum over all threads."""
    total = 0.0
    for tid, (name, rate) in sorted(rates.items(), key=lambda item: int(item[0])):
        total += rate
        print(f"  thread {tid:>8} {name:16} {rate:7.1f} wake-ups per second")
    print(f"all threads: {total:.1f} wake-ups per second over {seconds:g} s {where}")
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=10.0, help="length of each stretch")
    parser.add_argument("--audio-driver", help="SDL_AUDIODRIVER for the game (default: unset)")
    parser.add_argument("--strace", action="store_true",
                        help="also trace the main menu's waits with strace")
    args = parser.parse_args()
    traced = None

    with harness.XServer() as server, tempfile.TemporaryDirectory() as work_dir:
        env = server.environment()
        env.pop("SDL_AUDIODRIVER", None)
        if args.audio_driver:
            env["SDL_AUDIODRIVER"] = args.audio_driver
        stderr_path = os.path.join(work_dir, "stderr")
        with open(stderr_path, "wb") as stderr:
            process = subprocess.Popen([harness.veltoro_binary()], cwd=work_dir, env=env,
                                       stderr=stderr)
        game = harness.Game(server, process, work_dir, stderr_path)
        try:
            game.wait_for_window()
            time.sleep(4.0)  # the glide into the main menu is over, the start's cues rested
            menu = stretch(process.pid, args.seconds)
            if args.strace:
                traced = traced_waits(process.pid, args.seconds)
            # Enter on the main menu starts a match; player 1, a person, moves first.
            game.key("Return")
            time.sleep(4.0)  # the match's glide and its cue are over
            match = stretch(process.pid, args.seconds)
        finally:
            process.terminate()
            process.wait(timeout=5)
        with open(stderr_path, "rb") as f:
            printed = f.read().decode(errors="replace")

    report("at the main menu", menu, args.seconds)
    if traced:
        print(f"  traced at the main menu: the loop woke {traced[0]:.1f} times per second, "
              f"the X server's replies to frame uploads {traced[1]:.1f} times per second")
    report("in a match, a person to move", match, args.seconds)
    lines = printed.splitlines()
    print(f"stderr of the run: {len(lines)} lines")
    for line in lines:
        print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
