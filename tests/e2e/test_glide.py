"""The glide of the main menu on the real window, and the way back to it from a match."""

import time

import harness

# Where the main menu, the title and the menu lines rest once the main menu is up.
MENU_AT = (320, 155)
TITLE_AT = (250, 30)
MENU_LINES = 4
MENU_HEIGHT = 286


def sprite_shows(image, sprite, at, step=3):
    """The share (0..1) of the sprite's drawn pixels (all but pure white) that the image shows
    unchanged with the sprite's top-left corner at `at`."""
    left, top = at
    same = total = 0
    for y in range(0, sprite.height, step):
        for x in range(0, sprite.width, step):
            colour = sprite.pixel(x, y)
            if colour == 0xFFFFFF or not (0 <= left + x < image.width and 0 <= top + y < image.height):
                continue
            total += 1
            same += image.pixel(left + x, top + y) == colour
    return same / total if total else 0.0


def dark_pixels_per_line(image, menu):
    """For each menu line, the pixels of its band that are darker than the menu frame ever is
    and differ from it there: the black text of the line."""
    left, top = MENU_AT
    band = MENU_HEIGHT / (MENU_LINES + 2)
    counts = []
    for line in range(MENU_LINES + 1):  # the four lines, then the empty band below them
        y0, y1 = int(top + (line + 1) * band), int(top + (line + 2) * band)
        count = 0
        for y in range(y0, y1):
            for x in range(left + 30, left + 290):
                colour = image.pixel(x, y)
                r, g, b = colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF
                if r + g + b < 150 and colour != menu.pixel(x - left, y - top):
                    count += 1
        counts.append(count)
    return counts


def pointer_off_the_menu(game):
    """Puts the pointer in the window's top-left corner, away from every menu line. (Without
    --sync: xdotool would wait forever for a move when the pointer is already there.)"""
    game.server.run("xdotool", "mousemove", "--window", str(game.window), "5", "5")


class Glide(harness.GameTest):
    def setUp(self):
        super().setUp()
        self.title = harness.data_picture("VELTORO")
        self.menu = harness.data_picture("MENU")

    def assert_main_menu(self, image, name):
        path = self.save_screenshot(image, name)
        self.assertGreater(sprite_shows(image, self.title, TITLE_AT), 0.99,
                           f"the title rests at {TITLE_AT} ({path})")
        self.assertGreater(sprite_shows(image, self.menu, MENU_AT), 0.8,
                           f"the main menu's frame rests at {MENU_AT} ({path})")
        counts = dark_pixels_per_line(image, self.menu)
        for line, count in enumerate(counts[:MENU_LINES]):
            self.assertGreater(count, 40, f"text on menu line {line} ({path}): {counts}")
        self.assertLess(counts[MENU_LINES], 10, f"nothing below the last line ({path})")

    def main_menu_shown(self, image):
        try:
            self.assert_main_menu(image, "waiting")
            return True
        except AssertionError:
            return False

    def test_the_main_menu_glides_in(self):
        game = self.start_game()
        pointer_off_the_menu(game)
        first = game.wait_for_frame(lambda image: image.colours(step=8) != {harness.EMPTY},
                                    timeout=10, what="the first frame")
        first_seen = time.monotonic()
        time.sleep(max(0.0, first_seen + 0.3 - time.monotonic()))
        early = game.screenshot()
        time.sleep(max(0.0, first_seen + 2.5 - time.monotonic()))
        late = game.screenshot()
        self.save_screenshot(first, "first")
        self.save_screenshot(early, "0.3s")

        self.assertLess(early.share_like(late), 0.9, "the picture changes as the items glide")
        self.assert_main_menu(late, "2.5s")

    def test_enter_then_escape_returns_to_the_main_menu(self):
        game = self.start_game()
        pointer_off_the_menu(game)
        game.wait_for_frame(self.main_menu_shown, timeout=15, what="the main menu at rest")
        game.focus()
        game.key("Return")  # the hidden marker stands on "Wanna plaY": a match starts
        last = [None]

        def match_at_rest(image):
            still = last[0] is not None and image.rgb == last[0].rgb
            last[0] = image
            return still and sprite_shows(image, self.title, TITLE_AT) < 0.1

        match = game.wait_for_frame(match_at_rest, timeout=15, what="the match screen at rest")
        self.save_screenshot(match, "match")
        self.assertLess(sprite_shows(match, self.menu, MENU_AT), 0.5, "the main menu has left")

        game.key("Escape")
        # The main menu arrives after one second, the board and the panel after two; the top of
        # the picture (emblem and title) keeps still only once the panel has gone too.
        top = (0, 0, harness.WIDTH, 150)
        last[0] = None

        def menu_at_rest(image):
            still = last[0] is not None and image.crop(top).rgb == last[0].crop(top).rgb
            last[0] = image
            return still and self.main_menu_shown(image)

        back = game.wait_for_frame(menu_at_rest, timeout=15, what="the main menu after Escape")
        self.assert_main_menu(back, "back")
        self.assertGreater(sprite_shows(back, harness.data_picture("ZNACKA"), (0, 0)), 0.99,
                           "the emblem is back in its corner")
        self.assertTrue(game.alive())


if __name__ == "__main__":
    harness.main()
