"""What the end-to-end tests of Kestrune's main window share: one X session per test class, the
program started afresh for every test, the decoded maps to compare the screen with, and ways to
read the panel and the labels off the screen."""

import os
import subprocess
import unittest

from .build_paths import ARTIFACTS, BINARY, MAPS, RENDER_LABEL
from .layout import DIALOG, MAIN_WINDOW, PANEL_ORIGIN, START_VIEW, panel_size
from .pictures import PpmImage, decoded_map
from .program import open_main_window
from .x11session import PATIENCE_S, SCREEN_SIZE, X11Session, wait_until

MAXIMIZED_PANEL = panel_size(SCREEN_SIZE)
WINDOW_GRAY = (128, 128, 128)
YELLOW = (255, 255, 0)
READOUT_OFFSET = 5  # the readout stands this far right of and below the pointer
READOUT_SIZE = (100, 13)  # at least as large as any readout text


def save_screen(shot, test: unittest.TestCase) -> str:
    """Saves the screen a failing test saw among the artifacts, named after the test; returns
    where."""
    os.makedirs(ARTIFACTS, exist_ok=True)
    path = os.path.abspath(os.path.join(ARTIFACTS, test.id().split(".")[-1] + ".ppm"))
    shot.save(path)
    return path


def embedded_map(width: int) -> PpmImage:
    return decoded_map(os.path.join(MAPS, f"moon-{width}x{width // 2}.jpg"))


class KestruneWindowTest(unittest.TestCase):
    # Whether each test starts by dismissing the information dialog with its OK button.
    dismiss_dialog = True
    # Qt's scale factor for the program, and the screen in device pixels (its logical size is
    # always 1920 x 1080, so that the maximized window and its panel are the same).
    scale = 1

    @classmethod
    def setUpClass(cls):
        cls.session = X11Session(screen_size=(SCREEN_SIZE[0] * cls.scale,
                                              SCREEN_SIZE[1] * cls.scale))
        cls.maps = {width: embedded_map(width) for width in (1000, 4000)}
        cls.rendered_labels = {}

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.session.move_pointer_to_client_origin_of_screen()
        self.dialog = open_main_window(self.session, BINARY, self.dismiss_dialog, self.scale)
        self.session.move_pointer_to_client_origin_of_screen()
        self.wait_for_panel(self.maps[4000], START_VIEW, MAXIMIZED_PANEL)
        # The window manager gives the maximized size before it tells the state: a click sent in
        # between would reach a window that does not yet know it is maximized.
        wait_until(lambda: "MAXIMIZED_VERT" in self.session.window_states(),
                   "the window manager to tell the maximized state")

    def tearDown(self):
        self.session.stop_program()

    # ---- the screen ----

    def client_to_screen(self, x: int, y: int) -> tuple:
        """The screen's device pixel at the top-left of a logical point of the client area."""
        left, top, _, _ = self.session.client_geometry()
        return left + x * self.scale, top + y * self.scale

    def point_at(self, x: int, y: int) -> None:
        """Moves the real pointer to a logical point of the main window's client area."""
        self.session.move_pointer_to_client(x * self.scale, y * self.scale)

    def fail_with_screen(self, shot, message):
        self.fail(f"{message} (screen saved as {save_screen(shot, self)})")

    def wait_for_screen(self, check, what: str, timeout_s: float = PATIENCE_S):
        """Waits until check(screenshot) returns no complaint; fails with the last complaint."""
        last = {}

        def satisfied():
            last["shot"] = self.session.screenshot()
            last["complaint"] = check(last["shot"])
            return not last["complaint"]

        try:
            wait_until(satisfied, what, timeout_s=timeout_s)
        except AssertionError as error:
            self.fail_with_screen(last["shot"], f"{error}: {last['complaint']}")
        return last["shot"]

    # ---- the panel ----

    def covered_panel_areas(self) -> list:
        """Panel rectangles (x0, y0, x1, y1) the map may not show through: where the readout
        beside the pointer may stand, and the information dialog while it is open."""
        left, top, _, _ = self.session.client_geometry()
        pointer_x, pointer_y = self.session.pointer()
        x0 = (pointer_x - left) // self.scale - PANEL_ORIGIN[0] + READOUT_OFFSET
        y0 = (pointer_y - top) // self.scale - PANEL_ORIGIN[1] + READOUT_OFFSET
        areas = [(x0, y0, x0 + READOUT_SIZE[0], y0 + READOUT_SIZE[1])]
        dialog = self.session.find_dialog((DIALOG.size[0] * self.scale,
                                           DIALOG.size[1] * self.scale))
        if dialog:
            dx, dy, width, height = self.session.outer_geometry(dialog)
            dx = (dx - left) // self.scale - PANEL_ORIGIN[0]
            dy = (dy - top) // self.scale - PANEL_ORIGIN[1]
            areas.append((dx, dy, dx + width // self.scale, dy + height // self.scale))
        return areas

    def mismatches(self, shot, map_picture, view, panel_size, step=37, covered=()):
        """Panel points whose screen pixel is not the map pixel the view puts there (leaving out
        what may cover the map, and the further panel rectangles `covered`)."""
        covered = self.covered_panel_areas() + list(covered)
        points = [(px, py) for py in range(0, panel_size[1], step)
                  for px in range(0, panel_size[0], step)
                  if not any(x0 <= px < x1 and y0 <= py < y1 for x0, y0, x1, y1 in covered)]
        points += [(panel_size[0] - 1, panel_size[1] // 2), (panel_size[0] // 2, panel_size[1] - 1)]
        wrong = []
        for px, py in points:
            shown = shot.rgb(*self.client_to_screen(PANEL_ORIGIN[0] + px, PANEL_ORIGIN[1] + py))
            expected = map_picture.rgb(view[0] + px, view[1] + py)
            if shown != expected:
                wrong.append(f"panel ({px}, {py}) should show map pixel "
                             f"({view[0] + px}, {view[1] + py}) {expected}, screen shows {shown}")
        return wrong

    def wait_for_panel(self, map_picture, view, panel_size, covered=()):
        """Waits until the panel shows the map from `view`; fails with what the screen showed."""
        def check(shot):
            wrong = self.mismatches(shot, map_picture, view, panel_size, covered=covered)
            return f"{len(wrong)} points differ, first: {wrong[:3]}" if wrong else None

        self.wait_for_screen(check, f"the panel to show the map from pixel {view}")

    # ---- labels ----

    def rendered_label(self, name: str, text: str) -> PpmImage:
        key = (name, text)
        if key not in self.rendered_labels:
            env = dict(self.session.env, QT_SCALE_FACTOR=str(self.scale))
            self.rendered_labels[key] = PpmImage(subprocess.run(
                [RENDER_LABEL, name, text], check=True, capture_output=True, env=env).stdout)
        return self.rendered_labels[key]

    def label_complaint(self, shot, name: str, text: str, client_at: tuple):
        """None when the screen shows the label with that text at that client point."""
        expected = self.rendered_label(name, text)
        left, top = self.client_to_screen(*client_at)
        for y in range(expected.height):
            for x in range(expected.width):
                if shot.rgb(left + x, top + y) != expected.rgb(x, y):
                    return (f'{name} should read "{text}" at client {client_at}; pixel ({x}, {y}) '
                            f"of it is {shot.rgb(left + x, top + y)}, not {expected.rgb(x, y)}")
        return None

    def wait_for_label(self, name: str, text: str, client_at=None):
        client_at = client_at or MAIN_WINDOW.top_left(name)
        self.wait_for_screen(lambda shot: self.label_complaint(shot, name, text, client_at),
                             f'{name} to read "{text}"')
