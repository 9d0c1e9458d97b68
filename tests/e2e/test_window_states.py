"""End-to-end test of the main window's size limits in every state the window manager can put it
in: normal, maximized, minimized and restored, in any order, with the map changed on the way, at
all three map sizes. The limits are on the outer size, frame and title bar included: at least
730 x 560, at most the map plus 230 x 60, and a maximized window fills what the limits allow of
the screen.

    python3 -m unittest -v tests.e2e.test_window_states
        (from the repository's top folder, after scripts/build.sh)
"""

import unittest

from tests.e2e.driver.layout import MAIN_WINDOW, RESOLUTION_BUTTONS, SPACE_BESIDE_PANEL
from tests.e2e.driver.window_test import KestruneWindowTest
from tests.e2e.driver.x11session import SCREEN_SIZE, wait_until

SMALLEST = (730, 560)
MAP_WIDTHS = (1000, 2000, 4000)
FRESH_STARTS = 10


def largest(map_width: int) -> tuple:
    return (map_width + SPACE_BESIDE_PANEL[0], map_width // 2 + SPACE_BESIDE_PANEL[1])


def maximized(map_width: int) -> tuple:
    return tuple(min(screen, most) for screen, most in zip(SCREEN_SIZE, largest(map_width)))


class WindowStatesTest(KestruneWindowTest):
    def choose_map(self, width: int) -> None:
        self.session.click_client(
            *MAIN_WINDOW.centre_of(RESOLUTION_BUTTONS[MAP_WIDTHS.index(width)]))

    def set_state(self, state: str) -> None:
        window = self.session.window
        if state == "maximized":
            self.session.x("wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz")
            wait_until(lambda: "MAXIMIZED_VERT" in self.session.window_states(), "maximizing")
        elif state == "normal":
            self.session.unmaximize()
            wait_until(lambda: "MAXIMIZED" not in self.session.window_states(), "un-maximizing")
        elif state == "minimized":
            self.session.x("xdotool", "windowminimize", "--sync", window)
            wait_until(lambda: "HIDDEN" in self.session.window_states(), "minimizing")
        elif state == "restored":
            self.session.x("wmctrl", "-i", "-a", window)
            wait_until(lambda: "HIDDEN" not in self.session.window_states(), "restoring")

    def check_outer_size(self, step: str, map_width: int, exact=None) -> tuple:
        """Waits for the outer size to be within the limits (and the exact size when given);
        fails naming the step. Returns the size."""
        low, high = SMALLEST, largest(map_width)

        def within():
            size = self.session.outer_size()
            inside = all(lo <= s <= hi for s, lo, hi in zip(size, low, high))
            return inside and (exact is None or size == exact)

        try:
            wait_until(within, f"the outer size after {step}")
        except AssertionError:
            wanted = f"exactly {exact}" if exact else f"between {low} and {high}"
            self.fail_with_screen(self.session.screenshot(),
                                  f"after {step} with the {map_width} map the outer size is "
                                  f"{self.session.outer_size()}, not {wanted} "
                                  f"(frame {self.session.frame_extents()})")
        return self.session.outer_size()

    def walk(self, map_width: int) -> None:
        other = 4000 if map_width != 4000 else 1000
        self.choose_map(map_width)
        self.check_outer_size("choosing the map", map_width)
        self.set_state("normal")
        self.check_outer_size("un-maximizing", map_width)
        self.set_state("maximized")
        self.check_outer_size("maximizing", map_width, exact=maximized(map_width))
        self.set_state("minimized")
        self.set_state("restored")
        self.check_outer_size("minimizing and restoring", map_width,
                              exact=maximized(map_width))
        self.choose_map(other)
        self.check_outer_size("choosing another map", other)
        self.choose_map(map_width)
        self.check_outer_size("choosing the map again", map_width)
        self.set_state("normal")
        normal = self.check_outer_size("un-maximizing before maximizing again", map_width)
        self.set_state("maximized")
        self.check_outer_size("maximizing again", map_width, exact=maximized(map_width))
        self.set_state("normal")
        self.check_outer_size("un-maximizing again", map_width, exact=normal)

    # The window manager ends the maximized state and applies the new limits in an order of its
    # own; whatever its timing, every start ends at the same size and place.
    def test_the_small_map_from_maximized_ends_the_same_in_every_start(self):
        places = []
        for start in range(FRESH_STARTS):
            if start:
                self.tearDown()
                self.setUp()
            self.choose_map(1000)
            self.check_outer_size(f"choosing the map in start {start + 1}", 1000,
                                  exact=largest(1000))
            places.append(self.settled_small_window(start))
        self.assertEqual(set(places), {places[0]}, f"outer geometries of {FRESH_STARTS} starts")

    def settled_small_window(self, start: int) -> tuple:
        """Waits for the window to end un-maximized, at the small map's largest size, at the free
        area's top-left corner (the frame's one-pixel border may lie off the screen); returns
        its outer geometry."""
        def settled():
            left, top, width, height = self.session.outer_geometry()
            return ((width, height) == largest(1000) and max(abs(left), abs(top)) <= 1 and
                    "MAXIMIZED" not in self.session.window_states())

        try:
            wait_until(settled, f"the window to settle in start {start + 1}")
        except AssertionError as error:
            self.fail_with_screen(self.session.screenshot(),
                                  f"{error}: it stands at {self.session.outer_geometry()}, "
                                  f"{self.session.window_states()}")
        return self.session.outer_geometry()

    def test_states_with_the_1000_map(self):
        self.walk(1000)

    def test_states_with_the_2000_map(self):
        self.walk(2000)

    def test_states_with_the_4000_map(self):
        self.walk(4000)


if __name__ == "__main__":
    unittest.main()
