"""A match between two people on the real game: Enter starts it, moves are made with the arrow
keys and Enter and with clicks on the cells, every stone shows on its cell in its player's colour,
and Esc returns to the main menu."""

import time

import harness

MENU_AT = (320, 155)   # where the main menu rests
BOARD_AT = (112, 30)   # where the board rests during a match
STONE_SIZE = (44, 32)  # the large stone pictures
# The default stone colours: player 1 blue, player 2 yellow.
PICTURE_OF_SIDE = {+1: "F1V", -1: "F6V"}


def lattice_x_tenths(col, row):
    """The lattice point's x of a cell relative to the board, in tenths of a pixel."""
    return (col - 1) * 489 + row * 151


def rounded(tenths, col, row):
    """tenths / 10 rounded to the nearest pixel, the half to even but for (7,1) and (8,2)."""
    whole, rest = divmod(tenths, 10)
    if rest > 5 or (rest == 5 and ((col, row) in ((7, 1), (8, 2)) or whole % 2 == 1)):
        whole += 1
    return whole


def stone_place(col, row):
    """Top-left corner of a cell's large stone in the window, with the board in the match."""
    x = rounded(BOARD_AT[0] * 10 + lattice_x_tenths(col, row) + 20, col, row)
    return x, BOARD_AT[1] + (8 - row) * 50 + 6


def cell_centre(col, row):
    """The point the pointer goes to for a cell: board + lattice + (24, 22)."""
    x = BOARD_AT[0] + round((lattice_x_tenths(col, row) + 240) / 10)
    return x, BOARD_AT[1] + (8 - row) * 50 + 22


# ---- The capture rule, to know the position each move leads to ----
DIRECTIONS = [(dc, dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1) if (dc, dr) != (0, 0)]


def turned_by(stones, col, row, side):
    if (col, row) in stones:
        return []
    turned = []
    for dc, dr in DIRECTIONS:
        run, c, r = [], col + dc, row + dr
        while stones.get((c, r)) == -side:
            run.append((c, r))
            c, r = c + dc, r + dr
        if run and stones.get((c, r)) == side:
            turned += run
    return turned


def play(stones, col, row, side):
    turned = turned_by(stones, col, row, side)
    assert turned, f"({col},{row}) is not a move of side {side}"
    after = dict(stones)
    for cell in turned:
        after[cell] = side
    after[(col, row)] = side
    return after


def share_matching(image, picture, left, top, keyed):
    """The share of the picture's pixels (white ones left out when keyed) that the image shows
    at (left, top)."""
    same = total = 0
    for y in range(picture.height):
        for x in range(picture.width):
            colour = picture.pixel(x, y)
            if keyed and colour == 0xFFFFFF:
                continue
            total += 1
            same += image.pixel(left + x, top + y) == colour
    return same / total if total else 0.0


