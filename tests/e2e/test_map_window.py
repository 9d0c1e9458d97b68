"""End-to-end tests of the map window in a real X server with a window manager.

They run the built program as a user meets it and read the screen back: the maximized start,
panning with the real scroll bars and wheel, and the size limits on the window's outer size.

    KESTRUNE_BINARY=build/kestrune KESTRUNE_MAPS=resources/maps python3 -m unittest -v \
        test_map_window      (from tests/e2e)
"""

import os
import subprocess
import unittest

from x11session import SCREEN_SIZE, PpmImage, X11Session, wait_until

BINARY = os.environ["KESTRUNE_BINARY"]
MAPS = os.environ["KESTRUNE_MAPS"]
ARTIFACTS = os.environ.get("KESTRUNE_ARTIFACTS", "e2e-artifacts")
TITLE = "Kestrune v1.0"

PANEL_ORIGIN = (197, 2)  # in the window's client area
WINDOW_GRAY = (128, 128, 128)
# Where the readout label and the hidden rings may stand over the panel at start.
PANEL_AREAS_NOT_MAP = [(0, 470, 80, 500)]


def decoded_map(width: int, height: int) -> PpmImage:
    path = os.path.join(MAPS, f"moon-{width}x{height}.jpg")
    return PpmImage(subprocess.run(["djpeg", "-ppm", path], check=True,
                                   capture_output=True).stdout)


class MapWindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = X11Session()
        cls.maps = {width: decoded_map(width, width // 2) for width in (1000, 4000)}

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.session.start_program(BINARY, TITLE)
        wait_until(lambda: "MAXIMIZED_VERT" in self.session.window_states(),
                   "the main window to open maximized")
        self.wait_for_panel(self.maps[4000], (1000, 200), (1690, 1020))

    def tearDown(self):
        self.session.stop_program()

    # ---- helpers ----

    def mismatches(self, shot, map_picture, view, panel_size, step=37):
        """Panel points whose screen pixel is not the map pixel the view puts there."""
        left, top, _, _ = self.session.client_geometry()
        wrong = []
        for py in range(0, panel_size[1], step):
            for px in range(0, panel_size[0], step):
                if any(x0 <= px < x1 and y0 <= py < y1 for x0, y0, x1, y1 in PANEL_AREAS_NOT_MAP):
                    continue
                shown = shot.rgb(left + PANEL_ORIGIN[0] + px, top + PANEL_ORIGIN[1] + py)
                expected = map_picture.rgb(view[0] + px, view[1] + py)
                if shown != expected:
                    wrong.append(f"panel ({px}, {py}) should show map pixel "
                                 f"({view[0] + px}, {view[1] + py}) {expected}, screen shows {shown}")
        # The last column and row of the panel too.
        for px, py in [(panel_size[0] - 1, panel_size[1] // 2), (panel_size[0] // 2,
                                                                  panel_size[1] - 1)]:
            shown = shot.rgb(left + PANEL_ORIGIN[0] + px, top + PANEL_ORIGIN[1] + py)
            expected = map_picture.rgb(view[0] + px, view[1] + py)
            if shown != expected:
                wrong.append(f"panel edge ({px}, {py}) should show map pixel "
                             f"({view[0] + px}, {view[1] + py}) {expected}, screen shows {shown}")
        return wrong

    def wait_for_panel(self, map_picture, view, panel_size):
        """Waits until the panel shows the map from `view`; fails with what the screen showed."""
        last = {}

        def panel_right():
            last["shot"] = self.session.screenshot()
            last["wrong"] = self.mismatches(last["shot"], map_picture, view, panel_size)
            return not last["wrong"]

        try:
            wait_until(panel_right, f"the panel to show the map from pixel {view}", timeout_s=8)
        except AssertionError as error:
            self.fail_with_screen(last["shot"], f"{error}; {len(last['wrong'])} points differ, "
                                  f"first: {last['wrong'][:3]}")

    def fail_with_screen(self, shot, message):
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.abspath(os.path.join(ARTIFACTS, self.id().split(".")[-1] + ".ppm"))
        shot.save(path)
        self.fail(f"{message} (screen saved as {path})")

    def assert_outer_size(self, expected):
        try:
            wait_until(lambda: self.session.outer_size() == expected,
                       f"an outer window size of {expected}", timeout_s=5)
        except AssertionError:
            self.fail_with_screen(self.session.screenshot(),
                                  f"the window's outer size should be {expected}, "
                                  f"it is {self.session.outer_size()}")

    def assert_gray_right_of_the_panel(self, panel_size):
        left, top, _, _ = self.session.client_geometry()
        shot = self.session.screenshot()
        at = (left + PANEL_ORIGIN[0] + panel_size[0], top + PANEL_ORIGIN[1] + panel_size[1] // 2)
        if shot.rgb(*at) != WINDOW_GRAY:
            self.fail_with_screen(shot, f"the window's gray should start right of a panel "
                                  f"{panel_size[0]} wide, the screen shows {shot.rgb(*at)}")

    # ---- tests ----

    def test_opens_maximized_with_the_view_at_pixel_1000_200(self):
        self.assertIn("MAXIMIZED_HORZ", self.session.window_states())
        self.assertEqual(self.session.outer_size(), SCREEN_SIZE,
                         "a maximized window should fill the screen, frame included")
        self.assert_gray_right_of_the_panel((1690, 1020))

    def test_scroll_bar_arrow_and_track_pan_the_map(self):
        # The horizontal scroll bar lies 3 pixels below the 1020-pixel panel.
        bar_y = PANEL_ORIGIN[1] + 1020 + 3 + 8
        self.session.click_client(PANEL_ORIGIN[0] + 1690 - 8, bar_y)
        self.wait_for_panel(self.maps[4000], (1001, 200), (1690, 1020))
        self.session.click_client(PANEL_ORIGIN[0] + 1690 - 40, bar_y)
        self.wait_for_panel(self.maps[4000], (1011, 200), (1690, 1020))

    def test_wheel_over_the_map_pans_40_pixels_a_notch(self):
        self.session.click_client(600, 400, button=5)
        self.wait_for_panel(self.maps[4000], (1000, 240), (1690, 1020))
        self.session.click_client(600, 400, button=4)
        self.session.click_client(600, 400, button=4)
        self.wait_for_panel(self.maps[4000], (1000, 160), (1690, 1020))
        self.session.x("xdotool", "keydown", "shift", "click", "5", "keyup", "shift")
        self.wait_for_panel(self.maps[4000], (1040, 160), (1690, 1020))

    def test_dragging_smaller_stops_at_730_by_560_outer(self):
        self.session.unmaximize()
        wait_until(lambda: "MAXIMIZED" not in self.session.window_states(), "un-maximizing")
        self.session.x("xdotool", "windowsize", self.session.window, "600", "400")
        self.assert_outer_size((730, 560))
        self.wait_for_panel(self.maps[4000], (1000, 200), (500, 500))
        self.assert_gray_right_of_the_panel((500, 500))

    def test_the_small_map_limits_the_window_to_1230_by_560_outer(self):
        self.session.click_client(40, 292)  # "1000 x 500"
        self.assert_outer_size((1230, 560))
        self.assertNotIn("MAXIMIZED", self.session.window_states())
        self.wait_for_panel(self.maps[1000], (0, 0), (1000, 500))
        self.assert_gray_right_of_the_panel((1000, 500))
        self.session.x("xdotool", "windowsize", self.session.window, "1600", "900")
        self.assert_outer_size((1230, 560))


if __name__ == "__main__":
    unittest.main()
