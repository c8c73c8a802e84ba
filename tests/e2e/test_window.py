"""The game's window: opening, the first frame, closing, and starting without a display."""

import glob
import os
import subprocess
import time

import harness


class Window(harness.GameTest):
    def test_one_window_named_veltoro_with_a_640_by_480_client_area(self):
        game = self.start_game()
        self.assertEqual(len(game.find_windows()), 1)
        _, _, width, height = game.geometry()
        self.assertEqual((width, height), (harness.WIDTH, harness.HEIGHT))
        # The desktop entry's StartupWMClass names the class; no version in it.
        by_class = self.server.run("xdotool", "search", "--class", "^Veltoro$", check=False)
        self.assertIn(str(game.window), by_class.split(), "window class Veltoro")
        by_name = self.server.run("xdotool", "search", "--classname", "^veltoro$", check=False)
        self.assertIn(str(game.window), by_name.split(), "window instance veltoro")

    def test_the_window_cannot_be_resized_and_carries_the_program_icon(self):
        game = self.start_game()
        hints = game.hints()
        self.assertEqual(hints["min_size"], "640x480")
        self.assertEqual(hints["max_size"], "640x480")
        self.assertEqual(hints["icons"], "64x64")

    def test_without_a_usable_sound_driver_the_game_runs_silently(self):
        game = self.start_game(env={"SDL_AUDIODRIVER": "no-such-driver"})
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")
        game.close()
        self.assertEqual(game.wait_exit(timeout=1.0), 0)
        self.assertEqual(game.stderr(), "")

    def test_choosing_the_sound_driver_itself_the_game_prints_nothing_and_rests_at_the_menu(self):
        # As on a player's desktop: no SDL_AUDIODRIVER. (The build machine has no sound card.)
        game = self.start_game(env={"SDL_AUDIODRIVER": ""})
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")

        def audio_threads():
            names = []
            for comm in glob.glob(f"/proc/{game.process.pid}/task/*/comm"):
                try:
                    with open(comm) as f:
                        names.append(f.read().strip())
                except FileNotFoundError:
                    pass
            return [name for name in names if name.startswith("SDLAudio")]

        # The glide into the main menu plays its cue; a while after it the device rests closed
        # and SDL's audio thread, which fed it silence, is gone.
        deadline = time.monotonic() + 8
        while audio_threads() and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(audio_threads(), [])
        game.close()
        self.assertEqual(game.wait_exit(timeout=1.0), 0)
        self.assertEqual(game.stderr(), "")

    def test_the_first_frame_replaces_the_empty_background(self):
        game = self.start_game()
        frame = game.wait_for_frame(lambda image: image.colours(step=8) != {harness.EMPTY},
                                    what="a presented frame")
        self.save_screenshot(frame, "first-frame")
        self.assertEqual((frame.width, frame.height), (harness.WIDTH, harness.HEIGHT))
        # The composed frame: the background picture wherever no item covers it, and the items
        # (the board at least) over the rest.
        background = harness.data_picture("POZ_ROZM")
        share = frame.share_like(background)
        self.assertGreater(share, 0.2, "the background picture shows around the items")
        self.assertLess(share, 0.9, "items are drawn over the background")

    def test_the_close_request_ends_the_process_with_status_0_within_a_second(self):
        game = self.start_game()
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")
        game.close()  # the first glide is still running: the close comes from its nested pump
        self.assertEqual(game.wait_exit(timeout=1.0), 0)
        self.assertTrue(os.path.exists(os.path.join(self.work_dir, "veltoro.tab")),
                        "the table file is saved on the way out")

    def test_sigterm_ends_the_process_with_status_0_and_saves(self):
        game = self.start_game()
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")
        time.sleep(1.5)  # the glide is over: the top-level loop is waiting for the next tick
        game.terminate()
        self.assertEqual(game.wait_exit(timeout=1.0), 0)
        self.assertTrue(os.path.exists(os.path.join(self.work_dir, "veltoro.tab")))


class NoDisplay(harness.GameTest):
    @classmethod
    def setUpClass(cls):
        pass  # no X server

    @classmethod
    def tearDownClass(cls):
        pass

    def run_without_display(self, env):
        return subprocess.run([harness.veltoro_binary()], cwd=self.work_dir, env=env,
                              capture_output=True, timeout=10)

    def test_without_a_display_one_line_on_stderr_and_status_1(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        if "LSAN_OPTIONS" in env:  # sanitizer builds
            env["LSAN_OPTIONS"] += ":print_suppressions=0"
        for case, environment in [("no DISPLAY", env), ("unreachable DISPLAY",
                                                        {**env, "DISPLAY": ":1999"})]:
            with self.subTest(case):
                result = self.run_without_display(environment)
                self.assertEqual(result.returncode, 1)
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("veltoro: "), lines[0])
                self.assertEqual(result.stdout, b"")
                self.assertEqual(os.listdir(self.work_dir), [], "no table file is written")


if __name__ == "__main__":
    harness.main()
