#!/usr/bin/env python3
"""Start-up of the real game under Xvfb: time from exec to the window mapped and to the first
presented frame (medians of several runs) and resident memory, against two floors started in
the same run, interleaved: the smallest X client doing the same, and a bare SDL window with
SDL_ttf and one font (the floor a game with text can reach). The ratio of the mapped times
against the bare SDL window is the figure to watch.

Run with `cmake --build build --target startup_bench`, or by hand:
    VELTORO_BIN=build/src/veltoro VELTORO_X11_HELPER=build/tests/e2e/veltoro_x11_helper \\
      VELTORO_BARE_SDL=build/bench/bare_sdl_window python3 bench/startup_bench.py [--runs N] \
      [--earlier OTHER_VELTORO]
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


def bare_sdl_window():
    """Path of the bare SDL window program (environment VELTORO_BARE_SDL)."""
    return harness._required_path("VELTORO_BARE_SDL")


def summary(runs, key):
    values = sorted(run[key] for run in runs)
    return statistics.median(values), values[0], values[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=21,
                        help="runs of each program (default 21)")
    parser.add_argument("--audio-driver", default="dummy",
                        help="SDL_AUDIODRIVER (default dummy; an empty one lets the game choose)")
    parser.add_argument("--earlier", metavar="PROGRAM",
                        help="an earlier build of the game, measured in the same run")
    args = parser.parse_args()

    font = subprocess.run(["fc-match", "-f", "%{file}", "Arial"], capture_output=True,
                          check=True).stdout.decode()
    with harness.XServer() as server, tempfile.TemporaryDirectory() as work_dir:
        programs = {"bare X window": [harness.x11_helper(), "bare-window"],
                    "bare SDL + ttf": [bare_sdl_window(), font],
                    "veltoro": [harness.veltoro_binary()]}
        if args.earlier:
            programs["earlier veltoro"] = [os.path.abspath(args.earlier)]
        results = {name: [] for name in programs}
        for _ in range(args.runs):  # interleaved, so drifts of the machine hit all alike
            for name, program in programs.items():
                os.makedirs(os.path.join(work_dir, name), exist_ok=True)
                results[name].append(measure(server, program, os.path.join(work_dir, name),
                                             args.audio_driver))

    for name, runs in results.items():
        bad = [run["exit"] for run in runs if run["exit"] != 0]
        if bad:
            print(f"{name}: ended with status {bad[0]} after the close request", file=sys.stderr)
            return 1
        mapped, mapped_low, mapped_high = summary(runs, "mapped_ms")
        median, low, high = summary(runs, "first_frame_ms")
        rss = summary(runs, "rss_kb")[0] / 1024
        settled = summary(runs, "rss_settled_kb")[0] / 1024
        print(f"{name:14} exec to window mapped: median {mapped:6.1f} ms (min {mapped_low:.1f}, "
              f"max {mapped_high:.1f}); to first frame: median {median:6.1f} ms (min {low:.1f}, "
              f"max {high:.1f}); {len(runs)} runs; resident {rss:.1f} MB at the first frame, "
              f"{settled:.1f} MB 2 s later")

    def ratio(key, of, to):
        return summary(results[of], key)[0] / summary(results[to], key)[0]

    print(f"ratio veltoro / bare SDL + ttf, exec to window mapped: "
          f"{ratio('mapped_ms', 'veltoro', 'bare SDL + ttf'):.2f}")
    print(f"ratio veltoro / bare SDL + ttf, exec to first frame (both wait 100 ms for it): "
          f"{ratio('first_frame_ms', 'veltoro', 'bare SDL + ttf'):.2f}")
    print(f"ratio veltoro / bare X window, exec to first frame (both wait 100 ms for it): "
          f"{ratio('first_frame_ms', 'veltoro', 'bare X window'):.2f}")
    if args.earlier:
        print(f"ratio earlier veltoro / bare SDL + ttf, exec to window mapped: "
              f"{ratio('mapped_ms', 'earlier veltoro', 'bare SDL + ttf'):.2f}; to first frame: "
              f"{ratio('first_frame_ms', 'earlier veltoro', 'bare SDL + ttf'):.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
