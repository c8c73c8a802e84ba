"""Two copies of the game in one folder, each finishing a name: whichever closes last, both
names are in the table file afterwards, and the default rows both started from are not doubled."""

import os

import harness
import match_steps


class TwoCopies(harness.GameTest):
    # Wide enough for the two windows side by side, so each can be looked at.
    @classmethod
    def setUpClass(cls):
        cls.server = harness.XServer(width=1300, height=600)
        cls.server.start()

    def start_copy(self, left):
        game = self.start_game()
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")
        self.server.run("xdotool", "windowmove", "--sync", str(game.window), str(left), "0")
        return game

    def finish_a_name(self, game, first, second):
        game.focus()
        menu = match_steps.menu_at_rest(game)
        menu = match_steps.person_against_person(game, menu)
        blank = match_steps.win_a_match(game, menu)
        match_steps.type_names(game, menu, blank, first, second)

    def both_names_survive(self, close_first_the_first):
        first = self.start_copy(0)
        second = self.start_copy(650)  # both have read the same (missing) file
        self.finish_a_name(first, "ann", "al")
        self.finish_a_name(second, "bob", "bo")
        order = [first, second] if close_first_the_first else [second, first]
        for game in order:
            game.close()
            self.assertEqual(game.wait_exit(timeout=5), 0)
            self.assertEqual(game.stderr(), "")
        rows = harness.table_rows(os.path.join(self.work_dir, "veltoro.tab"))
        self.assertIsNotNone(rows)
        table0 = [row for row in rows if row[0] == 0]
        names = [(row[3], row[4]) for row in table0]
        self.assertIn(("ann", "al"), names)
        self.assertIn(("bob", "bo"), names)
        # The two new rows (1019 each) at ranks 2 and 3, one default row of each score below.
        self.assertEqual([row[2] for row in table0],
                         [1100, 1019, 1019, 1000, 900, 800, 700, 600, 500, 400])
        self.assertEqual(sorted(entry for entry in os.listdir(self.work_dir)
                                if not entry.startswith("stderr-")), ["veltoro.tab"])

    def test_the_first_copy_closes_first(self):
        self.both_names_survive(close_first_the_first=True)

    def test_the_second_copy_closes_first(self):
        self.both_names_survive(close_first_the_first=False)


if __name__ == "__main__":
    harness.main()
