"""End-to-end test of what a screen reader learns of the running program, through AT-SPI (the
desktop's accessibility interface, read with pyatspi): the controls with their captions, the map
and the rings by name, the picked coordinates, the light there and the distance as they change,
and the name of the feature under a resting pointer with the light there.

    python3 -m unittest -v tests.e2e.test_accessibility
        (from the repository's top folder, after scripts/build.sh)
"""

import re
import unittest

from tests.e2e.driver.atspi_tree import accessibility_tree
from tests.e2e.driver.layout import map_pixel_to_client
from tests.e2e.driver.window_test import KestruneWindowTest
from tests.e2e.driver.x11session import wait_until


class AccessibilityTest(KestruneWindowTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.session.start_accessibility_bus()

    def tree(self) -> list:
        return accessibility_tree("kestrune", self.session.env)

    def wait_for_node(self, role, name, description=None):
        """Waits for a node of the role whose name is `name`, or matches it whole where it is a
        compiled pattern."""
        def named(text):
            return name.fullmatch(text) is not None if isinstance(name, re.Pattern) else text == name

        def found():
            for node in self.tree():
                if node["role"] == role and named(node["name"]) and (
                        description is None or node["description"] == description):
                    return True
            return False

        try:
            shown = getattr(name, "pattern", name)
            wait_until(found, f'a "{role}" named "{shown}" in the accessibility tree')
        except AssertionError as error:
            names = sorted({(node["role"], node["name"]) for node in self.tree()})
            self.fail(f"{error}; the tree holds {names[:80]}")

    def test_controls_and_values_reach_the_screen_reader(self):
        self.wait_for_node("push button", "Clear")
        self.wait_for_node("check box", "Selenographic grid view")
        self.wait_for_node("radio button", "4000 x 2000")
        self.wait_for_node("label", "Latitude:")
        self.wait_for_node("label", "0.000 km", "Distance between points A and B")
        self.wait_for_node("scroll bar", "Map column at the left edge")
        tree = self.tree()
        names = {node["name"] for node in tree}
        for name in ("Moon map", "Ring of point A", "Ring of point B"):
            self.assertIn(name, names)

        # A click uses the map pixel of the pointer's last motion before it.
        for map_pixel in ((2000, 1000), (2300, 1000)):
            self.session.move_pointer_to_client(*map_pixel_to_client(map_pixel))
            self.session.x("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        self.wait_for_node("label", "-- 819.079 km --", "Distance between points A and B")
        self.wait_for_node("label", "27°0'0\" E", "Longitude of the picked point")
        # The light at the picked point, in the label over the map.
        self.wait_for_node("label", re.compile(r"Light at the picked point: (Sun|Night) .+"))

    def test_a_resting_pointer_names_the_feature_under_it(self):
        # Copernicus lies in the start view: the tooltip that names it, with the light there on
        # its second line, reaches the screen reader.
        self.session.move_pointer_to_client(*map_pixel_to_client((1777, 893)))
        self.wait_for_node("tool tip", re.compile(
            r"Kopernik \(Copernicus\), crater, 96 km\n"
            r"(Sun \d+\.\d° above the horizon, azimuth \d+\.\d°|Sun in the zenith|Night) · .+"))


if __name__ == "__main__":
    unittest.main()
