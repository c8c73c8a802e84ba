"""End-to-end runs of the real veltoro in a private X server (Xvfb), driven with xdotool.

Python 3 standard library only. A scenario is a unittest test case deriving from GameTest:

    import harness

    class Opening(harness.GameTest):
        def test_menu_shows(self):
            game = self.start_game()
            frame = game.wait_for_frame(lambda image: image.pixel(320, 240) != harness.EMPTY)
            ...

    if __name__ == "__main__":
        harness.main()

See README.md in this folder.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# What the client area shows before the game presents its first frame (0xRRGGBB).
EMPTY = 0xF0F0F0
# The client area of the game's window.
WIDTH, HEIGHT = 640, 480
# Size of the private screen.
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768


# The source tree's data folder (the pictures the game carries).
DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "data")


def _required_path(variable):
    path = os.environ.get(variable)
    if not path or not os.path.exists(path):
        raise RuntimeError(
            f"{variable} must name the built program (CTest sets it; by hand: "
            f"{variable}=build/... python3 {sys.argv[0]})")
    return os.path.abspath(path)


def veltoro_binary():
    """Path of the game under test (environment VELTORO_BIN)."""
    return _required_path("VELTORO_BIN")


def table_rows(path):
    """The rows of the table file at path as (table, rank, score, first name, second name), or
    None when the game would not accept the file (uses the table_dump tool, environment
    VELTORO_TABLE_DUMP)."""
    result = subprocess.run([_required_path("VELTORO_TABLE_DUMP"), path], capture_output=True,
                            timeout=10)
    if result.returncode != 0:
        return None
    rows = []
    for line in result.stdout.decode("cp1250").splitlines():
        table, rank, score, names = line.split(" ", 3)
        first, second = names.split("|")
        rows.append((int(table), int(rank), int(score), first, second))
    return rows


def small_files():
    """For preexec_fn: no file of the game may grow past 1000 bytes, so a save's write fails
    midway, as on a disk that fills up."""
    import resource
    resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))


def x11_helper():
    """Path of the X11 helper program (environment VELTORO_X11_HELPER)."""
    return _required_path("VELTORO_X11_HELPER")


class XServer:
    """A private Xvfb with one 24-bit screen; a context manager."""

    def __init__(self, width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
        self.width, self.height = width, height
        self.display = None
        self._process = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        if shutil.which("Xvfb") is None:
            raise RuntimeError("Xvfb is not installed (apt-get install xvfb)")
        read_end, write_end = os.pipe()
        try:
            self._process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            write_end = None
            number = b""
            with os.fdopen(read_end, "rb") as reader:
                read_end = None
                while not number.endswith(b"\n"):
                    chunk = reader.read(1)
                    if not chunk:
                        raise RuntimeError("Xvfb ended before reporting its display")
                    number += chunk
            self.display = ":" + number.decode().strip()
        finally:
            if write_end is not None:
                os.close(write_end)
            if read_end is not None:
                os.close(read_end)

    def stop(self):
        if self._process is not None:
            self._process.terminate()
            try:
                self._process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
            self._process = None

    def environment(self, extra=None):
        """The environment of a client of this server."""
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        if "LSAN_OPTIONS" in env:  # sanitizer builds: keep the game's stderr to its own lines
            env["LSAN_OPTIONS"] += ":print_suppressions=0"
        env["DISPLAY"] = self.display
        # No session bus here: without an address SDL's input-method support has D-Bus start
        # dbus-launch, forking while the game's start threads run, which a sanitizer build's
        # child may not survive. A desktop session always has the address; here it leads nowhere.
        env.setdefault("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/veltoro-e2e-bus")
        env.update(extra or {})
        return env

    def run(self, *args, check=True, timeout=10):
        """Runs an X client (xdotool, import...) on this server; returns its standard output."""
        result = subprocess.run(list(args), env=self.environment(), capture_output=True,
                                timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(map(str, args))} failed ({result.returncode}): "
                               f"{result.stderr.decode(errors='replace').strip()}")
        return result.stdout.decode(errors="replace")


class Image:
    """A screenshot: width, height and 0xRRGGBB pixels by (x, y)."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @staticmethod
    def from_ppm(data):
        """Parses a binary PPM (P6, maxval 255)."""
        fields, position = [], 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            if data[position:position + 1] == b"#":
                position = data.index(b"\n", position) + 1
                continue
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("not an 8-bit binary PPM")
        width, height = int(fields[1]), int(fields[2])
        pixels = data[position + 1:position + 1 + width * height * 3]
        if len(pixels) != width * height * 3:
            raise ValueError("short PPM")
        return Image(width, height, pixels)

    def pixel(self, x, y):
        """The pixel at column x, row y as 0xRRGGBB."""
        i = (y * self.width + x) * 3
        r, g, b = self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]
        return (r << 16) | (g << 8) | b

    def colours(self, step=1):
        """The set of colours, sampling every step-th pixel of every step-th row."""
        return {self.pixel(x, y) for y in range(0, self.height, step)
                for x in range(0, self.width, step)}

    def crop(self, box):
        """The part (left, top, right, bottom) as an Image; equal parts have equal .rgb."""
        left, top, right, bottom = box
        rows = (self.rgb[(y * self.width + left) * 3:(y * self.width + right) * 3]
                for y in range(top, bottom))
        return Image(right - left, bottom - top, b"".join(rows))

    def share_like(self, other, step=4):
        """The share (0..1) of sampled pixels equal to other's pixel at the same place."""
        same = total = 0
        for y in range(0, min(self.height, other.height), step):
            for x in range(0, min(self.width, other.width), step):
                total += 1
                same += self.pixel(x, y) == other.pixel(x, y)
        return same / total if total else 0.0

    def count(self, colour, box=None):
        """How many pixels of box (left, top, right, bottom; default all) have colour."""
        left, top, right, bottom = box or (0, 0, self.width, self.height)
        return sum(1 for y in range(top, bottom) for x in range(left, right)
                   if self.pixel(x, y) == colour)

    def save_png(self, path):
        """Writes the picture as PNG (for looking at it)."""
        header = f"P6\n{self.width} {self.height}\n255\n".encode()
        subprocess.run(["convert", "ppm:-", f"png:{path}"], input=header + self.rgb, check=True)


