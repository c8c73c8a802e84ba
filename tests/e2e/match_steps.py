"""Steps shared by the scenarios that play a match to its end and type the names: waiting for a
screen at rest, and the nine moves of a person-against-person match that player 1 wins."""

import harness

# The band of rank 2 in the high-score window resting at (5, 5): lines 5 + 30 * 2 - 26 .. + 29.
RANK_2_BAND = (5, 39, 636, 69)
# The high-score window's rows.
TABLE_BOX = (5, 5, 636, 311)

# A game that ends after nine moves with both sides stuck, player 1 ahead 1019 to 972
# (cells as (column, row); columns run right, rows up on the oblique board).
MOVES = [(3, 4), (3, 3), (3, 2), (2, 4), (1, 5), (6, 4), (7, 4), (3, 5), (4, 6)]


def settled(game, box, condition=lambda image: True, what="a picture at rest"):
    """Waits until box looks the same in two screenshots in a row and condition holds."""
    last = [None]

    def resting(image):
        now, before = image.crop(box).rgb, last[0]
        last[0] = now
        return now == before and condition(image)

    return game.wait_for_frame(resting, timeout=20, what=what)


def menu_at_rest(game):
    """The main menu, resting."""
    return settled(game, (330, 165, 630, 430),
                   lambda image: image.pixel(480, 300) != harness.EMPTY,
                   what="the main menu at rest")


def table_at_rest(game, menu, what, unlike=None):
    """Waits for the high-score window at rest over where the main menu was (and, given unlike,
    with a rank-2 band other than that one)."""
    def shown(image):
        if image.crop(TABLE_BOX).share_like(menu.crop(TABLE_BOX)) > 0.5:
            return False
        return unlike is None or image.crop(RANK_2_BAND).rgb != unlike.crop(RANK_2_BAND).rgb

    return settled(game, TABLE_BOX, shown, what=what)


def keys(game, *names):
    """Presses and releases each key in turn."""
    for name in names:
        game.key(name)


def play_moves(game):
    """Plays MOVES with the keyboard from the cursor's start cell."""
    col, row = 4, 4  # where the board cursor starts
    for target_col, target_row in MOVES:
        while col < target_col:
            game.key("Right")
            col += 1
        while col > target_col:
            game.key("Left")
            col -= 1
        while row < target_row:
            game.key("Up")
            row += 1
        while row > target_row:
            game.key("Down")
            row -= 1
        game.key("Return")


def person_against_person(game, menu):
    """From the main menu at rest: player 2 becomes a person, back to the menu."""
    keys(game, "Down", "Return", "Down", "Down", "Down", "Left", "Left", "Escape")
    return menu_at_rest(game)


def win_a_match(game, menu):
    """From the main menu at rest (player 2 a person): a match played to its end and left, so
    the high-score window glides in for the names; returns it at rest."""
    game.key("Return")
    settled(game, (0, 0, 640, 480), lambda image: image.share_like(menu) < 0.5,
            what="the match board")
    play_moves(game)
    settled(game, (0, 0, 640, 480), what="the end of the match")
    game.key("Return")
    return table_at_rest(game, menu, "name entry")


def type_names(game, menu, blank, first, second):
    """Types the two names (lower-case letters) into the new row, each ended by Enter; returns
    the high-score view at rest afterwards."""
    keys(game, *first)
    keys(game, "Return")
    keys(game, *second)
    keys(game, "Return")
    return table_at_rest(game, menu, "the high-score view with the new row", unlike=blank)


def finish_a_name(game, first, second):
    """From the main menu of a fresh game: a match of two people won, and both names typed."""
    game.focus()
    menu = menu_at_rest(game)
    menu = person_against_person(game, menu)
    blank = win_a_match(game, menu)
    type_names(game, menu, blank, first, second)
