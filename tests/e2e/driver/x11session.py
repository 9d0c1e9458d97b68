"""A real X session for end-to-end tests: Xvfb, the openbox window manager, the program.

Everything is started here and stopped again by close(); nothing is left running. The screen is
read back with ImageMagick's `import`, the pointer driven with xdotool, window-manager state read
with xprop and xwininfo and changed with wmctrl.

openbox runs with the system's configuration but for one setting: a window that brings no place of
its own goes to the top-left corner of the free area rather than to its centre, so a centred
window is the program's doing. No browser ever starts: the session's PATH begins with a folder
whose `xdg-open` (the opener Qt looks for first) only writes down the addresses it is given, which
opened_urls() returns.
"""

import os
import re
import subprocess
import tempfile
import time

from .layout import DIALOG
from .pictures import PpmImage

SYSTEM_OPENBOX_CONFIG = "/etc/xdg/openbox/rc.xml"
CENTRED_PLACEMENT = "<center>yes</center>"
# Openbox animates iconifying by moving and resizing the frame for a moment after the state has
# changed: a click placed from the window's geometry in that moment lands elsewhere. The session's
# window manager does not animate, so that the window stands in its place once its state is told.
ANIMATED_ICONIFY = "<animateIconify>yes</animateIconify>"
# Writes each address on a line of its own to the file named in the script.
URL_RECORDER = """#!/bin/sh
printf '%s\\n' "$@" >> '{record}'
"""

SCREEN_SIZE = (1920, 1080)
# How long a wait for a state may take before it fails: enough for the program's start on a
# loaded two-core machine with a second build running. A state that comes ends the wait at once,
# so a passing test never spends it; no test waits for a fixed time instead of a state.
PATIENCE_S = 90.0


def run(*command: str, env=None) -> str:
    return subprocess.run(command, check=True, capture_output=True, text=True, env=env).stdout


def wait_until(condition, what: str, timeout_s: float = PATIENCE_S, interval_s: float = 0.05):
    """Polls until condition() returns a true value, which it returns; fails saying `what`."""
    deadline = time.monotonic() + timeout_s
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout_s} s waiting for {what}")
        time.sleep(interval_s)


