"""A person-against-person match played to its end on the keyboard, the names typed, the table
shown and the game closed; the table file keeps the row for the next start."""

import os

import harness
import match_steps

RANK_2_BAND, TABLE_BOX = match_steps.RANK_2_BAND, match_steps.TABLE_BOX
# The first name's part of that band: its rank and score are drawn over themselves by a name-entry
# redraw but once by a whole frame, so only the name compares across the two.
FIRST_NAME_BOX = (30, 39, 300, 69)


class HighScore(harness.GameTest):
    def settled(self, game, box, condition=lambda image: True, what="a picture at rest"):
        return match_steps.settled(game, box, condition, what)

    def menu_at_rest(self, game):
        return match_steps.menu_at_rest(game)

    def table_at_rest(self, game, menu, what, unlike=None):
        return match_steps.table_at_rest(game, menu, what, unlike)

    def keys(self, game, *names):
        match_steps.keys(game, *names)

    def play_moves(self, game):
        match_steps.play_moves(game)

    def to_name_entry(self, game, menu):
        """From the main menu at rest: player 2 becomes a person, the match is played to its
        end and left; returns the high-score window waiting for the first name."""
        self.keys(game, "Down", "Return", "Down", "Down", "Down", "Left", "Left", "Escape")
        self.menu_at_rest(game)
        game.key("Return")
        self.settled(game, (0, 0, 640, 480), lambda image: image.share_like(menu) < 0.5,
                     what="the match board")
        self.play_moves(game)
        over = self.settled(game, (0, 0, 640, 480), what="the end of the match")
        self.save_screenshot(over, "match-over")
        game.key("Return")  # leaves the match: the high-score window glides in for the names
        return self.table_at_rest(game, menu, "name entry")

    def test_a_match_to_its_end_puts_the_winner_in_the_table_across_a_restart(self):
        game = self.start_game()
        menu = self.menu_at_rest(game)
        game.focus()
        # The default table 0 first, to tell it from the new row later.
        self.keys(game, "Down", "Down", "Return")
        default_table = self.table_at_rest(game, menu, "the default high-score view")
        self.keys(game, "Escape")
        self.menu_at_rest(game)

        blank = self.to_name_entry(game, menu)
        # "Róza" (the dead key gives the acute) with the emblem, then the loser's name.
        game.key("r", modifiers=("shift",))
        self.keys(game, "backslash", "o", "z", "a", "Up")
        typed = self.table_at_rest(game, menu, "the first name typed", unlike=blank)
        self.save_screenshot(typed, "name-entry")
        self.keys(game, "Return")
        game.key("s", modifiers=("shift",))
        self.keys(game, "a", "m", "Return")
        shown = self.table_at_rest(game, menu, "the high-score view with the new row",
                                   unlike=typed)
        self.save_screenshot(shown, "table")
        self.assertNotEqual(shown.crop(RANK_2_BAND).rgb, default_table.crop(RANK_2_BAND).rgb)

        game.close()
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(game.stderr(), "")
        table_file = os.path.join(self.work_dir, "veltoro.tab")
        self.assertEqual(os.path.getsize(table_file), 3213)

        again = self.start_game()
        menu = self.menu_at_rest(again)
        again.focus()
        self.keys(again, "Down", "Down", "Return")
        reopened = self.table_at_rest(again, menu, "the high-score view after the restart")
        self.save_screenshot(reopened, "table-after-restart")
        self.assertEqual(reopened.crop(RANK_2_BAND).rgb, shown.crop(RANK_2_BAND).rgb)

    def test_a_lock_key_released_after_the_dead_key_ends_the_accent(self):
        game = self.start_game()
        menu = self.menu_at_rest(game)
        game.focus()
        blank = self.to_name_entry(game, menu)

        def typed(names, unlike):
            self.keys(game, *names)
            return self.table_at_rest(game, menu, "the name after " + ", ".join(names),
                                      unlike=unlike)

        # Backslash, Caps Lock, a types a plain "a" (Caps Lock once more turns it off again).
        through_lock = typed(["backslash", "Caps_Lock", "a", "Caps_Lock"], blank)
        self.save_screenshot(through_lock, "backslash-caps-lock-a")
        plain = typed(["a"], typed(["BackSpace"], through_lock))
        self.assertEqual(through_lock.crop(FIRST_NAME_BOX).rgb, plain.crop(FIRST_NAME_BOX).rgb)
        # Without the lock key between them the same keys give the acute a, another picture.
        acute = typed(["backslash", "a"], typed(["BackSpace"], plain))
        self.assertNotEqual(acute.crop(FIRST_NAME_BOX).rgb, plain.crop(FIRST_NAME_BOX).rgb)

if __name__ == "__main__":
    harness.main()
