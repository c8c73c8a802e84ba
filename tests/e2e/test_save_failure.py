"""A save that fails is told to the player in a message box over the game, naming the file, the
reason and where the scores still are; closing the box ends the game with status 1.

The box waits for the player like any message box. Only a failed save shows one, and these
tests close it as a player does; any other test whose save failed would see its game killed
by the harness after the wait for its end timed out, never hang."""

import os
import time

import harness


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()

BOX_TITLE = "Veltoro: the high scores were not saved"


class SaveFailure(harness.GameTest):
    def close_and_read_the_box(self, game, name):
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")
        game.close()
        box = game.wait_for_top_level(BOX_TITLE)
        time.sleep(0.3)  # drawn
        shot = harness.Game(self.server, None, None, None)
        shot.window = box
        self.save_screenshot(shot.screenshot(), name)
        self.assertTrue(game.alive(), "the game waits while the box is up")
        self.server.run("xdotool", "windowfocus", "--sync", str(box))
        self.server.run("xdotool", "key", "Return")
        self.assertEqual(game.wait_exit(timeout=5), 1, "the scores were not saved")
        lines = game.stderr().splitlines()
        self.assertEqual(len(lines), 1, lines)
        return lines[0]

    def test_no_earlier_file_the_box_does_not_say_it_is_kept(self):
        line = self.close_and_read_the_box(self.start_game(preexec_fn=harness.small_files),
                                           "no-earlier-file")
        self.assertIn("veltoro.tab", line)
        self.assertNotIn("the old file is kept", line)
        self.assertIn("there was no earlier file", line)
        self.assertEqual([entry for entry in os.listdir(self.work_dir)
                          if not entry.startswith("stderr-")], [])

    def test_a_write_that_fails_keeps_the_old_file_and_says_so(self):
        table = os.path.join(self.work_dir, "veltoro.tab")
        first = self.start_game()
        first.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                             what="a presented frame")
        first.close()
        self.assertEqual(first.wait_exit(timeout=5), 0)
        old = read_bytes(table)

        line = self.close_and_read_the_box(self.start_game(preexec_fn=harness.small_files),
                                           "old-file-kept")
        self.assertIn("File too large", line)
        self.assertIn("the old file is kept", line)
        self.assertEqual(read_bytes(table), old)
        self.assertEqual(sorted(entry for entry in os.listdir(self.work_dir)
                                if not entry.startswith("stderr-")), ["veltoro.tab"])


if __name__ == "__main__":
    harness.main()
