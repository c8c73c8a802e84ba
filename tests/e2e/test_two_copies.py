"""Two copies of the game in one folder, each finishing a name: whichever closes last, and also
when the one closing first is on a disk whose every flush takes four seconds, both names are in
the table file afterwards, and the default rows both started from are not doubled."""

import os
import shutil
import time

import harness
import match_steps


class TwoCopies(harness.GameTest):
    # Wide enough for the two windows side by side, so each can be looked at.
    @classmethod
    def setUpClass(cls):
        cls.server = harness.XServer(width=1300, height=600)
        cls.server.start()

    def start_copy(self, left, wrapper=()):
        game = self.start_game(wrapper=wrapper)
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame", timeout=30)
        self.server.run("xdotool", "windowmove", "--sync", str(game.window), str(left), "0")
        return game

    def both_names_survive(self, close_first_the_first):
        first = self.start_copy(0)
        second = self.start_copy(650)  # both have read the same (missing) file
        match_steps.finish_a_name(first, "ann", "al")
        match_steps.finish_a_name(second, "bob", "bo")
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

    def test_two_copies_one_flushing_for_four_seconds_keep_both_names(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed")
        slow = self.start_copy(0, wrapper=("strace", "-f", "-qq", "-o", "/dev/null",
                                           "-e", "trace=fsync",
                                           "-e", "inject=fsync:delay_enter=4000000"))
        quick = self.start_copy(650)
        match_steps.finish_a_name(slow, "slow", "sl")
        match_steps.finish_a_name(quick, "quick", "qu")
        slow.close()
        time.sleep(1.0)  # the slow copy is inside its first flush now
        self.assertTrue(slow.alive(), "the slow copy is still saving")
        quick.close()
        self.assertEqual(quick.wait_exit(timeout=20), 0)
        self.assertEqual(slow.wait_exit(timeout=30), 0)
        rows = harness.table_rows(os.path.join(self.work_dir, "veltoro.tab"))
        self.assertIsNotNone(rows)
        names = [(row[3], row[4]) for row in rows if row[0] == 0]
        self.assertIn(("slow", "sl"), names)
        self.assertIn(("quick", "qu"), names)
        self.assertEqual(sorted(entry for entry in os.listdir(self.work_dir)
                                if not entry.startswith("stderr-")), ["veltoro.tab"])


if __name__ == "__main__":
    harness.main()
