"""The enlarged window: with --scale 2 the window is 1280x960 and shows every frame pixel as a
2x2 block, a click at twice a menu line's place chooses that line, and the picture shrunk by 2 is
the 1x picture pixel for pixel; --fullscreen=sharp centres the largest whole scale on black, and
--fullscreen fills the screen's height where the whole scale would leave much of it unused."""

import time

import harness

# Inside the main menu's panel once it rests, in frame pixels.
MENU_BOX = (330, 165, 630, 430)
# The middle of "Wanna plaY" in the resting main menu, in frame pixels.
WANNA_PLAY = (480, 226)
# The top-left corner: the emblem in the main menu, the match panel in a match.
CORNER_BOX = (0, 0, 160, 140)
# A corner of the frame that no item of a match reacts to, in frame pixels.
IDLE_CORNER = (5, 5)


def blocks_uniform(image, scale):
    """Whether every scale x scale block of image has one colour."""
    for y in range(0, image.height, scale):
        row = image.rgb[y * image.width * 3:(y + 1) * image.width * 3]
        for k in range(1, scale):
            if image.rgb[(y + k) * image.width * 3:(y + k + 1) * image.width * 3] != row:
                return False
        first = [row[c::3 * scale] for c in range(3)]
        for k in range(1, scale):
            if [row[3 * k + c::3 * scale] for c in range(3)] != first:
                return False
    return True


def shrunk(image, scale):
    """The top-left pixel of every scale x scale block, as an image scale times smaller."""
    width, height = image.width // scale, image.height // scale
    rows = []
    for y in range(height):
        row = image.rgb[y * scale * image.width * 3:(y * scale * image.width + width * scale) * 3]
        out = bytearray(width * 3)
        for c in range(3):
            out[c::3] = row[c::3 * scale]
        rows.append(bytes(out))
    return harness.Image(width, height, b"".join(rows))


