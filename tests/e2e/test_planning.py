"""End-to-end test of planning from the map in a real X server: the right button over Plato, the
menu's "When to observe Platon…" chosen with its key, and the window's first night read through
AT-SPI as a screen reader reads it, against the same plan printed on the terminal
(kestrune --when), for a given place and instant, in UTC.

    python3 -m unittest -v tests.e2e.test_planning
        (from the repository's top folder, after scripts/build.sh)
"""

import subprocess
import unittest

from tests.e2e.driver.atspi_tree import accessibility_tree
from tests.e2e.driver.build_paths import BINARY
from tests.e2e.driver.layout import map_pixel_to_client
from tests.e2e.driver.program import open_main_window
from tests.e2e.driver.window_test import KestruneWindowTest
from tests.e2e.driver.x11session import wait_until

PLACE = "50.06,19.94,220"  # Kraków: latitude, longitude, height
INSTANT = "2027-03-14T00:00:00Z"
PLATO_MAP_PIXEL = (1896, 426)  # on the 4000 x 2000 map: 51.62 N, 9.38 W
COLUMNS = 9


def terminal_plan() -> list:
    """The nights that kestrune --when prints for Plato: dictionaries by the header's names."""
    output = subprocess.run([BINARY, "--when=Plato", f"--observer={PLACE}", f"--from={INSTANT}"],
                            check=True, capture_output=True, text=True,
                            env={"TZ": "UTC", "LC_ALL": "C.UTF-8"}).stdout
    lines = output.splitlines()
    header = lines[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[1:]]


def degrees(cell: str) -> float:
    return float(cell.rstrip("°"))


class PlanningTest(KestruneWindowTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.session.start_accessibility_bus()
        cls.session.env["TZ"] = "UTC"

    def setUp(self):
        # The observer's place and the program's instant come from the command line.
        self.session.move_pointer_to_client_origin_of_screen()
        open_main_window(self.session, BINARY,
                         arguments=(f"--observer={PLACE}", f"--from-earth={INSTANT}"))

    def planner_window_shown(self) -> bool:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                "^When to observe Platon$"],
                               capture_output=True, text=True, env=self.session.env)
        return bool(found.stdout.split())

    def first_row(self) -> list:
        tree = accessibility_tree("kestrune", self.session.env)
        for index, node in enumerate(tree):
            if node["role"] == "table" and node["name"].startswith("Nights to observe"):
                cells = [later["name"] for later in tree[index + 1:]
                         if later["role"] == "table cell"]
                return cells[:COLUMNS] if len(cells) >= COLUMNS else None
        return None

    def test_first_night_of_plato(self):
        self.session.move_pointer_to_client(*map_pixel_to_client(PLATO_MAP_PIXEL))
        self.session.x("xdotool", "click", "3")
        self.session.x("xdotool", "key", "w")
        wait_until(self.planner_window_shown, 'the window "When to observe Platon"')
        row = wait_until(self.first_row, "the first night in the table")

        expected = terminal_plan()[0]
        self.assertEqual(row[0][:10], expected["start"][:10])
        self.assertEqual(row[1], expected["start"][11:16])
        self.assertEqual(row[2], expected["end"][11:16])
        self.assertAlmostEqual(degrees(row[3]), float(expected["sun_start_deg"]), delta=0.051)
        self.assertAlmostEqual(degrees(row[4]), float(expected["sun_end_deg"]), delta=0.051)
        self.assertEqual(row[5], expected["light"])
        self.assertAlmostEqual(degrees(row[6]), float(expected["moon_altitude_deg"]), delta=0.051)
        self.assertAlmostEqual(float(row[7].rstrip("%")),
                               100 * float(expected["illuminated_fraction"]), delta=0.51)
        self.assertAlmostEqual(degrees(row[8]), float(expected["sub_observer_distance_deg"]),
                               delta=0.051)
        # Lit and up as asked: the Sun between 2 and 20 degrees over Plato at both ends.
        for cell in (row[3], row[4]):
            self.assertTrue(1.95 <= degrees(cell) <= 20.05, cell)


if __name__ == "__main__":
    unittest.main()
