"""The window's place and size under a real window manager (openbox) and without one.

On a 1366x768 laptop screen under openbox: ten starts in one folder put the frame at the same
place, a dragged window comes back there, one off the screen is centred, a scale too large for
the screen shrinks to one that fits, full screen fills the screen and F11 leaves and enters it,
and the window's class and start-up notification match the desktop entry. On a large screen, with
and without openbox: the window comes back where it was at every scale. With and without openbox,
a window unmapped and mapped again (full screen or not) shows its picture again, and full screen
stays full screen (bench/remap_repaint.py measures how soon the picture is back)."""

import shutil
import subprocess
import tempfile
import time
import unittest

import harness


def helper(server, *args, check=True):
    """Runs the X11 helper on the server; returns its output without the last newline."""
    return server.run(harness.x11_helper(), *args, check=check).rstrip("\n")


class PlacedWindow(harness.GameTest):
    """Helpers: the frame's place, a start that waits for the window to stand still."""

    def outer(self, game):
        """The frame's rectangle (x, y, width, height) around the game's window."""
        return tuple(int(v) for v in helper(self.server, "outer", str(game.window)).split())

    def start_settled(self, args=(), env=None):
        """Starts the game and waits until its frame stands still."""
        game = self.start_game(args=args, env=env)
        last, deadline = None, time.monotonic() + 5
        while time.monotonic() < deadline:
            now = (self.outer(game), game.geometry())
            if now == last:
                return game
            last = now
            time.sleep(0.1)
        return game

    def close(self, game):
        game.close()
        self.assertEqual(game.wait_exit(), 0)

    def check_every_scale_comes_back_where_it_was(self):
        """At each scale: the window dragged to a place, then two more starts, at that place."""
        for scale in range(1, 5):
            with self.subTest(scale=scale):
                game = self.start_settled(args=("--scale", str(scale)))
                self.assertEqual(game.geometry()[2:], (640 * scale, 480 * scale))
                self.server.run("xdotool", "windowmove", "--sync", str(game.window),
                                str(10 + scale), str(20 + scale))
                time.sleep(0.3)
                placed = self.outer(game)
                self.close(game)
                for _ in range(2):
                    game = self.start_settled(args=("--scale", str(scale)))
                    self.assertEqual(self.outer(game), placed)
                    self.close(game)