def data_picture(name):
    """A picture of the data folder (e.g. "POZ_ROZM", the background) as an Image."""
    data = subprocess.run(["convert", os.path.join(DATA_DIR, name + ".png"), "-depth", "8",
                           "ppm:-"], capture_output=True, check=True, timeout=10).stdout
    return Image.from_ppm(data)


class Game:
    """One running veltoro and its window. Made by GameTest.start_game."""

    def __init__(self, server, process, work_dir, stderr_path):
        self.server, self.process = server, process
        self.work_dir, self._stderr_path = work_dir, stderr_path
        self.window = None

    # ---- The process ----
    def stderr(self):
        """What the game wrote to standard error so far."""
        with open(self._stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def alive(self):
        """Whether the process still runs."""
        return self.process.poll() is None

    def wait_exit(self, timeout=5):
        """Waits for the end of the process; returns its exit status (negative: by signal)."""
        return self.process.wait(timeout=timeout)

    def kill(self):
        """Ends the process at once (SIGKILL) if it still runs."""
        if self.alive():
            self.process.kill()
        self.process.wait()

    def terminate(self):
        """Sends SIGTERM."""
        self.process.send_signal(signal.SIGTERM)

    def send_signal(self, number):
        """Sends a signal."""
        self.process.send_signal(number)

    # ---- The window ----
    def find_windows(self):
        """Ids of the visible windows named exactly veltoro."""
        out = self.server.run("xdotool", "search", "--onlyvisible", "--name", "^veltoro$",
                              check=False)
        return [int(line) for line in out.split()]

    def wait_for_window(self, timeout=60, exclude=()):
        """Polls every few ms until the window is shown (one not in exclude: the windows of
        other games); returns its id."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.alive():
                raise AssertionError(f"veltoro ended (status {self.process.returncode}) "
                                     f"before showing its window: {self.stderr()!r}")
            windows = [window for window in self.find_windows() if window not in exclude]
            if windows:
                self.window = windows[0]
                return self.window
            time.sleep(0.005)
        raise AssertionError(f"no window named veltoro within {timeout} s")

    def geometry(self):
        """The window's client area as (x, y, width, height) on the screen."""
        out = self.server.run("xdotool", "getwindowgeometry", "--shell", str(self.window))
        values = dict(line.split("=", 1) for line in out.split())
        return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                int(values["HEIGHT"]))

    def screenshot(self):
        """The window's client area as it is on the screen now."""
        data = subprocess.run(
            ["import", "-silent", "-window", str(self.window), "-depth", "8", "ppm:-"],
            env=self.server.environment(), capture_output=True, check=True, timeout=10).stdout
        return Image.from_ppm(data)

    def wait_for_top_level(self, title, timeout=30):
        """Polls until a mapped top-level window with exactly this title (WM_NAME or
        _NET_WM_NAME: a message box, say) is there; returns its id."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            listing = subprocess.run([x11_helper(), "windows"], env=self.server.environment(),
                                     capture_output=True, check=True, timeout=10).stdout
            for line in listing.decode(errors="replace").splitlines():
                window, _, name = line.partition(" ")
                if name == title:
                    return int(window)
            if self.process is not None and not self.alive():
                raise AssertionError(f"the game ended before showing {title!r}")
            time.sleep(0.02)
        raise AssertionError(f"no window {title!r} within {timeout} s")

    def top_level_shown(self, title):
        """Whether a mapped top-level window with exactly this title is there."""
        listing = subprocess.run([x11_helper(), "windows"], env=self.server.environment(),
                                 capture_output=True, check=True, timeout=10).stdout
        return any(line.partition(" ")[2] == title
                   for line in listing.decode(errors="replace").splitlines())

    def dismiss_top_level(self, window, title, timeout=10):
        """Closes the message box window (of this title) as a player does, with Return: again
        until it is gone, since a box that has only just been mapped may not take keys yet."""
        deadline = time.monotonic() + timeout
        while self.top_level_shown(title):
            if time.monotonic() > deadline:
                raise AssertionError(f"{title!r} did not close within {timeout} s")
            self.server.run("xdotool", "windowfocus", "--sync", str(window), check=False)
            self.server.run("xdotool", "key", "Return")
            time.sleep(0.2)

    def wait_for_frame(self, condition, timeout=30, what="the expected picture"):
        """Takes screenshots until condition(image) holds; returns that image."""
        deadline = time.monotonic() + timeout
        image = None
        while time.monotonic() < deadline:
            if not self.alive():
                raise AssertionError(f"veltoro ended while waiting for {what}")
            image = self.screenshot()
            if condition(image):
                return image
            time.sleep(0.02)
        raise AssertionError(f"no {what} within {timeout} s")

    def hints(self):
        """What the window tells the window manager: {"min_size": "640x480", "max_size": ...,
        "icons": "64x64"} ("none" for what it does not set)."""
        out = subprocess.run([x11_helper(), "hints", str(self.window)],
                             env=self.server.environment(), capture_output=True, check=True,
                             timeout=10).stdout.decode()
        return dict(line.split("=", 1) for line in out.splitlines())

    def close(self):
        """Asks the window to close with WM_DELETE_WINDOW, as the close button does."""
        subprocess.run([x11_helper(), "close", str(self.window)],
                       env=self.server.environment(), check=True, timeout=10)

    # ---- Input (client-area coordinates; xdotool key names) ----
    def focus(self):
        """Gives the window the keyboard focus."""
        self.server.run("xdotool", "windowfocus", "--sync", str(self.window))

    def move(self, x, y):
        """Moves the pointer to client pixel (x, y)."""
        self.server.run("xdotool", "mousemove", "--sync", "--window", str(self.window),
                        str(x), str(y))

    def mouse_down(self, button=1):
        """Presses a mouse button (1 left, 2 middle, 3 right) where the pointer is."""
        self.server.run("xdotool", "mousedown", str(button))

    def mouse_up(self, button=1):
        """Releases a mouse button where the pointer is."""
        self.server.run("xdotool", "mouseup", str(button))

    def click(self, x, y, button=1):
        """Moves to (x, y), then presses and releases the button."""
        self.move(x, y)
        self.mouse_down(button)
        self.mouse_up(button)

    def key_down(self, key):
        """Presses a key (xdotool name: Return, Escape, shift, a, KP_End, ...)."""
        self.server.run("xdotool", "keydown", key)

    def key_up(self, key):
        """Releases a key."""
        self.server.run("xdotool", "keyup", key)

    def key(self, key, modifiers=()):
        """Presses and releases a key, holding the modifiers (e.g. ("shift",)) around it."""
        args = ["xdotool"]
        for modifier in modifiers:
            args += ["keydown", modifier]
        args += ["key", key]
        for modifier in reversed(modifiers):
            args += ["keyup", modifier]
        self.server.run(*args)


class GameTest(unittest.TestCase):
    """A test case with its own X server (one per class) and a fresh working folder per test."""

    server = None
    # The private screen's size; a class may ask for a larger one.
    screen_size = (SCREEN_WIDTH, SCREEN_HEIGHT)

    @classmethod
    def setUpClass(cls):
        cls.server = XServer(*cls.screen_size)
        cls.server.start()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.work_dir = tempfile.mkdtemp(prefix="veltoro-e2e-")
        self.games = []

    def tearDown(self):
        for game in self.games:
            game.kill()
        shutil.rmtree(self.work_dir, ignore_errors=True)

    def start_game(self, env=None, wait=True, args=(), preexec_fn=None, cwd=None, wrapper=(),
                   program=None):
        """Starts veltoro with the command-line arguments args in self.work_dir (its table file
        lives there), or in cwd, with the dummy audio driver; with wait, returns once its window
        is shown. preexec_fn runs in the child before the game starts (to set a umask or a
        resource limit, or to become another user); wrapper is a command the game runs under
        (strace, say); program is the game's binary when not the one under test (a copy of it
        that another user can reach)."""
        stderr_path = os.path.join(self.work_dir, f"stderr-{len(self.games)}.txt")
        environment = self.server.environment({"SDL_AUDIODRIVER": "dummy", **(env or {})})
        with open(stderr_path, "wb") as stderr:
            process = subprocess.Popen([*wrapper, program or veltoro_binary(), *args],
                                       cwd=cwd or self.work_dir,
                                       env=environment, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=stderr,
                                       preexec_fn=preexec_fn)
        game = Game(self.server, process, self.work_dir, stderr_path)
        others = {other.window for other in self.games
                  if other.window is not None and other.alive()}
        self.games.append(game)
        if wait:
            game.wait_for_window(exclude=others)
        return game

    def save_screenshot(self, image, name):
        """Keeps a screenshot as <output>/<test id>-<name>.png and returns its path."""
        folder = os.environ.get("VELTORO_E2E_OUTPUT") or os.path.join(tempfile.gettempdir(),
                                                                      "veltoro-e2e-output")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, f"{self.id().split('.', 1)[-1]}-{name}.png")
        image.save_png(path)
        return path


def main():
    """Runs the test cases of the calling script; the exit status tells CTest the result."""
    unittest.main(module="__main__", verbosity=2)
