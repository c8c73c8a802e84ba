"""The table file in odd shapes, as players have them: created under a umask, kept behind a
symbolic link in a synced folder, or holding bytes the game rejects."""

import os
import shutil
import stat
import tempfile

import harness


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class OddFiles(harness.GameTest):
    def run_and_close(self, **start):
        game = self.start_game(**start)
        game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                            what="a presented frame")
        game.close()
        self.assertEqual(game.wait_exit(timeout=5), 0)
        return game

    def test_a_new_file_takes_the_umask(self):
        for umask, mode in ((0o022, 0o644), (0o077, 0o600), (0o002, 0o664)):
            with self.subTest(umask=oct(umask)):
                table = os.path.join(self.work_dir, "veltoro.tab")
                if os.path.exists(table):
                    os.remove(table)
                self.run_and_close(preexec_fn=lambda: os.umask(umask))
                self.assertEqual(stat.S_IMODE(os.stat(table).st_mode), mode)

    def test_a_linked_file_is_updated_through_the_link_which_stays(self):
        synced = tempfile.mkdtemp(prefix="veltoro-synced-")
        self.addCleanup(shutil.rmtree, synced, True)
        target = os.path.join(synced, "scores.tab")
        link = os.path.join(self.work_dir, "veltoro.tab")
        os.symlink(target, link)  # the target is made by the first save
        self.run_and_close()
        self.assertTrue(os.path.islink(link))
        self.assertEqual(os.readlink(link), target)
        first = harness.table_rows(target)
        self.assertIsNotNone(first)

        os.chmod(target, 0o640)
        before = os.stat(target).st_ino
        self.run_and_close()
        self.assertTrue(os.path.islink(link))
        self.assertNotEqual(os.stat(target).st_ino, before, "replaced, not written in place")
        self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o640)
        self.assertEqual(harness.table_rows(target), first, "the target was read and kept")
        self.assertEqual(sorted(os.listdir(synced)), ["scores.tab"])

    def test_a_rejected_file_is_kept_beside_it_and_named_on_stderr(self):
        table = os.path.join(self.work_dir, "veltoro.tab")
        self.run_and_close()
        good = read_bytes(table)
        rejected = good + b"\0"  # one byte too long: the game starts with the defaults
        with open(table, "wb") as f:
            f.write(rejected)
        game = self.run_and_close()
        keepsake = table + ".rejected"
        self.assertEqual(read_bytes(keepsake), rejected)
        self.assertIn(keepsake, game.stderr())
        self.assertEqual(len(game.stderr().splitlines()), 1, game.stderr())
        self.assertIsNotNone(harness.table_rows(table), "replaced by a valid file")

        # Another rejected file later: the first keepsake stays, the new one is numbered.
        other = good[:-1]
        with open(table, "wb") as f:
            f.write(other)
        game = self.run_and_close()
        self.assertEqual(read_bytes(keepsake), rejected)
        self.assertEqual(read_bytes(keepsake + ".1"), other)
        self.assertIn(keepsake + ".1", game.stderr())


if __name__ == "__main__":
    harness.main()
