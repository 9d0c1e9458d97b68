"""End-to-end tests of the map window in a real X server with a window manager: the maximized
start, the restored place centred on the screen, panning with the real scroll bars and wheel, the
size limits on the window's outer size, and closing with the window manager's close button.

    python3 -m unittest -v tests.e2e.test_map_window
        (from the repository's top folder, after scripts/build.sh)
"""

import unittest

from tests.e2e.driver.layout import (MAIN_WINDOW, RESOLUTION_BUTTONS, START_VIEW,
                                     horizontal_scroll_bar, panel_to_client)
from tests.e2e.driver.window_test import MAXIMIZED_PANEL, WINDOW_GRAY, KestruneWindowTest
from tests.e2e.driver.x11session import SCREEN_SIZE, wait_until

OVER_THE_MAP = panel_to_client((400, 400))
HOME_PAGE = "https://brelvane.example/"


class MapWindowTest(KestruneWindowTest):
    def assert_outer_size(self, expected):
        try:
            wait_until(lambda: self.session.outer_size() == expected,
                       f"an outer window size of {expected}")
        except AssertionError:
            self.fail_with_screen(self.session.screenshot(),
                                  f"the window's outer size should be {expected}, "
                                  f"it is {self.session.outer_size()}")

    def assert_window_gray_at(self, client_point, where):
        shot = self.session.screenshot()
        at = self.client_to_screen(*client_point)
        if shot.rgb(*at) != WINDOW_GRAY:
            self.fail_with_screen(shot, f"the window's gray should show {where}, "
                                  f"the screen shows {shot.rgb(*at)}")

    def assert_gray_right_of_the_panel(self, panel_size):
        self.assert_window_gray_at(panel_to_client((panel_size[0], panel_size[1] // 2)),
                                   f"right of a panel {panel_size[0]} wide")

    def test_opens_maximized_with_the_view_at_pixel_1000_200(self):
        self.assertIn("MAXIMIZED_HORZ", self.session.window_states())
        self.assertEqual(self.session.outer_size(), SCREEN_SIZE,
                         "a maximized window should fill the screen, frame included")
        self.assert_gray_right_of_the_panel(MAXIMIZED_PANEL)
        # Beyond the restored window's size: the whole maximized window is painted.
        self.assert_window_gray_at((100, MAXIMIZED_PANEL[1] - 20),
                                   "below the control column, at the bottom of the window")

    def test_restored_window_stands_centred_on_the_screen(self):
        self.session.unmaximize()
        wait_until(lambda: "MAXIMIZED" not in self.session.window_states(), "un-maximizing")

        def offset_and_allowed():
            x, y, width, height = self.session.outer_geometry()
            left, right, top, bottom = self.session.frame_extents()
            offset = (x + width / 2 - SCREEN_SIZE[0] / 2, y + height / 2 - SCREEN_SIZE[1] / 2)
            # The program centres its restored place before the window manager adds the frame,
            # and rounds the screen's centre down to a whole pixel.
            return offset, ((left + right) / 2 + 1, (top + bottom) / 2 + 1)

        def centred():
            offset, allowed = offset_and_allowed()
            return abs(offset[0]) <= allowed[0] and abs(offset[1]) <= allowed[1]

        try:
            wait_until(centred, "the restored window to stand centred")
        except AssertionError:
            offset, allowed = offset_and_allowed()
            self.fail_with_screen(self.session.screenshot(),
                                  f"the restored window's centre is {offset} pixels off the "
                                  f"screen's centre, more than {allowed}")

    def test_scroll_bar_arrow_and_track_pan_the_map(self):
        bar = horizontal_scroll_bar(MAXIMIZED_PANEL)
        self.session.click_client(bar.x + bar.width - 8, bar.centre()[1])  # its right arrow
        self.wait_for_panel(self.maps[4000], (1001, 200), MAXIMIZED_PANEL)
        self.session.click_client(bar.x + bar.width - 40, bar.centre()[1])  # the track beside it
        self.wait_for_panel(self.maps[4000], (1011, 200), MAXIMIZED_PANEL)

    def test_wheel_over_the_map_pans_40_pixels_a_notch(self):
        self.session.click_client(*OVER_THE_MAP, button=5)
        self.wait_for_panel(self.maps[4000], (1000, 240), MAXIMIZED_PANEL)
        self.session.click_client(*OVER_THE_MAP, button=4)
        self.session.click_client(*OVER_THE_MAP, button=4)
        self.wait_for_panel(self.maps[4000], (1000, 160), MAXIMIZED_PANEL)
        self.session.x("xdotool", "keydown", "shift", "click", "5", "keyup", "shift")
        self.wait_for_panel(self.maps[4000], (1040, 160), MAXIMIZED_PANEL)

    def test_dragging_smaller_stops_at_730_by_560_outer(self):
        self.session.unmaximize()
        wait_until(lambda: "MAXIMIZED" not in self.session.window_states(), "un-maximizing")
        self.session.x("xdotool", "windowsize", self.session.window, "600", "400")
        self.assert_outer_size((730, 560))
        self.wait_for_panel(self.maps[4000], START_VIEW, (500, 500))
        self.assert_gray_right_of_the_panel((500, 500))

    def test_the_small_map_limits_the_window_to_1230_by_560_outer(self):
        self.session.click_client(*MAIN_WINDOW.centre_of(RESOLUTION_BUTTONS[0]))  # "1000 x 500"
        self.assert_outer_size((1230, 560))
        self.assertNotIn("MAXIMIZED", self.session.window_states())
        self.wait_for_panel(self.maps[1000], (0, 0), (1000, 500))
        self.assert_gray_right_of_the_panel((1000, 500))
        self.session.x("xdotool", "windowsize", self.session.window, "1600", "900")
        self.assert_outer_size((1230, 560))

    def test_the_close_button_ends_the_program_and_opens_the_home_page(self):
        self.session.click_close_button()
        self.assertEqual(self.session.wait_for_program_exit(), 0)
        # The interface is English, so closing asks the desktop to open the maker's home page
        # (the session's stand-in opener only writes the address down).
        try:
            wait_until(lambda: self.session.opened_urls() == [HOME_PAGE],
                       "closing to open the home page")
        except AssertionError:
            self.fail(f"closing should open {HOME_PAGE} once; the addresses opened were "
                      f"{self.session.opened_urls()}")


if __name__ == "__main__":
    unittest.main()
