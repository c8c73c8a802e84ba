"""The three screens a new player sees first, as the real game shows them: the main menu, a
match with a few moves made, and the high-score view. The screenshots are kept for the README
(scripts/screenshots copies them into docs/)."""

import time

import harness

MENU_AT = (320, 155)      # where the main menu rests
BOARD_AT = (112, 30)      # where the board rests during a match
TABLE_AT = (5, 5)         # where the high-score window rests


def stone_centre(col, row):
    """Client pixel at the middle of the large stone of a cell, with the board in the match."""
    x = BOARD_AT[0] + round((col - 1) * 48.9 + row * 15.1) + 2 + 22
    y = BOARD_AT[1] + (8 - row) * 50 + 6 + 16
    return x, y


def wait_still(game, what):
    """Waits until two screenshots a quarter of a second apart are equal (the glide is over)."""
    previous = [game.screenshot()]

    def still(image):
        same = image.rgb == previous[0].rgb
        previous[0] = image
        return same

    return game.wait_for_frame(lambda im: still(im) or (time.sleep(0.25) and False), what=what)


class Showcase(harness.GameTest):
    def test_main_menu_match_and_high_scores(self):
        game = self.start_game()
        menu = harness.data_picture("MENU")
        frame_corner = menu.pixel(5, 5)
        menu_in = lambda im: im.pixel(MENU_AT[0] + 5, MENU_AT[1] + 5) == frame_corner
        game.wait_for_frame(menu_in, what="the main menu")
        shot = wait_still(game, "the main menu at rest")
        self.save_screenshot(shot, "main-menu")
        self.assertGreater(shot.crop((MENU_AT[0], MENU_AT[1], 635, 441)).share_like(menu), 0.6)

        # A match: Enter starts it; the cursor shows with the first arrow, Enter plays there.
        game.focus()
        game.key("Return")
        board = harness.data_picture("DOSKA")
        board_in = lambda im: im.crop((BOARD_AT[0], BOARD_AT[1], BOARD_AT[0] + 525,
                                       BOARD_AT[1] + 446)).share_like(board) > 0.5
        game.wait_for_frame(board_in, what="the board in the middle")
        wait_still(game, "the match screen at rest")

        def occupied(im, col, row):
            x, y = stone_centre(col, row)
            return im.pixel(x, y) != board.pixel(x - BOARD_AT[0], y - BOARD_AT[1])

        self.assertFalse(occupied(game.screenshot(), 4, 3))
        game.key("Down")        # cursor to (4, 3): a legal opening move, shown as a ghost
        game.key("Return")      # play it
        # Player 1's default colour is blue: the large blue stone shows at (4, 3).
        blue_stone = harness.data_picture("F1V").pixel(22, 16)
        game.wait_for_frame(lambda im: im.pixel(*stone_centre(4, 3)) == blue_stone,
                            what="player 1's stone on (4, 3)")
        # The computer (player 2 by default) answers about a second later.
        reply = game.wait_for_frame(
            lambda im: sum(occupied(im, c, r) for c in range(1, 9) for r in range(1, 9)) == 6,
            what="the computer's reply, shown as a ghost")
        self.save_screenshot(reply, "match")

        # Back to the main menu, then the high-score view (its third line).
        game.key("Escape")
        game.wait_for_frame(menu_in, what="the main menu again")
        wait_still(game, "the main menu at rest again")
        game.key("Down")
        game.key("Down")
        game.key("Return")
        background = harness.data_picture("POZ_ROZM")
        # The high-score window darkens its band. Row 217 lies in the gap between the texts of
        # ranks 7 and 8, so every pixel of it is darker than the background there.
        darkened = lambda im: all(
            (im.pixel(x, 217) & 0xFF) < (background.pixel(x, 217) & 0xFF)
            for x in range(8, 632, 8))
        game.wait_for_frame(darkened, what="the high-score window")
        table = wait_still(game, "the high-score view at rest")
        self.save_screenshot(table, "high-scores")
        game.close()
        self.assertEqual(game.wait_exit(timeout=2), 0)


if __name__ == "__main__":
    harness.main()
