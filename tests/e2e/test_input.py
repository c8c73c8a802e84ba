"""Mouse and keys reach the game through the window; the window's place survives a restart."""

import subprocess

import harness

# Inside the main menu's panel once it rests (its lines and the keyboard marker's place).
MENU_BOX = (330, 165, 630, 430)


def region(image, box):
    return image.crop(box).rgb


class Input(harness.GameTest):
    def menu_at_rest(self, game):
        """Waits until the main menu has glided in; returns the frame then."""
        last = [None]

        def resting(image):
            now, before = region(image, MENU_BOX), last[0]
            last[0] = now
            return image.pixel(480, 300) != harness.EMPTY and now == before

        return game.wait_for_frame(resting, what="the main menu at rest")

    def test_pointer_and_button_reach_the_game(self):
        game = self.start_game()
        resting = self.menu_at_rest(game)
        game.move(480, 320)  # over "High scoreS"
        game.wait_for_frame(lambda image: region(image, MENU_BOX) != region(resting, MENU_BOX),
                            what="the menu line under the pointer lit")
        game.mouse_down()
        game.mouse_up()
        table = game.wait_for_frame(lambda image: image.share_like(resting) < 0.5,
                                    what="the high-score view after the click")
        self.save_screenshot(table, "after-click")

    def test_key_releases_reach_the_game(self):
        game = self.start_game()
        resting = self.menu_at_rest(game)
        game.focus()
        game.key("Down")  # shows the keyboard marker beside a line
        game.wait_for_frame(lambda image: region(image, MENU_BOX) != region(resting, MENU_BOX),
                            what="the keyboard marker in the menu")

    def test_the_keypad_with_num_lock_off_moves_like_the_arrows(self):
        # Xvfb starts with Num Lock off: keypad 2 and 4 are Down and Left.
        game = self.start_game()
        resting = self.menu_at_rest(game)
        game.focus()
        game.key("KP_Down")
        game.key("KP_Down")
        by_keypad = game.wait_for_frame(
            lambda image: region(image, MENU_BOX) != region(resting, MENU_BOX),
            what="the keyboard marker moved by the keypad")
        self.save_screenshot(by_keypad, "keypad-marker")
        game.key("Up")
        game.key("Up")
        game.wait_for_frame(lambda image: region(image, MENU_BOX) != region(by_keypad, MENU_BOX),
                            what="the marker back on the first line")
        game.key("Down")
        game.key("Down")
        game.wait_for_frame(lambda image: region(image, MENU_BOX) == region(by_keypad, MENU_BOX),
                            what="the marker on the line the keypad chose")

        # A match (player 1 is a person): keypad 4 shows the cursor one cell left of the
        # middle, as Left does.
        game.key("Up")
        game.key("Up")
        game.key("Return")
        game.wait_for_frame(lambda image: image.share_like(resting) < 0.5, what="the match")
        board = (0, 0, 640, 480)
        last = [None]

        def resting_board(image):
            now, before = region(image, board), last[0]
            last[0] = now
            return now == before

        start = game.wait_for_frame(resting_board, what="the match board at rest")
        game.key("KP_Left")
        by_keypad = game.wait_for_frame(lambda image: region(image, board) != region(start, board),
                                        what="the board cursor moved by the keypad")
        by_keypad = game.wait_for_frame(resting_board, what="the cursor at rest")
        self.save_screenshot(by_keypad, "keypad-cursor")
        game.key("Right")
        game.wait_for_frame(lambda image: region(image, board) != region(by_keypad, board),
                            what="the cursor one cell right")
        game.key("Left")
        game.wait_for_frame(lambda image: region(image, board) == region(by_keypad, board),
                            what="the cursor back where keypad 4 put it")

    def test_the_window_keeps_its_place_across_a_restart(self):
        game = self.start_game()
        self.menu_at_rest(game)
        self.server.run("xdotool", "windowmove", "--sync", str(game.window), "100", "50")
        self.assertEqual(game.geometry()[:2], (100, 50))
        game.close()
        self.assertEqual(game.wait_exit(), 0)

        again = self.start_game()
        self.assertEqual(again.geometry(), (100, 50, harness.WIDTH, harness.HEIGHT))

    def test_a_window_saved_near_the_bottom_comes_back_centred_when_its_frame_would_not_fit(self):
        # Saved at top 280: the 480-line client area fits the 768-line screen, but with a
        # 24-line title bar and 4-line borders the window (508 lines) would reach past it.
        game = self.start_game()
        self.menu_at_rest(game)
        self.server.run("xdotool", "windowmove", "--sync", str(game.window), "100", "280")
        game.close()
        self.assertEqual(game.wait_exit(), 0)

        manager = subprocess.Popen([harness.x11_helper(), "frame-extents", "4", "4", "24", "4"],
                                   env=self.server.environment(), stdout=subprocess.PIPE)
        try:
            self.assertEqual(manager.stdout.readline().strip(), b"ready")
            again = self.start_game()
            # Centred on that axis with the frame counted: (768 - 508) / 2 = 130 for the
            # frame's top; left stays where it was. The stand-in draws no frame and moves
            # nothing, so the game itself puts the client inside the frame it was told of.
            left, top, width, height = again.geometry()
            self.assertEqual((left, top), (100 + 4, 130 + 24))
            self.assertEqual((width, height), (harness.WIDTH, harness.HEIGHT))
        finally:
            manager.kill()
            manager.wait()


if __name__ == "__main__":
    harness.main()
