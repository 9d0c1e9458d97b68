"""End-to-end test of the Moon from Earth window in a real X server: started with --from-earth at
an instant and --observer at a place, the window opens as the information dialog is dismissed;
the real pointer, put where a well-known crater must appear on the disk, brings up the tooltip
that names it, in the plain orientation and turned and mirrored; and the window manager's close,
while the window's context menu is open, closes the window and the program goes on.

    python3 -m unittest -v tests.e2e.test_from_earth
        (from the repository's top folder, after scripts/build.sh)

Where the crater must appear is worked out here from the libration and the axis's position angle
that the window's label gives (to 0.01 degree), with the orthographic projection written out
afresh, and the disk's centre and radius read off the screen at its limb.
"""

import math
import subprocess
import re
import tempfile
import unittest

from tests.e2e.driver.atspi_tree import accessibility_tree
from tests.e2e.driver.build_paths import BINARY
from tests.e2e.driver.program import open_main_window
from tests.e2e.driver.x11session import X11Session, wait_until

INSTANT = "2027-01-03T20:00:00Z"
OBSERVER = "52.23,21.01,110"  # Warsaw
TITLE = "Moon from Earth — Kestrune"
# The IAU gazetteer's centres, degrees north and east, and the name the tooltip gives.
CRATERS = {
    "Copernicus": (9.62, -20.08, "Kopernik (Copernicus), crater, 96 km"),
    "Tycho": (-43.31, -11.36, "Tycho"),
}
SKY_LEVEL = 6  # a channel at most this bright is the black sky


def caption_angles(caption: str) -> tuple:
    """(l, b, P) in degrees from the label under the disk."""
    number = r"([+\-−]?\d+\.\d+)°"
    match = re.search(r"libration longitude " + number + r", latitude " + number +
                      r" · axis " + number, caption)
    if not match:
        raise AssertionError(f"no libration in the label {caption!r}")
    return tuple(float(value.replace("−", "-")) for value in match.groups())


def disk_offset(latitude, longitude, libration_longitude, libration_latitude, axis_deg,
                turned, mirrored):
    """Where a place stands on the drawing, in units of the disk's radius from its centre (x to
    the right, y down), celestial north up."""
    b, l = math.radians(libration_latitude), math.radians(libration_longitude)
    lat, lon = math.radians(latitude), math.radians(longitude)
    east = math.cos(lat) * math.sin(lon - l)
    north = math.cos(b) * math.sin(lat) - math.sin(b) * math.cos(lat) * math.cos(lon - l)
    if math.cos(b) * math.cos(lat) * math.cos(lon - l) + math.sin(b) * math.sin(lat) <= 0:
        raise AssertionError("the place is on the far side")
    sign = -1.0 if mirrored else 1.0
    turn = math.radians(sign * axis_deg + (180.0 if turned else 0.0))
    x0, y0 = sign * east, -north
    return (x0 * math.cos(turn) + y0 * math.sin(turn),
            -x0 * math.sin(turn) + y0 * math.cos(turn))


class FromEarthTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = X11Session()
        cls.session.start_accessibility_bus()
        cls.settings = tempfile.TemporaryDirectory(prefix="kestrune-settings-")
        cls.session.env["XDG_CONFIG_HOME"] = cls.settings.name

    @classmethod
    def tearDownClass(cls):
        cls.session.close()
        cls.settings.cleanup()

    def setUp(self):
        self.session.move_pointer_to_client_origin_of_screen()
        open_main_window(self.session, BINARY,
                         arguments=[f"--from-earth={INSTANT}", f"--observer={OBSERVER}"])
        self.view = wait_until(lambda: self.session._find_window(TITLE), f'the "{TITLE}" window')

    def tearDown(self):
        self.session.stop_program()

    def tree(self) -> list:
        return accessibility_tree("kestrune", self.session.env)

    def caption(self) -> str:
        def found():
            for node in self.tree():
                if node["role"] == "label" and node["name"].startswith("2027-01-03 20:00 UTC"):
                    return node["name"]
            return None
        return wait_until(found, "the label under the disk")

    def disk_on_screen(self) -> tuple:
        """(centre x, centre y, radius) in screen pixels, from the limb along the middle row and
        column of the disk's area."""
        left, top, width, height = self.session.client_geometry(self.view)
        shot = self.session.screenshot()
        dark = lambda x, y: max(shot.rgb(x, y)) <= SKY_LEVEL

        def limb(x, y, dx, dy):
            run = 0
            while 0 <= x < left + width and 0 <= y < top + height:
                run = run + 1 if dark(x, y) else 0
                if run == 4:
                    return x - 4 * dx, y - 4 * dy
                x, y = x + dx, y + dy
            raise AssertionError("no limb found")

        # A chord's midpoint is on the diameter across it: a row, then the column through it,
        # then the row through the centre.
        x, y = left + width // 2, top + min(width, height) // 2
        x0, _ = limb(x, y, -1, 0)
        x1, _ = limb(x, y, 1, 0)
        x = (x0 + x1) // 2
        _, y0 = limb(x, y, 0, -1)
        _, y1 = limb(x, y, 0, 1)
        y = (y0 + y1) // 2
        x0, _ = limb(x, y, -1, 0)
        x1, _ = limb(x, y, 1, 0)
        return (x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2, (x1 - x0 + 1 + y1 - y0 + 1) / 4

    def tooltip_at(self, x: float, y: float, name: str) -> None:
        self.session.x("xdotool", "mousemove", "--sync", str(int(x)), str(int(y)))

        def shown():
            return any(node["role"] == "tool tip" and name in node["name"] for node in self.tree())
        try:
            wait_until(shown, f"a tooltip naming {name}")
        except AssertionError as error:
            tips = [node["name"] for node in self.tree() if node["role"] == "tool tip"]
            self.fail(f"{error}; tooltips shown: {tips}")
        # Away from the disk, so that the next tooltip is a new one; the craters alternate, so a
        # tooltip left over would name the wrong one.
        self.session.move_pointer_to_client_origin_of_screen()

    def check_craters(self, turned: bool, mirrored: bool) -> None:
        libration_longitude, libration_latitude, axis = caption_angles(self.caption())
        cx, cy, radius = self.disk_on_screen()
        self.assertGreater(radius, 200)
        for crater, (latitude, longitude, name) in CRATERS.items():
            x, y = disk_offset(latitude, longitude, libration_longitude, libration_latitude, axis,
                               turned, mirrored)
            with self.subTest(crater=crater, turned=turned, mirrored=mirrored):
                self.tooltip_at(cx + x * radius, cy + y * radius, name)

    def test_craters_named_where_they_must_appear(self):
        self.check_craters(turned=False, mirrored=False)
        self.session.x("xdotool", "key", "--window", self.view, "t")
        self.session.x("xdotool", "key", "--window", self.view, "m")
        self.check_craters(turned=True, mirrored=True)

    def program_windows(self) -> set:
        """The program's windows shown now, its menus among them."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "kestrune"],
                                capture_output=True, text=True, env=self.session.env)
        return set(result.stdout.split())

    def test_closed_from_outside_while_its_menu_is_open(self):
        before = self.program_windows()
        _, _, width, height = self.session.client_geometry(self.view)
        self.session.click_client(width // 2, height // 2, button=3, window=self.view)
        menu = wait_until(lambda: self.program_windows() - before, "the window's context menu")
        # What wmctrl -c asks of the window manager, as any client may: _NET_CLOSE_WINDOW.
        self.session.x("wmctrl", "-i", "-c", self.view)
        wait_until(lambda: self.session._find_window(TITLE) is None, "the window to close")
        wait_until(lambda: not (self.program_windows() & menu), "the menu to go with it")
        self.assertIsNone(self.session.program.poll(), "the program ended")
        # The program still answers: the window opens again with E in the main window.
        self.session.x("xdotool", "windowactivate", "--sync", self.session.window)
        self.session.x("xdotool", "key", "e")
        wait_until(lambda: self.session._find_window(TITLE), f'the "{TITLE}" window again')

if __name__ == "__main__":
    unittest.main()
