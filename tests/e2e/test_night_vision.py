"""End-to-end test of night vision in a real X server with a window manager: R over the main
window turns every pixel of it (the map, the control column, the labels over the map) red only on
the screen; the Moon from Earth window, opened then, is red only too; R over that window gives
both their own look back, and R again takes it away; and the choice is what the next start shows,
from the information dialog over the main window on.

    python3 -m unittest -v tests.e2e.test_night_vision
        (from the repository's top folder, after scripts/build.sh)

A pixel is red only when its green and its blue are each at most a tenth of its red plus 8.
"""

import tempfile
import unittest

from tests.e2e.driver.build_paths import BINARY
from tests.e2e.driver.program import open_main_window
from tests.e2e.driver.window_test import save_screen
from tests.e2e.driver.x11session import X11Session, wait_until

FROM_EARTH_TITLE = "Moon from Earth — Kestrune"


def red_only_complaint(shot, area, covered=()) -> str:
    """None when every pixel of the screen's area (x, y, width, height) is red only, but for the
    covered rectangles (x, y, width, height) in front of it; else the first that is not."""
    x0, y0, width, height = area
    for y in range(y0, y0 + height):
        start = 3 * (y * shot.width + x0)
        row = shot.pixels[start:start + 3 * width]
        for index, (red, green, blue) in enumerate(zip(row[0::3], row[1::3], row[2::3])):
            allowed = red // 10 + 8
            if green > allowed or blue > allowed:
                x = x0 + index
                if not any(cx <= x < cx + cw and cy <= y < cy + ch for cx, cy, cw, ch in covered):
                    return f"screen pixel ({x}, {y}) is {(red, green, blue)}"
    return None


class NightVisionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = X11Session()
        cls.settings = tempfile.TemporaryDirectory(prefix="kestrune-settings-")

    @classmethod
    def tearDownClass(cls):
        cls.session.close()
        cls.settings.cleanup()

    def tearDown(self):
        self.session.stop_program()

    def wait_for_look(self, windows: dict, red: bool) -> None:
        """Waits until every named window's client area is red only (red) or shows a pixel that is
        not (its own look), leaving out what the windows named after it cover with their frames
        (they stand in front of it); fails with the screen saved."""
        last = {}

        def looks():
            last["shot"] = self.session.screenshot()
            named = list(windows.items())
            for place, (name, window) in enumerate(named):
                in_front = [self.session.outer_geometry(other) for _, other in named[place + 1:]]
                complaint = red_only_complaint(last["shot"],
                                               self.session.client_geometry(window), in_front)
                if (complaint is None) != red:
                    last["complaint"] = f"{name}: {complaint or 'every pixel is red only'}"
                    return False
            return True

        try:
            wait_until(looks, f"{', '.join(windows)} {'in' if red else 'out of'} night vision")
        except AssertionError as error:
            self.fail(f"{error}: {last.get('complaint')} "
                      f"(screen saved as {save_screen(last['shot'], self)})")

    def press(self, window, key: str) -> None:
        self.session.x("xdotool", "key", "--window", window, key)

    def test_r_in_both_windows_and_the_next_start(self):
        open_main_window(self.session, BINARY, settings=self.settings.name)
        main = self.session.window
        self.wait_for_look({"the main window": main}, red=False)
        self.press(main, "r")
        self.wait_for_look({"the main window": main}, red=True)

        self.press(main, "e")
        view = wait_until(lambda: self.session._find_window(FROM_EARTH_TITLE),
                          f'the "{FROM_EARTH_TITLE}" window')
        both = {"the main window": main, "the Moon from Earth": view}
        self.wait_for_look(both, red=True)
        self.press(view, "r")
        self.wait_for_look({"the main window": main}, red=False)
        self.wait_for_look({"the Moon from Earth": view}, red=False)
        self.press(view, "r")
        self.wait_for_look(both, red=True)

        self.session.stop_program()
        dialog = open_main_window(self.session, BINARY, dismiss_dialog=False,
                                  settings=self.settings.name)
        self.wait_for_look({"the main window": self.session.window,
                            "the information dialog": dialog}, red=True)


if __name__ == "__main__":
    unittest.main()
