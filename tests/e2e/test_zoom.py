"""End-to-end test of zooming with Ctrl and the real wheel in a real X server: on the 1000 x 500
map, Ctrl and one notch up over Tycho show the 2000 x 1000 map with Tycho still under the pointer,
the rest of the panel showing the map from the view that keeps it there.

    python3 -m unittest -v tests.e2e.test_zoom
        (from the repository's top folder, after scripts/build.sh)
"""

import unittest

from tests.e2e.driver.layout import MAIN_WINDOW, RESOLUTION_BUTTONS, panel_size, panel_to_client
from tests.e2e.driver.window_test import KestruneWindowTest, embedded_map
from tests.e2e.driver.x11session import wait_until

TYCHO = (-43.2958, -11.2153)  # latitude, longitude of the gazetteer
NOTE_AREA = (0, 0, 140, 30)  # the note that names the new map, at the panel's top-left corner
WHEEL_UP = "4"


def map_pixel(latitude: float, longitude: float, width: int) -> tuple:
    """The pixel of a map that holds a place."""
    degrees_per_pixel = 360 / width
    return (int((longitude + 180) // degrees_per_pixel), int((90 - latitude) // degrees_per_pixel))


class ZoomTest(KestruneWindowTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.maps[2000] = embedded_map(2000)

    def test_ctrl_wheel_keeps_the_crater_under_the_pointer(self):
        self.session.click_client(*MAIN_WINDOW.centre_of(RESOLUTION_BUTTONS[0]))
        wait_until(lambda: panel_size(self.session.outer_size())[0] <= 1000,
                   "the window to fit the 1000 x 500 map")
        panel = panel_size(self.session.outer_size())
        self.wait_for_panel(self.maps[1000], (0, 0), panel)
        # The 1000 map from its top-left corner: Tycho's pixel is its panel point.
        at = map_pixel(*TYCHO, 1000)
        self.point_at(*panel_to_client(at))

        self.session.x("xdotool", "keydown", "ctrl", "click", WHEEL_UP, "keyup", "ctrl")

        crater = map_pixel(*TYCHO, 2000)
        # The view that puts Tycho's pixel of the new map under the pointer: within one pixel of
        # the new map, as the old pixel covers two of the new.
        candidates = [(crater[0] + dx - at[0], crater[1] + dy - at[1])
                      for dx in (0, 1, -1) for dy in (0, 1, -1)]

        def complaint(shot):
            for view in candidates:
                if not self.mismatches(shot, self.maps[2000], view, panel, covered=[NOTE_AREA]):
                    return None
            return (f"the panel shows the 2000 x 1000 map from none of the views {candidates} "
                    f"that keep Tycho's pixel {crater} under the pointer at panel {at}")

        self.wait_for_screen(complaint, "the 2000 x 1000 map with Tycho under the pointer")


if __name__ == "__main__":
    unittest.main()