class RemappedWindow(PlacedWindow):
    """Helpers: unmapping and mapping the window again, as a desktop's switch of workspaces or
    a minimise and restore do."""

    def check_the_picture_comes_back_after_a_remap(self, args, size):
        game = self.start_settled(args=args)
        self.assertEqual(game.geometry()[2:], size)
        width, height = size
        # The demonstration behind the menu changes the board; the menu itself rests once it has
        # glided in.
        menu_box = (width // 2 - 40, height // 2 - 20, width // 2 + 40, height // 2 + 20)
        last = None
        while True:
            shown = game.wait_for_frame(
                lambda image: image.pixel(width // 2, height // 2) not in (0, harness.EMPTY),
                what="the menu").crop(menu_box).rgb
            if shown == last:
                break
            last = shown
            time.sleep(0.3)
        for _ in range(3):
            said = helper(self.server, "remap", str(game.window))
            self.assertTrue(said.startswith("repainted_ms="), said)
            game.wait_for_frame(lambda image: image.crop(menu_box).rgb == shown, timeout=5,
                                what="the picture back as it was")
            self.assertEqual(game.geometry()[2:], size, "the window keeps its size")
        self.close(game)
        self.assertEqual(game.stderr(), "")


class RemapWithoutWindowManager(RemappedWindow):
    screen_size = (1366, 768)

    def test_full_screen_shows_its_picture_again_after_an_unmap_and_a_map(self):
        self.check_the_picture_comes_back_after_a_remap(("--fullscreen",), (1366, 768))

    def test_a_window_shows_its_picture_again_after_an_unmap_and_a_map(self):
        self.check_the_picture_comes_back_after_a_remap((), (640, 480))


class WithOpenbox(PlacedWindow):
    """A class whose X server runs openbox, with a home folder of its own, so the player's
    configuration plays no part."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls._home = tempfile.mkdtemp(prefix="veltoro-openbox-")
        cls.manager = subprocess.Popen(["openbox", "--sm-disable"],
                                       env=cls.server.environment({"HOME": cls._home}),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while subprocess.run([harness.x11_helper(), "managed"], env=cls.server.environment(),
                             capture_output=True).returncode != 0:
            if time.monotonic() > deadline or cls.manager.poll() is not None:
                raise RuntimeError("openbox did not start")
            time.sleep(0.05)

    @classmethod
    def tearDownClass(cls):
        cls.manager.terminate()
        cls.manager.wait()
        shutil.rmtree(cls._home, ignore_errors=True)
        super().tearDownClass()


@unittest.skipIf(shutil.which("openbox") is None, "openbox is not installed (apt-get install openbox)")
class RemapUnderOpenbox(WithOpenbox, RemappedWindow):
    screen_size = (1366, 768)

    def test_full_screen_shows_its_picture_again_after_an_unmap_and_a_map(self):
        self.check_the_picture_comes_back_after_a_remap(("--fullscreen",), (1366, 768))


# Room for the window at four times its size, with a frame.
LARGE_SCREEN = (2600, 2000)


@unittest.skipIf(shutil.which("openbox") is None, "openbox is not installed (apt-get install openbox)")
class EveryScaleUnderOpenbox(WithOpenbox):
    screen_size = LARGE_SCREEN

    def test_at_every_scale_the_window_comes_back_where_it_was(self):
        self.check_every_scale_comes_back_where_it_was()


class EveryScaleWithoutAWindowManager(PlacedWindow):
    screen_size = LARGE_SCREEN

    def test_at_every_scale_the_window_comes_back_where_it_was(self):
        self.check_every_scale_comes_back_where_it_was()


@unittest.skipIf(shutil.which("openbox") is None, "openbox is not installed (apt-get install openbox)")
class UnderOpenbox(WithOpenbox):
    screen_size = (1366, 768)

    def test_ten_starts_in_one_folder_keep_the_frame_in_one_place(self):
        places = []
        for _ in range(10):
            game = self.start_settled()
            places.append(self.outer(game)[:2])
            self.close(game)
        # The first start centres the frame: (1366 - 642) / 2, (768 - 501) / 2 with openbox's
        # one-pixel border and 20-pixel title bar.
        _, _, width, height = self.outer(self.start_settled())
        self.assertEqual(places[0], ((1366 - width) // 2, (768 - height) // 2))
        self.assertEqual(places, [places[0]] * 10, f"frame places {places}")

    def test_a_dragged_window_comes_back_where_it_was_and_one_off_the_screen_is_centred(self):
        game = self.start_settled()
        self.server.run("xdotool", "windowmove", "--sync", str(game.window), "200", "90")
        time.sleep(0.3)
        moved = self.outer(game)
        self.close(game)
        for _ in range(3):
            game = self.start_settled()
            self.assertEqual(self.outer(game), moved)
            self.close(game)
        # Dragged partly below the screen: the top is centred, the left stays.
        self.server.run("xdotool", "windowmove", "--sync", str(self.start_settled().window),
                        "200", "500")
        time.sleep(0.3)
        game = self.games[-1]
        left = self.outer(game)[0]
        self.close(game)
        game = self.start_settled()
        x, y, width, height = self.outer(game)
        self.assertEqual((x, y), (left, (768 - height) // 2))
        self.close(game)

    def test_double_size_that_does_not_fit_opens_at_the_largest_scale_that_does(self):
        game = self.start_settled(args=("--scale", "2"))
        x, y, width, height = self.outer(game)
        self.assertEqual(game.geometry()[2:], (640, 480), "scale 1 chosen")
        self.assertTrue(x >= 0 and y >= 0 and x + width <= 1366 and y + height <= 768,
                        f"the frame {x, y, width, height} lies on the screen")
        self.close(game)
        lines = game.stderr().splitlines()
        self.assertEqual(lines, ["veltoro: --scale 2 does not fit the screen's usable 1366x768; "
                                 "showing --scale 1"])

    def test_full_screen_fills_the_height_and_f11_switches_back_and_forth(self):
        game = self.start_settled(args=("--fullscreen",))
        self.assertEqual(game.geometry()[2:], (1366, 768))
        frame = game.wait_for_frame(lambda image: image.pixel(683, 384) != 0,
                                    what="the frame on full screen")
        self.save_screenshot(frame, "full-screen-1366x768")
        column = [frame.pixel(683, y) for y in range(768)]
        covered = sum(1 for pixel in column if pixel != 0) / 768
        self.assertGreaterEqual(covered, 0.9, f"the picture covers {covered:.0%} of the height")
        game.focus()
        game.key("F11")
        time.sleep(0.5)
        self.assertEqual(game.geometry()[2:], (640, 480), "F11 leaves full screen")
        x, y, width, height = self.outer(game)
        self.assertEqual((x, y), ((1366 - width) // 2, (768 - height) // 2),
                         "the window stands where a plain start puts it")
        game.key("F11")
        time.sleep(0.5)
        self.assertEqual(game.geometry()[2:], (1366, 768), "F11 enters full screen again")
        self.close(game)
        self.assertEqual(game.stderr(), "")

    def test_the_window_class_and_start_up_notification_match_the_desktop_entry(self):
        listener = subprocess.Popen([harness.x11_helper(), "startup-message"],
                                    env=self.server.environment(), stdout=subprocess.PIPE)
        try:
            self.assertEqual(listener.stdout.readline().strip(), b"ready")
            game = self.start_settled(env={"DESKTOP_STARTUP_ID": "veltoro-test_TIME42"})
            self.assertEqual(helper(self.server, "class", str(game.window)), "veltoro Veltoro")
            self.assertEqual(helper(self.server, "startup-id", str(game.window)),
                             "veltoro-test_TIME42")
            message, _ = listener.communicate(timeout=5)
            self.assertEqual(message.decode().strip(), "remove: ID=veltoro-test_TIME42")
            self.close(game)
        finally:
            listener.kill()
            listener.wait()


if __name__ == "__main__":
    harness.main()
