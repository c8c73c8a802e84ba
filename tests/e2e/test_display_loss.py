"""The display goes away under a running game (a desktop logout, a crashed X server): the game
saves what it holds and ends with status 0, so a name finished before is in the file."""

import os

import harness
import match_steps


class DisplayLoss(harness.GameTest):
    # Each test kills its X server, so each gets one of its own.
    @classmethod
    def setUpClass(cls):
        pass

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        super().setUp()
        self.server = harness.XServer()
        self.server.start()

    def tearDown(self):
        super().tearDown()
        self.server.stop()

    def test_a_name_finished_before_the_x_server_ends_is_in_the_file(self):
        game = self.start_game()
        menu = match_steps.menu_at_rest(game)
        game.focus()
        menu = match_steps.person_against_person(game, menu)
        blank = match_steps.win_a_match(game, menu)
        shown = match_steps.type_names(game, menu, blank, "ada", "bo")
        self.save_screenshot(shown, "name-finished")

        self.server.stop()  # the display is gone: no close request, no window any more
        self.assertEqual(game.wait_exit(timeout=5), 0)
        self.assertEqual(game.stderr(), "")
        rows = harness.table_rows(os.path.join(self.work_dir, "veltoro.tab"))
        self.assertIsNotNone(rows, "the file is whole and valid")
        self.assertIn((0, 2, 1019, "ada", "bo"), rows)

    def test_the_display_lost_during_the_first_glide_still_saves(self):
        game = self.start_game()
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")
        self.server.stop()
        self.assertEqual(game.wait_exit(timeout=5), 0)
        self.assertIsNotNone(harness.table_rows(os.path.join(self.work_dir, "veltoro.tab")))

    def test_the_display_lost_while_the_failure_box_is_up_ends_the_game(self):
        game = self.start_game(preexec_fn=harness.small_files)
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")
        game.close()
        game.wait_for_top_level("Veltoro: the high scores were not saved")
        self.server.stop()
        self.assertEqual(game.wait_exit(timeout=5), 1, "the box does not outlive the display")
        self.assertIn("cannot save the high scores", game.stderr())


if __name__ == "__main__":
    harness.main()
