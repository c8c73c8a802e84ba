"""The Windows build end to end under wine, in a private Xvfb with openbox as the window manager:
the installer's silent install into a fresh wine prefix, the game started from the installed
Start-menu shortcut, its main menu against the Linux build's, a match with keys and clicks, a
close through the title bar's close button, the save at the end of the session (log-off), the
table file read by both builds alike, and the silent uninstall that leaves only the scores.

Run by scripts/windows --test, which gives it a fresh wine prefix (WINEPREFIX) and these:
    VELTORO_SETUP           the installer
    VELTORO_TABLE_DUMP_EXE  tests/table_dump.exe of the Windows build
    VELTORO_BIN, VELTORO_TABLE_DUMP, VELTORO_X11_HELPER   the Linux build's game and tools
The tests run in the order written, each building on the one before.
"""

import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
import harness  # noqa: E402
import match_steps  # noqa: E402
import test_play  # noqa: E402

# A table file the Linux game saved: accented names in every table.
LINUX_SAVED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "linux_saved.tab")
# Where the demonstration match plays on the main menu: the board at the bottom left, from
# y 170 (its top row's stones stand above the board's edge) and left of x 400, less the menu
# window over its right end. Its players and moves come from the clock, so they differ between
# any two starts.
def in_demonstration(x, y):
    return x < 400 and y >= 170 and not (x >= 320 and y < 440)


USER = pwd.getpwuid(os.getuid()).pw_name
PROFILE = os.path.join(os.environ.get("WINEPREFIX", ""), "drive_c", "users", USER)
SCORES = os.path.join(PROFILE, "AppData", "Local", "Veltoro")
PROGRAM = os.path.join(PROFILE, "AppData", "Local", "Programs", "Veltoro")
SHORTCUT = os.path.join(PROFILE, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                        "Programs", "Veltoro.lnk")
SHORTCUT_WINDOWS = ("C:\\users\\" + USER + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu"
                    "\\Programs\\Veltoro.lnk")
UNINSTALL_KEY = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veltoro"


def game_processes():
    """Process ids of the installed game running under wine."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read()
        except OSError:
            continue
        if b"Programs\\Veltoro\\veltoro.exe" in command:
            pids.append(int(entry))
    return pids


class WineProcess:
    """A game that wine's start command started (not a child of ours), as harness.Game wants
    its process."""

    def __init__(self, pid):
        self.pid, self.returncode = pid, None

    def poll(self):
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                if f.read().split(") ", 1)[1].startswith("Z"):
                    self.returncode = 0
        except OSError:
            self.returncode = 0
        return self.returncode

    def wait(self, timeout=None):
        deadline = time.monotonic() + (timeout or 3600)
        while self.poll() is None:
            if time.monotonic() > deadline:
                raise subprocess.TimeoutExpired(f"veltoro.exe {self.pid}", timeout)
            time.sleep(0.02)
        return self.returncode

    def send_signal(self, number):
        if self.poll() is None:
            os.kill(self.pid, number)

    def kill(self):
        self.send_signal(signal.SIGKILL)


def profile_files():
    """Every file and folder of the wine user's profile but its temporary folder, relative."""
    found = set()
    for folder, folders, files in os.walk(PROFILE):
        relative = os.path.relpath(folder, PROFILE)
        if relative == "Temp" or relative.startswith("Temp" + os.sep):
            continue
        found.update(os.path.normpath(os.path.join(relative, name)) for name in folders + files)
    return found


def differing_pixels(a, b):
    return [(x, y) for y in range(a.height) for x in range(a.width) if a.pixel(x, y) != b.pixel(x, y)]