class X11Session:
    def __init__(self, screen_size=SCREEN_SIZE):
        self.screen_size = screen_size
        self._processes = []
        read_end, write_end = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                     f"{screen_size[0]}x{screen_size[1]}x24", "-nolisten", "tcp"],
                     pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            self.display = ":" + display_number.readline().strip()
        self._folder = tempfile.TemporaryDirectory(prefix="kestrune-e2e-")
        self._url_record = os.path.join(self._folder.name, "opened-urls")
        self.env = dict(os.environ, DISPLAY=self.display, BROWSER="true",
                        PATH=self._write_url_recorder() + os.pathsep + os.environ["PATH"])
        self.env.pop("QT_QPA_PLATFORM", None)
        self._start(["openbox", "--config-file", self._write_window_manager_config()])
        wait_until(self._window_manager_running, "the window manager")
        self.program = None

    def _start(self, command, env=None, **options) -> subprocess.Popen:
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   env=env or getattr(self, "env", None), **options)
        self._processes.append(process)
        return process

    def _write_url_recorder(self) -> str:
        """Writes the stand-in `xdg-open`; returns its folder."""
        folder = os.path.join(self._folder.name, "bin")
        os.mkdir(folder)
        opener = os.path.join(folder, "xdg-open")
        with open(opener, "w") as script:
            script.write(URL_RECORDER.format(record=self._url_record))
        os.chmod(opener, 0o755)
        return folder

    def _write_window_manager_config(self) -> str:
        with open(SYSTEM_OPENBOX_CONFIG) as system:
            config = system.read()
        for setting in (CENTRED_PLACEMENT, ANIMATED_ICONIFY):
            if setting not in config:
                raise RuntimeError(f"{SYSTEM_OPENBOX_CONFIG} does not hold {setting}")
        path = os.path.join(self._folder.name, "rc.xml")
        with open(path, "w") as session_config:
            session_config.write(config.replace(CENTRED_PLACEMENT, "<center>no</center>")
                                 .replace(ANIMATED_ICONIFY, "<animateIconify>no</animateIconify>"))
        return path

    def _window_manager_running(self) -> bool:
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                capture_output=True, text=True, env=self.env)
        return "window id" in result.stdout

    def start_accessibility_bus(self) -> None:
        """A D-Bus session with the AT-SPI accessibility bus, for the program and screen-reader
        clients started afterwards; the program is asked to expose its accessibility tree."""
        daemon = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                                 "--print-pid=1"], check=True, capture_output=True, text=True,
                                env=self.env).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = daemon[0]
        self._dbus_pid = int(daemon[1])
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def x(self, *command: str) -> str:
        """Runs an X client of this session and returns what it printed."""
        return run(*command, env=self.env)

    # ---- the program ----

    def start_program(self, binary: str, title: str, extra_env=None, arguments=(),
                      settings=None) -> str:
        # Every start finds no settings of an earlier one (the program remembers windows, places
        # and choices between runs), unless it is given the folder of an earlier start's.
        settings = settings or tempfile.mkdtemp(prefix="settings-", dir=self._folder.name)
        environment = dict(self.env, XDG_CONFIG_HOME=settings, **(extra_env or {}))
        self.program = self._start([binary, *arguments], env=environment)
        self.window = wait_until(lambda: self._find_window(title), f'a window titled "{title}"')
        return self.window

    def stop_program(self) -> None:
        if self.program and self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait()
        self.program = None

    def wait_for_program_exit(self, timeout_s: float = PATIENCE_S) -> int:
        """The program's exit status once it ends by itself; fails if it runs on that long."""
        try:
            return self.program.wait(timeout=timeout_s)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs {timeout_s} s later") from None

    def opened_urls(self) -> list:
        """The addresses the programs of this session asked the desktop to open, in order."""
        if not os.path.exists(self._url_record):
            return []
        with open(self._url_record) as record:
            return record.read().splitlines()

    def _find_window(self, title: str):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                capture_output=True, text=True, env=self.env)
        ids = result.stdout.split()
        return ids[0] if ids else None

    def find_dialog(self, size=DIALOG.size):
        """The program's visible window whose client area has the size, or None."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "kestrune"],
                                capture_output=True, text=True, env=self.env)
        for window in result.stdout.split():
            if window != self.window and self.client_geometry(window)[2:] == size:
                return window
        return None

    # ---- window-manager state ----

    def window_states(self) -> str:
        return self.x("xprop", "-id", self.window, "_NET_WM_STATE")

    def frame_extents(self, window=None) -> tuple:
        """(left, right, top, bottom) of the window manager's frame."""
        text = self.x("xprop", "-id", window or self.window, "_NET_FRAME_EXTENTS")
        numbers = [int(n) for n in re.findall(r"\d+", text.split("=", 1)[-1])]
        return tuple(numbers) if len(numbers) == 4 else (0, 0, 0, 0)

    def client_geometry(self, window=None) -> tuple:
        """(x, y, width, height) of a window's client area (the main window's by default)."""
        text = self.x("xwininfo", "-id", window or self.window)
        field = lambda name: int(re.search(name + r":\s+(-?\d+)", text).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def outer_geometry(self, window=None) -> tuple:
        """(x, y, width, height) of a window with its frame and title bar."""
        x, y, width, height = self.client_geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def outer_size(self) -> tuple:
        """The main window's size with the frame and title bar."""
        return self.outer_geometry()[2:]

    def unmaximize(self) -> None:
        self.x("wmctrl", "-i", "-r", self.window, "-b", "remove,maximized_vert,maximized_horz")

    def click_close_button(self) -> None:
        """Clicks the close button that openbox draws at the right end of the main window's
        title bar (its theme's buttons are squares nearly as tall as the bar)."""
        x, y, width, _ = self.outer_geometry()
        _, right, top, _ = self.frame_extents()
        self.click_screen(x + width - right - top // 2, y + top // 2)

    # ---- screen and pointer ----

    def screenshot(self) -> PpmImage:
        return PpmImage(subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                                         capture_output=True, env=self.env).stdout)

    def pointer(self) -> tuple:
        text = self.x("xdotool", "getmouselocation")
        return int(re.search(r"x:(-?\d+)", text).group(1)), int(re.search(r"y:(-?\d+)", text).group(1))

    def move_pointer_to_client(self, x: int, y: int) -> None:
        """Moves the real pointer to a point of the main window's client area."""
        left, top, _, _ = self.client_geometry()
        target = (left + x, top + y)
        # xdotool's --sync waits for the pointer to move, so it must not be asked to stay put.
        if self.pointer() != target:
            self.x("xdotool", "mousemove", "--sync", str(target[0]), str(target[1]))

    def move_pointer_to_client_origin_of_screen(self) -> None:
        """Parks the real pointer at the screen's top-left corner, away from any map."""
        if self.pointer() != (0, 0):
            self.x("xdotool", "mousemove", "--sync", "0", "0")

    def click_screen(self, x: int, y: int) -> None:
        """Moves the real pointer to a point of the screen and clicks there."""
        if self.pointer() != (x, y):
            self.x("xdotool", "mousemove", "--sync", str(x), str(y))
        self.x("xdotool", "click", "1")

    def click_client(self, x: int, y: int, button: int = 1, window=None) -> None:
        """Moves the real pointer to a point of a window's client area (the main window's by
        default) and clicks there."""
        if window is None:
            self.move_pointer_to_client(x, y)
        else:
            left, top, _, _ = self.client_geometry(window)
            self.x("xdotool", "mousemove", "--sync", str(left + x), str(top + y))
        self.x("xdotool", "click", str(button))

    def close(self) -> None:
        self.stop_program()
        if getattr(self, "_dbus_pid", None):
            try:
                os.kill(self._dbus_pid, 15)
            except ProcessLookupError:
                pass
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        self._folder.cleanup()
