#!/usr/bin/env python3
"""Figures of the browser build: the transfer size of everything the page loads (brotli, as a
server sends the .br files scripts/web makes), and the first presented frame in Debian's
headless chromium as a ratio to the Linux build's under Xvfb in the same runs, interleaved, with
the frame rate of the first glide (the main menu coming in) in the browser.

Run by hand after scripts/web and a Linux build:
    VELTORO_BIN=build/test/src/veltoro VELTORO_X11_HELPER=build/test/tests/e2e/veltoro_x11_helper \\
      python3 bench/web_figures.py [--runs N]
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, os.pardir)
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
import harness  # noqa: E402
import startup_bench  # noqa: E402

# What the page loads on a first visit (the service worker then fetches the same files once).
PAGE_FILES = ["index.html", "veltoro.js", "veltoro.wasm", "veltoro.webmanifest", "sw.js",
              "icons/veltoro-48.png"]


def transfer_sizes(folder):
    """Bytes of each loaded file as sent: its .br twin where there is one."""
    sizes = {}
    for name in PAGE_FILES:
        path = os.path.join(folder, name)
        sizes[name] = os.path.getsize(path + ".br" if os.path.exists(path + ".br") else path)
    return sizes


def driver_modules():
    """The browser tests' node_modules folder (installed into the cache if need be)."""
    script = os.path.join(root, "tests", "web", "install_driver.sh")
    return subprocess.run(["bash", "-c", f'source "{script}" && web_driver_modules'],
                          capture_output=True, check=True, text=True).stdout.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=11, help="runs of each (default 11)")
    parser.add_argument("--page", default=os.path.join(root, "build", "web"))
    args = parser.parse_args()

    sizes = transfer_sizes(args.page)
    wasm_raw = os.path.getsize(os.path.join(args.page, "veltoro.wasm"))
    print(f"veltoro.wasm {wasm_raw / 1e6:.2f} MB, {sizes['veltoro.wasm'] / 1e6:.3f} MB brotli; "
          f"veltoro.js {sizes['veltoro.js'] / 1e3:.1f} KB brotli; everything the page loads "
          f"{sum(sizes.values()) / 1e6:.3f} MB")

    modules = driver_modules()
    env = dict(os.environ, NODE_PATH=modules)
    browser, linux = [], []
    with harness.XServer() as server, tempfile.TemporaryDirectory() as work_dir:
        for _ in range(args.runs):  # interleaved, so drifts of the machine hit both alike
            linux.append(startup_bench.measure(server, [harness.veltoro_binary()], work_dir,
                                               "dummy"))
            out = subprocess.run(["node", os.path.join(here, "web_first_present.cjs"), args.page],
                                 env=env, capture_output=True, check=True, text=True,
                                 timeout=120).stdout
            browser.append(json.loads(out.strip().splitlines()[-1]))
    web_first = statistics.median(run["first_present_ms"] for run in browser)
    linux_first = statistics.median(run["first_frame_ms"] for run in linux)
    print(f"first present: browser median {web_first:.0f} ms (min "
          f"{min(r['first_present_ms'] for r in browser):.0f}, max "
          f"{max(r['first_present_ms'] for r in browser):.0f}), Linux median {linux_first:.0f} ms; "
          f"ratio {web_first / linux_first:.2f}")
    frames = statistics.median(run["glide_frames"] for run in browser)
    glide_ms = statistics.median(run["glide_ms"] for run in browser)
    print(f"first glide in the browser: median {frames:.0f} frames over {glide_ms:.0f} ms, "
          f"{(frames - 1) * 1000 / glide_ms:.1f} frames per second")


if __name__ == "__main__":
    main()
