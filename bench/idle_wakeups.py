#!/usr/bin/env python3
"""Wake-ups of the real game at rest on the main menu under Xvfb: context switches of all its
threads over a stretch of time, per thread and in all, and what the start printed on stderr.

Run with `cmake --build build --target idle_bench`, or by hand:
    VELTORO_BIN=build/src/veltoro VELTORO_X11_HELPER=build/tests/e2e/veltoro_x11_helper \\
      python3 bench/idle_wakeups.py [--seconds 10] [--audio-driver dummy]
Without --audio-driver SDL chooses the sound driver itself, as on a player's desktop.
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=10.0, help="length of the stretch")
    parser.add_argument("--audio-driver", help="SDL_AUDIODRIVER for the game (default: unset)")
    args = parser.parse_args()

    with harness.XServer() as server, tempfile.TemporaryDirectory() as work_dir:
        env = server.environment()
        env.pop("SDL_AUDIODRIVER", None)
        if args.audio_driver:
            env["SDL_AUDIODRIVER"] = args.audio_driver
        stderr_path = os.path.join(work_dir, "stderr")
        with open(stderr_path, "wb") as stderr:
            process = subprocess.Popen([harness.veltoro_binary()], cwd=work_dir, env=env,
                                       stderr=stderr)
        try:
            time.sleep(4.0)  # the glide into the main menu is over by then
            before = switches(process.pid)
            time.sleep(args.seconds)
            after = switches(process.pid)
        finally:
            process.terminate()
            process.wait(timeout=5)
        with open(stderr_path, "rb") as f:
            printed = f.read().decode(errors="replace")

    total = 0
    for tid, (name, count) in sorted(after.items(), key=lambda item: int(item[0])):
        woke = count - before.get(tid, (name, 0))[1]
        total += woke
        print(f"thread {tid:>8} {name:16} {woke / args.seconds:7.1f} wake-ups per second")
    print(f"all threads: {total / args.seconds:.1f} wake-ups per second over {args.seconds:g} s "
          f"at the main menu")
    lines = printed.splitlines()
    print(f"stderr of the start: {len(lines)} lines")
    for line in lines:
        print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
