"""The Windows build on a Windows desktop under wine, in a private 1920x1080 Xvfb with openbox:
the window's size at the display scaling settings (LogPixels), --help and --version in the
console the game was started from, and the message box that says the text has no font.

Run by scripts/windows --test, with these:
    VELTORO_WINDOWS_EXE   veltoro.exe as the zip has it (its fonts folder beside it)
    VELTORO_X11_HELPER    the Linux build's X11 helper (it asks windows to close)
It makes a wine prefix of its own: wine learns the screen's size when the prefix starts, so
the prefix starts on this screen.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
import harness  # noqa: E402
import match_steps  # noqa: E402

EXE = os.environ.get("VELTORO_WINDOWS_EXE", "")
NO_FONT_TITLE = "Veltoro: no font for the text"


def console_text(output):
    """What wine's console shows of output: its cursor and erase sequences taken out, a move
    right by N as N spaces."""
    text = output.decode(errors="replace")
    text = re.sub(r"\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or 1), text)
    return re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text).replace("\r", "")


class WineDesktop(harness.GameTest):
    screen_size = (1920, 1080)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.window_manager = subprocess.Popen(["openbox"], env=cls.server.environment(),
                                              stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL)
        cls.wine_home = tempfile.mkdtemp(prefix="veltoro-wine-desktop-")
        cls.wine_env = cls.server.environment({
            "WINEPREFIX": os.path.join(cls.wine_home, "prefix"), "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=", "SDL_AUDIODRIVER": "dummy"})
        os.makedirs(cls.wine_env["WINEPREFIX"])
        try:
            subprocess.run(["wineserver", "-p"], env=cls.wine_env, check=True, timeout=30)
            # Not through pipes: the services it starts keep them open.
            subprocess.run(["wineboot", "-i"], env=cls.wine_env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True, timeout=120)
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["wineserver", "-k"], env=cls.wine_env, timeout=30)
        shutil.rmtree(cls.wine_home, ignore_errors=True)
        cls.window_manager.terminate()
        cls.window_manager.wait()
        super().tearDownClass()

    def wine(self, *args, timeout=60):
        return subprocess.run(["wine", *args], env=self.wine_env, capture_output=True,
                              timeout=timeout)

    def set_dpi(self, dots_per_inch):
        """The display scaling setting (96 is 100 %), as the programs started next see it."""
        result = self.wine("reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels",
                           "/t", "REG_DWORD", "/d", str(dots_per_inch), "/f")
        self.assertEqual(result.returncode, 0, result.stderr)

    def start_exe(self, exe, args=(), wait=True, cwd=None):
        """Starts veltoro.exe under wine in the work folder, or in cwd (its table file lives
        there)."""
        stderr_path = os.path.join(self.work_dir, f"stderr-{len(self.games)}.txt")
        with open(stderr_path, "wb") as stderr:
            process = subprocess.Popen(["wine", exe, *args], cwd=cwd or self.work_dir,
                                       env=self.wine_env,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=stderr)
        game = harness.Game(self.server, process, self.work_dir, stderr_path)
        self.games.append(game)
        if wait:
            game.wait_for_window()
        return game

    def boxes_titled(self, title):
        """The visible windows with exactly this title (openbox frames them, so the X11
        helper's list of top-level windows has no titles to give)."""
        out = self.server.run("xdotool", "search", "--onlyvisible", "--name",
                              "^" + re.escape(title) + "$", check=False)
        return [int(line) for line in out.split()]

    def test_the_window_takes_the_displays_scale_as_far_as_the_screen_holds_it(self):
        cases = [  # LogPixels, arguments, the client area
            (96, (), (640, 480)),
            (120, (), (640, 480)),    # 125 % is nearer 1 than 2
            (144, (), (1280, 960)),   # 150 %
            (192, (), (1280, 960)),   # 200 %
            (288, (), (1280, 960)),   # 300 %: 1920x1440 and its frame do not fit 1080 rows
            (192, ("--scale", "1"), (640, 480)),  # the option chooses
            (96, ("--scale", "2"), (1280, 960)),
        ]
        table = []
        try:
            for number, (dpi, args, size) in enumerate(cases):
                self.set_dpi(dpi)
                # A first start each time: no window place kept from the one before.
                folder = os.path.join(self.work_dir, str(number))
                os.makedirs(folder)
                game = self.start_exe(EXE, args, cwd=folder)
                x, y, width, height = game.geometry()
                shown = (width, height)
                table.append(f"  LogPixels {dpi:3} {' '.join(args):10} -> {width}x{height} "
                             f"at {x},{y}")
                game.close()
                game.wait_exit(timeout=15)
                self.assertEqual(shown, size, f"LogPixels {dpi} {args}")
                # Wholly on the screen, however much it grew.
                self.assertTrue(0 <= x and x + width <= self.screen_size[0] and 0 <= y and
                                y + height <= self.screen_size[1], table[-1])
                # A scale the game picked itself is no --scale that failed to fit.
                self.assertNotIn("does not fit", game.stderr())
        finally:
            self.set_dpi(96)
            print("window client area on a 1920x1080 screen:\n" + "\n".join(table),
                  file=sys.stderr)

    def test_help_and_version_print_in_the_console_they_were_started_from(self):
        # Through a terminal, so that cmd runs in wine's console and the game gets no pipe.
        # Wine hands a GUI program its parent's console handles where Windows gives it none,
        # so here this shows the output arrives; only Windows itself shows it would not
        # without attaching.
        folder = os.path.dirname(EXE)
        for args, expected in ((("--version",), "Veltoro 2.0\n"),
                               (("--help",), "Usage: veltoro [--scale N]")):
            command = f"cd '{folder}' && wine cmd /c veltoro.exe {' '.join(args)}"
            result = subprocess.run(["script", "-qec", command, "/dev/null"], env=self.wine_env,
                                    stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
            self.assertEqual(result.returncode, 0, result.stderr)
            shown = console_text(result.stdout)
            self.assertIn(expected, shown, args)
            if args == ("--help",):
                self.assertIn("--fullscreen", shown)
                self.assertIn("display's scaling, 150 % and 200 % giving 2", shown)

    def test_without_its_fonts_folder_and_arial_a_message_box_says_the_text_has_no_font(self):
        alone = os.path.join(self.work_dir, "alone")
        os.makedirs(alone)
        shutil.copy(EXE, alone)
        game = self.start_exe(os.path.join(alone, "veltoro.exe"), wait=False)
        deadline = time.monotonic() + 30
        while not self.boxes_titled(NO_FONT_TITLE):
            self.assertTrue(game.alive(), game.stderr())
            self.assertLess(time.monotonic(), deadline, f"no {NO_FONT_TITLE!r}: {game.stderr()!r}")
            time.sleep(0.05)
        # Return closes it, as its one button has the focus.
        while self.boxes_titled(NO_FONT_TITLE):
            self.assertLess(time.monotonic(), deadline, "the box stays")
            box = self.boxes_titled(NO_FONT_TITLE)[0]
            self.server.run("xdotool", "windowfocus", "--sync", str(box), check=False)
            self.server.run("xdotool", "key", "Return")
            time.sleep(0.2)
        game.wait_for_window()
        # The line on standard error comes once the font is looked for, after the window shows.
        while 'no font for "Arial" found' not in game.stderr():
            self.assertTrue(game.alive(), game.stderr())
            self.assertLess(time.monotonic(), deadline, f"no line on stderr: {game.stderr()!r}")
            time.sleep(0.05)
        game.close()
        game.wait_exit(timeout=15)
        # Beside its fonts folder the game says nothing of the kind: the menu comes to rest
        # (a box would hold the game before its first glide) with none shown.
        game = self.start_exe(EXE)
        match_steps.menu_at_rest(game)
        self.assertEqual(self.boxes_titled(NO_FONT_TITLE), [])
        game.close()
        game.wait_exit(timeout=15)
        self.assertNotIn("no font", game.stderr())


if __name__ == "__main__":
    unittest.main(verbosity=2)