class WineEndToEnd(test_play.Play):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.window_manager = subprocess.Popen(["openbox"], env=cls.server.environment(),
                                              stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL)
        time.sleep(1)  # openbox takes the screen before the first window appears
        cls.before_install = profile_files()

    @classmethod
    def tearDownClass(cls):
        cls.window_manager.terminate()
        cls.window_manager.wait()
        super().tearDownClass()

    def wine(self, *args, timeout=60):
        return subprocess.run(["wine", *args], env=self.server.environment(),
                              capture_output=True, timeout=timeout)

    def start_game(self, env=None, wait=True, args=()):
        """Starts the installed game as the Start menu does, through its shortcut."""
        running = set(game_processes())
        stderr_path = os.path.join(self.work_dir, f"stderr-{len(self.games)}.txt")
        with open(stderr_path, "wb") as stderr:  # the game keeps wine's standard error
            started = subprocess.run(["wine", "start", SHORTCUT_WINDOWS],
                                     env=self.server.environment({"SDL_AUDIODRIVER": "dummy"}),
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=stderr, timeout=60)
        self.assertEqual(started.returncode, 0)
        deadline = time.monotonic() + 15
        while not set(game_processes()) - running:
            self.assertLess(time.monotonic(), deadline, "the shortcut started no veltoro.exe")
            time.sleep(0.02)
        pid = min(set(game_processes()) - running)
        game = harness.Game(self.server, WineProcess(pid), SCORES, stderr_path)
        self.games.append(game)
        if wait:
            game.wait_for_window()
        # The shortcut's working folder is the scores folder.
        self.assertEqual(os.path.realpath(f"/proc/{pid}/cwd"), os.path.realpath(SCORES))
        return game

    def start_linux_game(self):
        return harness.GameTest.start_game(self)

    def close_by_button(self, game):
        """Clicks the close button at the right end of openbox's title bar."""
        self.server.run("xdotool", "mousemove", "--sync", "--window", str(game.window), "630",
                        "-11", "click", "1")
        game.wait_exit(timeout=15)

    def table(self, dump, path):
        rows = subprocess.run([*dump, path], capture_output=True, timeout=30).stdout
        settings = subprocess.run([*dump, "--settings", path], capture_output=True,
                                  timeout=30).stdout
        # Windows' C library writes text lines ending in CR LF.
        return (rows.decode("cp1250").replace("\r\n", "\n"),
                settings.decode().strip().split(" window ")[0])

    def linux_table(self, path):
        return self.table([os.environ["VELTORO_TABLE_DUMP"]], path)

    def windows_table(self, path):
        return self.table(["wine", os.environ["VELTORO_TABLE_DUMP_EXE"]], path)

    # ---- The steps, in order ----
    def test_1_the_silent_install_needs_no_administrator(self):
        result = self.wine(os.environ["VELTORO_SETUP"], "/S")
        self.assertEqual(result.returncode, 0, result.stderr)
        for name in ("veltoro.exe", "README.txt", "uninstall.exe",
                     os.path.join("fonts", "LiberationSans-Regular.ttf"),
                     os.path.join("fonts", "LiberationSans-Bold.ttf"),
                     os.path.join("licences", "SDL2.txt")):
            self.assertTrue(os.path.isfile(os.path.join(PROGRAM, name)), name)
        self.assertTrue(os.path.isfile(SHORTCUT))
        self.assertEqual(os.listdir(SCORES), [])
        key = self.wine("reg", "query", UNINSTALL_KEY).stdout.decode(errors="replace")
        self.assertRegex(key, r"DisplayName\s+REG_SZ\s+Veltoro")
        self.assertRegex(key, r"QuietUninstallString\s+REG_SZ\s+\".*uninstall\.exe\" /S")

    def test_2_the_main_menu_at_rest_is_the_linux_frame_and_the_close_button_saves(self):
        game = self.start_game()
        windows_menu = match_steps.menu_at_rest(game)
        linux = self.start_linux_game()
        linux_menu = match_steps.menu_at_rest(linux)
        linux.close()
        differing = differing_pixels(windows_menu, linux_menu)
        outside = [p for p in differing if not in_demonstration(*p)]
        print(f"main menu: {len(differing)} of 640x480 pixels differ, all but {len(outside)} "
              f"on the demonstration's board", file=sys.stderr)
        if outside:
            self.save_screenshot(windows_menu, "windows")
            self.save_screenshot(linux_menu, "linux")
        self.assertEqual(outside[:20], [])
        self.close_by_button(game)
        self.assertEqual(os.listdir(SCORES), ["veltoro.tab"])

    def test_two_people_play_with_keys_and_clicks_then_leave(self):
        super().test_two_people_play_with_keys_and_clicks_then_leave()
        self.games[-1].wait_exit(timeout=15)  # closed by its window's close request: saved

    def test_3_the_end_of_the_session_saves(self):
        saved = os.path.join(SCORES, "veltoro.tab")
        before = os.stat(saved).st_mtime_ns
        game = self.start_game()
        match_steps.menu_at_rest(game)
        time.sleep(0.05)  # a save now has a later time than the last one
        # A log-off: WM_QUERYENDSESSION and WM_ENDSESSION to every window, then the end.
        ended = subprocess.run(["wineboot", "--end-session"], env=self.server.environment(),
                               capture_output=True, timeout=60)
        self.assertEqual(ended.returncode, 0, ended.stderr)
        game.wait_exit(timeout=15)
        self.assertGreater(os.stat(saved).st_mtime_ns, before)
        self.assertEqual(os.listdir(SCORES), ["veltoro.tab"])

    def test_4_the_table_file_reads_alike_both_ways(self):
        saved = os.path.join(SCORES, "veltoro.tab")
        # Written under wine (after the match: player 2 a person); the Linux build and the
        # Windows build read the same tables and settings.
        windows_saved = self.windows_table(saved)
        self.assertEqual(self.linux_table(saved), windows_saved)
        self.assertTrue(windows_saved[1].startswith("kinds 0 0 "), windows_saved[1])
        # The Linux game takes it and writes it back the same.
        shutil.copy(saved, os.path.join(self.work_dir, "veltoro.tab"))
        linux = self.start_linux_game()
        match_steps.menu_at_rest(linux)
        linux.close()
        linux.wait_exit(timeout=10)
        self.assertEqual(self.linux_table(os.path.join(self.work_dir, "veltoro.tab")),
                         windows_saved)
        # And the other way: a file the Linux game saved, taken and written back by the game
        # under wine.
        shutil.copy(LINUX_SAVED, saved)
        linux_saved = self.linux_table(LINUX_SAVED)
        game = self.start_game()
        match_steps.menu_at_rest(game)
        self.close_by_button(game)
        self.assertEqual(self.linux_table(saved), linux_saved)
        self.assertEqual(self.windows_table(saved), linux_saved)

    def test_5_the_silent_uninstall_leaves_only_the_scores(self):
        result = self.wine(os.path.join(PROGRAM, "uninstall.exe"), "/S")
        self.assertEqual(result.returncode, 0, result.stderr)
        # The uninstaller runs on from a copy of itself, so that it can remove its own file.
        deadline = time.monotonic() + 30
        while os.path.exists(PROGRAM) and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertFalse(os.path.exists(PROGRAM))
        self.assertFalse(os.path.exists(SHORTCUT))
        self.assertNotEqual(self.wine("reg", "query", UNINSTALL_KEY).returncode, 0)
        after = profile_files()
        self.assertEqual(sorted(self.before_install - after), [])
        scores = os.path.relpath(SCORES, PROFILE)
        self.assertEqual(sorted(after - self.before_install),
                         sorted([scores, os.path.join(scores, "veltoro.tab")]))


def main():
    order = ["test_1_the_silent_install_needs_no_administrator",
             "test_2_the_main_menu_at_rest_is_the_linux_frame_and_the_close_button_saves",
             "test_two_people_play_with_keys_and_clicks_then_leave",
             "test_3_the_end_of_the_session_saves",
             "test_4_the_table_file_reads_alike_both_ways",
             "test_5_the_silent_uninstall_leaves_only_the_scores"]
    suite = unittest.TestSuite(WineEndToEnd(name) for name in order)
    # Each step builds on the one before: the first failure ends the run.
    result = unittest.TextTestRunner(verbosity=2, failfast=True).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
