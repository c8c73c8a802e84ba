"""Every signal that asks the game to end and can be caught (the terminal closed, Ctrl+C, a
logout's SIGTERM, ...) saves the tables once and ends with status 0; a second signal during
the save changes nothing."""

import os
import signal
import time

import harness


class EndSignals(harness.GameTest):
    def running_game(self):
        game = self.start_game()
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")
        return game

    def test_each_ending_signal_saves_and_ends_with_status_0(self):
        for number in (signal.SIGHUP, signal.SIGTERM, signal.SIGINT, signal.SIGQUIT,
                       signal.SIGUSR1, signal.SIGXCPU):
            with self.subTest(signal.Signals(number).name):
                table = os.path.join(self.work_dir, "veltoro.tab")
                if os.path.exists(table):
                    os.remove(table)
                game = self.running_game()
                time.sleep(0.3)  # the glide runs: the signal lands in its nested pump
                game.send_signal(number)
                game.send_signal(number)  # a second one, as a closing terminal may send
                self.assertEqual(game.wait_exit(timeout=2), 0)
                self.assertEqual(game.stderr(), "")
                self.assertIsNotNone(harness.table_rows(table), "saved whole")

    def test_sighup_while_idle_in_the_main_menu(self):
        game = self.running_game()
        time.sleep(1.5)  # the glide is over: the top-level loop waits for the next tick
        game.send_signal(signal.SIGHUP)
        self.assertEqual(game.wait_exit(timeout=2), 0)
        self.assertIsNotNone(harness.table_rows(os.path.join(self.work_dir, "veltoro.tab")))

    def test_a_broken_pipe_on_stderr_does_not_end_the_game(self):
        game = self.running_game()
        game.send_signal(signal.SIGPIPE)
        time.sleep(0.3)
        self.assertTrue(game.alive())
        game.close()
        self.assertEqual(game.wait_exit(timeout=2), 0)


if __name__ == "__main__":
    harness.main()