class Scaled(harness.GameTest):
    screen_size = (1600, 1200)

    def frames(self, game, scale, box=None):
        """A function taking a screenshot of the frame (the part box of the window, in window
        pixels) shrunk to 640x480."""
        def take():
            image = game.screenshot()
            if box is not None:
                image = image.crop(box)
            return shrunk(image, scale) if scale > 1 else image
        return take

    def wait_until_still(self, take, box=None, differs_from=None, what="a resting picture"):
        """Screenshots (via take) until two in a row agree in box (default: all of it) and the
        first frame has been presented, and, with differs_from, the top-left corner shows
        something else than there; returns the last one."""
        last = [None]

        def still(_):
            now = take()
            before, last[0] = last[0], now
            if now.pixel(480, 300) == harness.EMPTY:
                return False
            if differs_from is not None and \
                    now.crop(CORNER_BOX).rgb == differs_from.crop(CORNER_BOX).rgb:
                return False
            part = (lambda image: image.crop(box).rgb) if box else (lambda image: image.rgb)
            return before is not None and part(now) == part(before)

        self.games[-1].wait_for_frame(still, what=what)
        return last[0]

    def match_at_rest(self, args, scale, left=0, top=0, box=None):
        """Starts a game with args, waits for the main menu to rest, clicks "Wanna plaY" at
        scale times its frame place (offset by left, top) and returns the frame of the match at
        rest, shrunk to 640x480, and the last full screenshot."""
        game = self.start_game(args=args)
        take = self.frames(game, scale, box)
        # The demonstration match goes on behind the menu: only the menu itself rests.
        menu = self.wait_until_still(take, box=MENU_BOX, what="the main menu at rest")
        time.sleep(1.2)  # the board glides for twice as long as the menu; a click waits for it
        game.click(left + WANNA_PLAY[0] * scale, top + WANNA_PLAY[1] * scale)
        game.move(left + IDLE_CORNER[0] * scale, top + IDLE_CORNER[1] * scale)
        match = self.wait_until_still(take, differs_from=menu, what="the match at rest")
        full = game.screenshot()
        game.close()
        self.assertEqual(game.wait_exit(), 0)
        return match, full

    def test_at_double_size_the_window_is_1280_by_960_and_cannot_be_resized(self):
        game = self.start_game(args=("--scale", "2"))
        self.assertEqual(game.geometry()[2:], (1280, 960))
        hints = game.hints()
        self.assertEqual((hints["min_size"], hints["max_size"]), ("1280x960", "1280x960"))
        frame = game.wait_for_frame(lambda image: image.pixel(640, 480) != harness.EMPTY,
                                    what="a presented frame")
        self.assertEqual((frame.width, frame.height), (1280, 960))
        self.assertTrue(blocks_uniform(frame, 2), "every frame pixel is a sharp 2x2 block")

    def test_a_click_at_twice_a_lines_place_chooses_it_and_shows_the_1x_frame_doubled(self):
        plain, _ = self.match_at_rest((), 1)
        doubled, full = self.match_at_rest(("--scale", "2"), 2)
        self.save_screenshot(full, "match-2x")
        self.assertEqual((full.width, full.height), (1280, 960))
        self.assertTrue(blocks_uniform(full, 2), "every frame pixel is a sharp 2x2 block")
        self.assertEqual(doubled.rgb, plain.rgb,
                         "the 2x match shrunk by 2 is the 1x match pixel for pixel")

    def test_a_saved_place_that_does_not_fit_the_larger_window_centres_it(self):
        game = self.start_game()
        self.server.run("xdotool", "windowmove", "--sync", str(game.window), "900", "700")
        game.close()
        self.assertEqual(game.wait_exit(), 0)
        again = self.start_game(args=("--scale", "2"))
        self.assertEqual(again.geometry(), ((1600 - 1280) // 2, (1200 - 960) // 2, 1280, 960))
        again.close()
        self.assertEqual(again.wait_exit(), 0)
        plain = self.start_game()
        self.assertEqual(plain.geometry(), (160, 120, 640, 480),
                         "the next plain run starts where the larger window stood")


class FullScreen(harness.GameTest):
    # The height allows twice the frame, the width three times: scale 2, centred.
    screen_size = (2000, 1000)

    def test_sharp_full_screen_centres_the_doubled_frame_on_black_and_clicks_land_on_it(self):
        left, top = (2000 - 1280) // 2, (1000 - 960) // 2
        box = (left, top, left + 1280, top + 960)
        plain, _ = Scaled.match_at_rest(self, (), 1)
        doubled, full = Scaled.match_at_rest(self, ("--fullscreen=sharp",), 2, left, top, box)
        self.save_screenshot(full, "match-fullscreen")
        self.assertEqual((full.width, full.height), (2000, 1000))
        for margin in [(0, 0, 2000, top), (0, top + 960, 2000, 1000), (0, top, left, top + 960),
                       (left + 1280, top, 2000, top + 960)]:
            part = full.crop(margin)
            self.assertEqual(part.colours(), {0x000000}, f"black around the frame {margin}")
        self.assertTrue(blocks_uniform(full.crop(box), 2))
        self.assertEqual(doubled.rgb, plain.rgb)

    def test_full_screen_fills_the_height_when_the_whole_scale_leaves_a_third_unused(self):
        # 1280x960 would cover 61 % of 2000x1000: the frame is shown 1333x1000 instead.
        game = self.start_game(args=("--fullscreen",))
        frame = game.wait_for_frame(lambda image: image.pixel(1000, 500) != 0,
                                    what="a presented frame")
        self.save_screenshot(frame, "fullscreen-fit")
        left = (2000 - 1333) // 2
        self.assertNotEqual(frame.pixel(1000, 0), 0, "the picture reaches the top")
        self.assertNotEqual(frame.pixel(1000, 999), 0, "and the bottom")
        self.assertEqual(frame.crop((0, 0, left - 1, 1000)).colours(step=7), {0x000000})
        self.assertEqual(frame.crop((left + 1334, 0, 2000, 1000)).colours(step=7), {0x000000})
        game.close()
        self.assertEqual(game.wait_exit(), 0)

    frames = Scaled.frames
    wait_until_still = Scaled.wait_until_still


if __name__ == "__main__":
    harness.main()
