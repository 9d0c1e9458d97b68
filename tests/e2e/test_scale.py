"""End-to-end test of the program at QT_SCALE_FACTOR=2 in a real X server (3840 x 2160 device
pixels, so the maximized window has the same 1920 x 1080 logical size as elsewhere): the pointer
still maps to the right map pixel, for the readout and for a click.

    KESTRUNE_BINARY=build/kestrune KESTRUNE_RENDER_LABEL=build/tests/render_label \
        KESTRUNE_MAPS=resources/maps python3 -m unittest -v test_scale   (in tests/e2e)
"""

import os
import subprocess
import unittest

from kestrune_window import ARTIFACTS, BINARY, DIALOG_OK, DIALOG_SIZE, PANEL_ORIGIN, RENDER_LABEL
from kestrune_window import TITLE, YELLOW
from x11session import PpmImage, X11Session, wait_until

SCALE = 2
SCALED = {"QT_SCALE_FACTOR": str(SCALE)}


class ScaleTest(unittest.TestCase):
    def setUp(self):
        self.session = X11Session(screen_size=(3840, 2160))
        self.session.start_program(BINARY, TITLE, extra_env=SCALED)
        wait_until(lambda: "MAXIMIZED_VERT" in self.session.window_states(), "the maximized window")
        device_dialog = (DIALOG_SIZE[0] * SCALE, DIALOG_SIZE[1] * SCALE)
        dialog = wait_until(lambda: self.session.find_dialog(device_dialog), "the dialog")
        self.session.click_client(DIALOG_OK[0] * SCALE, DIALOG_OK[1] * SCALE, window=dialog)
        wait_until(lambda: self.session.find_dialog(device_dialog) is None, "the dialog to close")

    def tearDown(self):
        self.session.close()

    def device_screen_point(self, logical_client):
        left, top, _, _ = self.session.client_geometry()
        return left + logical_client[0] * SCALE, top + logical_client[1] * SCALE

    def fail_with_screen(self, shot, message):
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.abspath(os.path.join(ARTIFACTS, "scale.ppm"))
        shot.save(path)
        self.fail(f"{message} (screen saved as {path})")

    def wait_for_screen(self, check, what):
        last = {}

        def satisfied():
            last["shot"] = self.session.screenshot()
            last["complaint"] = check(last["shot"])
            return not last["complaint"]

        try:
            wait_until(satisfied, what, timeout_s=8)
        except AssertionError as error:
            self.fail_with_screen(last["shot"], f"{error}: {last['complaint']}")

    def test_pointer_maps_to_the_right_map_pixel(self):
        # Map pixel (1300, 600) at the start view (1000, 200): 36° N, 63° W.
        client = (PANEL_ORIGIN[0] + 300, PANEL_ORIGIN[1] + 400)
        left, top, _, _ = self.session.client_geometry()
        self.session.x("xdotool", "mousemove", "--sync", str(left + client[0] * SCALE),
                       str(top + client[1] * SCALE))
        label = PpmImage(subprocess.run([RENDER_LABEL, "Label11", "36.000 63.000"], check=True,
                                        capture_output=True,
                                        env=dict(self.session.env, **SCALED)).stdout)
        corner = self.device_screen_point((client[0] + 5, client[1] + 5))

        def readout(shot):
            for y in range(label.height):
                for x in range(label.width):
                    if shot.rgb(corner[0] + x, corner[1] + y) != label.rgb(x, y):
                        return f"the readout does not read 36.000 63.000 at {corner}"
            return None

        self.wait_for_screen(readout, "the readout of map pixel (1300, 600)")
        self.session.x("xdotool", "click", "1")
        cross = self.device_screen_point(client)
        self.wait_for_screen(
            lambda shot: None if all(shot.rgb(cross[0] + dx, cross[1] + dy) == YELLOW
                                     for dx in range(SCALE) for dy in range(SCALE))
            else f"no yellow cross centre at {cross}: {shot.rgb(*cross)}",
            "the click's cross on map pixel (1300, 600)")


if __name__ == "__main__":
    unittest.main()
