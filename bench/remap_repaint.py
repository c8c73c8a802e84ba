#!/usr/bin/env python3
"""How soon the real game's window shows its picture again after an unmap and a map under Xvfb
(a desktop's switch of workspaces, a minimise and restore): the milliseconds from the map to the
first non-black pixel at the window's centre, in a window and full screen, without a window
manager and under openbox, each the median of several remaps.

Run with `cmake --build build --target remap_bench`, or by hand:
    VELTORO_BIN=build/src/veltoro VELTORO_X11_HELPER=build/tests/e2e/veltoro_x11_helper \\
      python3 bench/remap_repaint.py [--remaps N]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                "tests", "e2e"))
import harness  # noqa: E402


class Session(harness.GameTest):
    screen_size = (1366, 768)
    remaps = 9
    results = []

    def measure(self, label, args):
        game = self.start_game(args=args)
        width, height = game.geometry()[2:]
        game.wait_for_frame(lambda image: image.pixel(width // 2, height // 2) not in
                            (0, harness.EMPTY), what="the menu")
        time.sleep(2.5)  # the menu has glided in
        times = []
        for _ in range(self.remaps):
            said = self.server.run(harness.x11_helper(), "remap", str(game.window)).strip()
            times.append(float(said.split("=")[1]))
        game.close()
        game.wait_exit()
        Session.results.append((label, times))

    def runTest(self):
        self.measure("window, no window manager", [])
        self.measure("full screen, no window manager", ["--fullscreen"])
        if shutil.which("openbox") is None:
            return
        home = tempfile.mkdtemp(prefix="veltoro-openbox-")
        manager = subprocess.Popen(["openbox", "--sm-disable"],
                                   env=self.server.environment({"HOME": home}),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            while subprocess.run([harness.x11_helper(), "managed"], env=self.server.environment(),
                                 capture_output=True).returncode != 0:
                time.sleep(0.05)
            self.measure("window, openbox", [])
            self.measure("full screen, openbox", ["--fullscreen"])
        finally:
            manager.terminate()
            manager.wait()
            shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--remaps", type=int, default=9, help="remaps per case (default 9)")
    Session.remaps = parser.parse_args().remaps
    Session.setUpClass()
    try:
        session = Session()
        session.setUp()
        try:
            session.runTest()
        finally:
            session.tearDown()
    finally:
        Session.tearDownClass()
    for label, times in Session.results:
        times = sorted(times)
        print(f"{label:32} {statistics.median(times):7.1f} ms after the map "
              f"(min {times[0]:.1f}, max {times[-1]:.1f}, {len(times)} remaps)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
