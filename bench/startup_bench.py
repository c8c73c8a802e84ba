#!/usr/bin/env python3
"""Start-up of the real game under Xvfb: time from exec to the first presented frame (median of
several runs) and resident memory, against the smallest X client doing the same in the same run.

Run with `cmake --build build --target startup_bench`, or by hand:
    VELTORO_BIN=build/src/veltoro VELTORO_X11_HELPER=build/tests/e2e/veltoro_x11_helper \\
      python3 bench/startup_bench.py [--runs N]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                "tests", "e2e"))
import harness  # noqa: E402


def measure(server, program, work_dir, audio_driver):
    """One run of the helper's first-frame watch; returns its fields as numbers."""
    env = server.environment({"SDL_AUDIODRIVER": audio_driver})
    out = subprocess.run([harness.x11_helper(), "first-frame", *program], cwd=work_dir, env=env,
                         capture_output=True, check=True, timeout=60).stdout.decode()
    fields = dict(item.split("=", 1) for item in out.split())
    return {key: float(value) for key, value in fields.items()}


def summary(runs, key):
    values = sorted(run[key] for run in runs)
    return statistics.median(values), values[0], values[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=9, help="runs of each program (default 9)")
    parser.add_argument("--audio-driver", default="dummy",
                        help="SDL_AUDIODRIVER (default dummy; an empty one lets the game choose)")
    args = parser.parse_args()

    with harness.XServer() as server, tempfile.TemporaryDirectory() as work_dir:
        programs = {"bare X window": [harness.x11_helper(), "bare-window"],
                    "veltoro": [harness.veltoro_binary()]}
        results = {name: [] for name in programs}
        for _ in range(args.runs):  # interleaved, so drifts of the machine hit both alike
            for name, program in programs.items():
                os.makedirs(os.path.join(work_dir, name), exist_ok=True)
                results[name].append(measure(server, program, os.path.join(work_dir, name),
                                             args.audio_driver))

    for name, runs in results.items():
        bad = [run["exit"] for run in runs if run["exit"] != 0]
        if bad:
            print(f"{name}: ended with status {bad[0]} after the close request", file=sys.stderr)
            return 1
        median, low, high = summary(runs, "first_frame_ms")
        rss = summary(runs, "rss_kb")[0] / 1024
        settled = summary(runs, "rss_settled_kb")[0] / 1024
        print(f"{name:14} exec to first frame: median {median:6.1f} ms (min {low:.1f}, max "
              f"{high:.1f}, {len(runs)} runs); resident {rss:.1f} MB at the first frame, "
              f"{settled:.1f} MB 2 s later")
    game = summary(results["veltoro"], "first_frame_ms")[0]
    bare = summary(results["bare X window"], "first_frame_ms")[0]
    print(f"ratio veltoro / bare X window (both wait 100 ms for the first frame): "
          f"{game / bare:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
