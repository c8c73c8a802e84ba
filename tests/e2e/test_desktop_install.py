"""Installed from the build, started the way the desktop entry starts it: the game opens, and its
table file lands in the player's data directory when it closes."""

import configparser
import os
import shutil
import subprocess
import tempfile

import harness


def build_dir():
    """The build tree of the game under test (VELTORO_BIN is <build>/src/veltoro)."""
    return os.path.dirname(os.path.dirname(harness.veltoro_binary()))


class DesktopInstall(harness.GameTest):
    def setUp(self):
        super().setUp()
        self.prefix = tempfile.mkdtemp(prefix="veltoro-prefix-")
        self.home = tempfile.mkdtemp(prefix="veltoro-home-")
        subprocess.run(["cmake", "--install", build_dir(), "--prefix", self.prefix],
                       check=True, capture_output=True, timeout=60)

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.prefix, ignore_errors=True)
        shutil.rmtree(self.home, ignore_errors=True)

    def desktop_command(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(self.prefix, "share", "applications",
                                "net.veltoro.veltoro.desktop"))
        return entry["Desktop Entry"]["Exec"].split()

    def test_the_desktop_entry_starts_the_game_in_the_players_data_directory(self):
        command = self.desktop_command()
        environment = self.server.environment({
            "SDL_AUDIODRIVER": "dummy",
            "HOME": self.home,
            "PATH": os.path.join(self.prefix, "bin") + os.pathsep + os.environ["PATH"],
        })
        environment.pop("XDG_DATA_HOME", None)
        stderr_path = os.path.join(self.work_dir, "stderr.txt")
        with open(stderr_path, "wb") as stderr:
            process = subprocess.Popen(command, cwd=self.work_dir, env=environment,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=stderr)
        game = harness.Game(self.server, process, self.work_dir, stderr_path)
        self.games.append(game)
        game.wait_for_window()
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="the first frame")
        game.close()
        self.assertEqual(game.wait_exit(timeout=5), 0)

        data_dir = os.path.join(self.home, ".local", "share", "veltoro")
        table = os.path.join(data_dir, "veltoro.tab")
        self.assertTrue(os.path.isfile(table), "the table file is in the data directory")
        self.assertEqual(os.path.getsize(table), 3213)
        self.assertFalse(os.path.exists(os.path.join(self.work_dir, "veltoro.tab")),
                         "nothing is written where the desktop happened to start it")


if __name__ == "__main__":
    harness.main()
