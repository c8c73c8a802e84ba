"""Whose files the real game touches, and how it ends, when the desktop is not kind: a link
planted by another user is never followed (run as root, and as a second user), a SIGTERM that
the parent blocked still saves, and a signal ends the failure box."""

import os
import shutil
import signal
import tempfile
import time

import harness

NOT_KEPT = "Veltoro: the high scores of this game are not kept"
NOT_SAVED = "Veltoro: the high scores were not saved"
MALLORY, ALICE = 64101, 64102  # users by number: no account needs to exist


def facts(path):
    """Type, owner, mode, inode and bytes of what is at path (a link is not followed)."""
    info = os.lstat(path)
    data = b""
    if os.path.isfile(path) and not os.path.islink(path):
        with open(path, "rb") as f:
            data = f.read()
    return (info.st_mode, info.st_uid, info.st_ino, data)


def as_user(uid):
    def become():
        os.setgroups([])
        os.setresgid(uid, uid, uid)
        os.setresuid(uid, uid, uid)
    return become


class FileSafety(harness.GameTest):
    def setUp(self):
        super().setUp()
        self.others = tempfile.mkdtemp(prefix="veltoro-e2e-others-")
        os.chmod(self.others, 0o755)

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.others, ignore_errors=True)

    def folder(self, name, uid, mode):
        path = os.path.join(self.others, name)
        os.mkdir(path)
        os.chown(path, uid, uid)
        os.chmod(path, mode)
        return path

    def present(self, game):
        return game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY,
                                   what="a presented frame")

    def reachable_game(self):
        """A copy of the game that every user can run: the build tree may lie in a private
        folder (a clone in /root, or under mktemp -d), which a second user cannot enter. The
        game carries all it reads inside its binary."""
        program = os.path.join(self.others, "veltoro")
        if not os.path.exists(program):
            shutil.copy(harness.veltoro_binary(), program)
            os.chmod(program, 0o755)
        return program

    def require_root(self):
        if os.geteuid() != 0:
            self.skipTest("needs root, to make files of other users")

    def planted_link_game(self, target, player):
        """Starts the game as player in Mallory's folder, whose veltoro.tab is Mallory's link to
        target; reads the start-up box, plays to the menu and closes it."""
        theirs = self.folder("mallory", MALLORY, 0o755)
        link = os.path.join(theirs, "veltoro.tab")
        os.symlink(target, link)
        os.lchown(link, MALLORY, MALLORY)
        before = facts(target), sorted(os.listdir(os.path.dirname(target))), facts(link)
        home = self.folder("home-of-player", player, 0o700) if player else None
        game = self.start_game(cwd=theirs, env={"HOME": home} if home else None,
                               preexec_fn=as_user(player) if player else None,
                               program=self.reachable_game() if player else None)
        box = game.wait_for_top_level(NOT_KEPT)
        time.sleep(0.3)
        shot = harness.Game(self.server, None, None, None)
        shot.window = box
        self.save_screenshot(shot.screenshot(), "not-kept")
        game.dismiss_top_level(box, NOT_KEPT)
        self.present(game)
        game.close()
        self.assertEqual(game.wait_exit(timeout=5), 0)
        self.assertIn("symbolic link made by another user", game.stderr())
        self.assertEqual(len(game.stderr().splitlines()), 1, game.stderr())
        after = facts(target), sorted(os.listdir(os.path.dirname(target))), facts(link)
        self.assertEqual(after, before, "the target, its folder and the link are as they were")
        self.assertEqual(os.listdir(theirs), ["veltoro.tab"])

    def test_root_leaves_a_root_only_file_that_another_user_linked_to_alone(self):
        self.require_root()
        vault = self.folder("vault", 0, 0o700)
        secret = os.path.join(vault, "shadow")
        with open(secret, "wb") as f:
            f.write(b"root:$6$secret:19000:0:99999:7:::\n")
        os.chmod(secret, 0o600)
        self.planted_link_game(secret, None)

    def test_a_second_user_never_has_their_own_file_replaced_through_the_link(self):
        self.require_root()
        home = self.folder("alice", ALICE, 0o700)
        bashrc = os.path.join(home, ".bashrc")
        with open(bashrc, "wb") as f:
            f.write(b"alias ls='ls --color'\n")
        os.chown(bashrc, ALICE, ALICE)
        self.planted_link_game(bashrc, ALICE)

    def test_a_sigterm_blocked_by_the_parent_still_saves(self):
        def blocked():
            signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGHUP})

        game = self.start_game(preexec_fn=blocked)
        self.present(game)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait_exit(timeout=3), 0)
        self.assertIsNotNone(harness.table_rows(os.path.join(self.work_dir, "veltoro.tab")))

    def test_a_signal_ends_the_failure_box(self):
        game = self.start_game(preexec_fn=harness.small_files)
        self.present(game)
        game.close()
        game.wait_for_top_level(NOT_SAVED)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait_exit(timeout=3), 1, "the save failed")
        self.assertIn("cannot save the high scores", game.stderr())
        deadline = time.monotonic() + 3
        while game.top_level_shown(NOT_SAVED) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertFalse(game.top_level_shown(NOT_SAVED), "the box went with the game")


if __name__ == "__main__":
    harness.main()