class Play(harness.GameTest):
    def setUp(self):
        super().setUp()
        self.board = harness.data_picture("DOSKA")
        self.stones_pictures = {side: harness.data_picture(name)
                                for side, name in PICTURE_OF_SIDE.items()}

    def wrong_cells(self, image, stones, skip=()):
        """The cells whose picture does not show what stones holds (a stone of its side's
        colour, or the bare board)."""
        wrong = []
        for col in range(1, 9):
            for row in range(1, 9):
                if (col, row) in skip:
                    continue
                left, top = stone_place(col, row)
                side = stones.get((col, row))
                if side is None:
                    bare = self.board.crop((left - BOARD_AT[0], top - BOARD_AT[1],
                                            left - BOARD_AT[0] + STONE_SIZE[0],
                                            top - BOARD_AT[1] + STONE_SIZE[1]))
                    ok = share_matching(image, bare, left, top, keyed=False) > 0.9
                else:
                    ok = share_matching(image, self.stones_pictures[side], left, top,
                                        keyed=True) > 0.9
                if not ok:
                    wrong.append((col, row, side))
        return wrong

    def wait_for_position(self, game, stones, what, skip=()):
        try:
            return game.wait_for_frame(lambda im: not self.wrong_cells(im, stones, skip),
                                       what=what)
        except AssertionError:
            shot = game.screenshot()
            self.save_screenshot(shot, "unexpected")
            raise AssertionError(f"{what}: cells shown wrong {self.wrong_cells(shot, stones, skip)}")

    def wait_still(self, game, what):
        previous = [game.screenshot()]

        def still(image):
            same = image.rgb == previous[0].rgb
            previous[0] = image
            return same

        return game.wait_for_frame(lambda im: still(im) or (time.sleep(0.25) and False),
                                   what=what)

    def test_two_people_play_with_keys_and_clicks_then_leave(self):
        game = self.start_game()
        menu = harness.data_picture("MENU")
        corner = menu.pixel(5, 5)
        menu_in = lambda im: im.pixel(MENU_AT[0] + 5, MENU_AT[1] + 5) == corner
        game.wait_for_frame(menu_in, what="the main menu")
        self.wait_still(game, "the main menu at rest")
        game.focus()

        # Options: player 2's kind (line 3) from "2. BeginneR" two steps back to "2. HumaN".
        for key in ("Down", "Return", "Down", "Down", "Down", "Left", "Left", "Escape"):
            game.key(key)
        game.wait_for_frame(menu_in, what="the main menu after the options")
        self.wait_still(game, "the main menu at rest again")

        game.key("Return")  # "Wanna plaY", the marker still hidden on line 0
        stones = {(4, 4): -1, (5, 5): -1, (4, 5): +1, (5, 4): +1}
        self.wait_for_position(game, stones, "the starting position in the middle")
        self.wait_still(game, "the match at rest")

        # Player 1 with the keyboard: the first arrow shows the cursor on (4,3), Enter plays.
        cursor = (4, 3)
        game.key("Down")
        game.key("Return")
        stones = play(stones, 4, 3, +1)
        shot = self.wait_for_position(game, stones, "player 1's move on (4,3)", skip=[cursor])
        self.save_screenshot(shot, "keyboard-move")

        # Player 2 with the mouse on (5,3).
        game.click(*cell_centre(5, 3))
        stones = play(stones, 5, 3, -1)
        shot = self.wait_for_position(game, stones, "player 2's click on (5,3)", skip=[cursor])
        self.save_screenshot(shot, "click-move")

        # Player 1 again by keys: two steps right to (6,3), turning two stones.
        game.key("Right")
        game.key("Right")
        cursor = (6, 3)
        game.key("Return")
        stones = play(stones, 6, 3, +1)
        self.wait_for_position(game, stones, "player 1's move on (6,3)", skip=[cursor])

        # Player 2 clicks (3,3); player 1 clicks the first cell where it can move.
        game.click(*cell_centre(3, 3))
        stones = play(stones, 3, 3, -1)
        self.wait_for_position(game, stones, "player 2's click on (3,3)", skip=[cursor])
        move = next((c, r) for c in range(1, 9) for r in range(1, 9)
                    if (c, r) != cursor and turned_by(stones, c, r, +1))
        game.click(*cell_centre(*move))
        stones = play(stones, *move, +1)
        shot = self.wait_for_position(game, stones, f"player 1's click on {move}", skip=[cursor])
        self.save_screenshot(shot, "after-five-moves")

        # A release away from the cell pressed makes no move.
        legal = [(c, r) for c in range(1, 9) for r in range(1, 9)
                 if (c, r) != cursor and turned_by(stones, c, r, -1)]
        game.move(*cell_centre(*legal[0]))
        game.mouse_down()
        game.move(*cell_centre(*legal[1]))
        game.mouse_up()
        game.move(600, 470)  # off the board: the ghost goes
        still = self.wait_still(game, "the board after the release elsewhere")
        self.assertEqual(self.wrong_cells(still, stones, skip=[cursor]), [])

        game.key("Escape")
        game.wait_for_frame(menu_in, what="the main menu after Esc")
        self.save_screenshot(self.wait_still(game, "the main menu at rest after the match"),
                             "back-in-the-menu")
        game.close()
        self.assertEqual(game.wait_exit(timeout=2), 0)


if __name__ == "__main__":
    harness.main()
