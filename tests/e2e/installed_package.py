"""The installed Debian package: started from its desktop entry the game opens and keeps its table
file in the player's data directory; the "Play at double size" action opens the 1280x960 window;
the installed program tells its version and the manual page renders.

Not a CTest test: scripts/test runs it between installing and purging the package, with
VELTORO_BIN=/usr/games/veltoro and VELTORO_X11_HELPER from a build.
"""

import configparser
import os
import shutil
import subprocess
import tempfile

import harness

DESKTOP_ENTRY = "/usr/share/applications/net.veltoro.veltoro.desktop"
MANUAL_PAGE = "/usr/share/man/man6/veltoro.6.gz"
# The search path a Debian desktop session gives its programs.
SESSION_PATH = "/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"


class InstalledPackage(harness.GameTest):
    screen_size = (1600, 1200)

    def setUp(self):
        super().setUp()
        self.home = tempfile.mkdtemp(prefix="veltoro-home-")

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.home, ignore_errors=True)

    def entry(self, group):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(DESKTOP_ENTRY)
        return entry[group]

    def start_from_desktop(self, command):
        environment = self.server.environment({"SDL_AUDIODRIVER": "dummy", "HOME": self.home,
                                               "PATH": SESSION_PATH})
        environment.pop("XDG_DATA_HOME", None)
        stderr_path = os.path.join(self.work_dir, "stderr.txt")
        with open(stderr_path, "wb") as stderr:
            process = subprocess.Popen(command.split(), cwd=self.work_dir, env=environment,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=stderr)
        game = harness.Game(self.server, process, self.work_dir, stderr_path)
        self.games.append(game)
        game.wait_for_window()
        return game

    def test_the_desktop_entry_starts_the_game_in_the_players_data_directory(self):
        entry = self.entry("Desktop Entry")
        self.assertEqual((entry["StartupWMClass"], entry["StartupNotify"]), ("Veltoro", "true"))
        game = self.start_from_desktop(entry["Exec"])
        self.assertEqual(game.geometry()[2:], (harness.WIDTH, harness.HEIGHT))
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="the first frame")
        game.close()
        self.assertEqual(game.wait_exit(timeout=5), 0)
        self.assertEqual(game.stderr(), "")
        table = os.path.join(self.home, ".local", "share", "veltoro", "veltoro.tab")
        self.assertTrue(os.path.isfile(table), "the table file is in the data directory")
        self.assertEqual(os.path.getsize(table), 3213)
        self.assertEqual(os.listdir(self.work_dir), ["stderr.txt"],
                         "nothing is written where the desktop happened to start it")

    def test_the_double_size_action_opens_the_1280_by_960_window(self):
        action = self.entry("Desktop Action double-size")
        self.assertEqual(action["Name"], "Play at double size")
        game = self.start_from_desktop(action["Exec"])
        self.assertEqual(game.geometry()[2:], (1280, 960))
        game.wait_for_frame(lambda image: image.pixel(640, 480) != harness.EMPTY,
                            what="the first frame")
        game.close()
        self.assertEqual(game.wait_exit(timeout=5), 0)

    def test_the_installed_program_tells_its_version_and_its_manual_page_renders(self):
        version = subprocess.run(["/usr/games/veltoro", "--version"], capture_output=True,
                                 timeout=10, check=True)
        self.assertEqual(version.stdout, b"Veltoro 2.0\n")
        page = subprocess.run(["man", "-l", MANUAL_PAGE], capture_output=True, timeout=30,
                              env={**os.environ, "MANWIDTH": "80", "MAN_KEEP_STDERR": "1"},
                              check=True)
        self.assertEqual(page.stderr, b"", "groff has nothing to complain about")
        launcher_page = MANUAL_PAGE.replace("veltoro.6", "veltoro-launcher.6")
        self.assertEqual(os.path.realpath(launcher_page), MANUAL_PAGE,
                         "the launcher's page is the game's")
        text = page.stdout.decode()
        for heading in ["SYNOPSIS", "OPTIONS", "RULES", "Winning", "Gamepad", "KEYS", "FILES",
                        "EXIT STATUS", "--scale N", "--fullscreen", "veltoro.tab"]:
            self.assertIn(heading, text)


if __name__ == "__main__":
    harness.main()
