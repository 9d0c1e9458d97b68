"""End-to-end tests of the information dialog in a real X server: it opens centred and on top of
the maximized main window, and until OK is clicked the map takes no clicks while the scroll bars
and the readout work.

    python3 -m unittest -v tests.e2e.test_dialog
        (from the repository's top folder, after scripts/build.sh)
"""

import unittest

from tests.e2e.driver.layout import DIALOG, horizontal_scroll_bar, map_pixel_to_client
from tests.e2e.driver.window_test import MAXIMIZED_PANEL, YELLOW, KestruneWindowTest
from tests.e2e.driver.x11session import SCREEN_SIZE, wait_until


class InformationDialogTest(KestruneWindowTest):
    dismiss_dialog = False

    def logo_pixels(self, shot):
        """The dialog's logo as the screen shows it (it looks the same whether the dialog is the
        active window or not)."""
        x, y, _, _ = self.session.client_geometry(self.dialog)
        logo = DIALOG.rect("Image1")
        return [shot.rgb(x + logo.x + dx, y + logo.y + dy)
                for dy in range(logo.height) for dx in range(logo.width)]

    def wait_until_handled_after_click(self):
        """Moves the pointer over the map and waits for the readout to follow it: the motion
        reaches the program after the click before it, and the window manager raises a clicked
        window before the program hears of the click, so both have handled the click by then."""
        point = map_pixel_to_client((1250, 1000))
        self.session.move_pointer_to_client(*point)
        self.wait_for_label("Label11", "0.000 67.500", (point[0] + 5, point[1] + 5))

    def test_opens_centred_and_stays_on_top(self):
        x, y, width, height = self.session.outer_geometry(self.dialog)
        self.assertEqual(self.session.client_geometry(self.dialog)[2:], DIALOG.size)
        centre, screen_centre = (x + width / 2, y + height / 2), (SCREEN_SIZE[0] / 2,
                                                                   SCREEN_SIZE[1] / 2)
        self.assertLessEqual(abs(centre[0] - screen_centre[0]), 2,
                             f"the dialog's centre is {centre}, the screen's {screen_centre}")
        self.assertLessEqual(abs(centre[1] - screen_centre[1]), 2,
                             f"the dialog's centre is {centre}, the screen's {screen_centre}")
        before = self.logo_pixels(self.session.screenshot())
        # The main window's map, beside the dialog.
        self.session.click_client(*map_pixel_to_client((1200, 1000)))
        self.wait_until_handled_after_click()
        shot = self.session.screenshot()
        if self.logo_pixels(shot) != before:
            self.fail_with_screen(shot, "the dialog no longer shows on top after a click on the "
                                  "main window")

    def test_map_waits_for_ok_while_scroll_bars_and_readout_work(self):
        point = map_pixel_to_client((1300, 600))
        self.session.move_pointer_to_client(*point)
        self.wait_for_label("Label11", "36.000 63.000", (point[0] + 5, point[1] + 5))
        self.session.x("xdotool", "click", "1")
        # The scroll bar's click comes after the map's, so once the view has moved the map's
        # click has been handled.
        bar = horizontal_scroll_bar(MAXIMIZED_PANEL)
        self.session.click_client(bar.x + bar.width - 8, bar.centre()[1])  # its right arrow
        self.wait_for_panel(self.maps[4000], (1001, 200), MAXIMIZED_PANEL)
        at = self.client_to_screen(*map_pixel_to_client((1300, 600), view=(1001, 200)))
        shot = self.session.screenshot()
        if shot.rgb(*at) == YELLOW:
            self.fail_with_screen(shot, "a click on the map drew a cross before OK was clicked")

        self.session.click_client(*DIALOG.centre_of("Button1"), window=self.dialog)
        wait_until(lambda: self.session.find_dialog() is None, "OK to close the dialog")
        point = map_pixel_to_client((1300, 600), view=(1001, 200))
        self.session.move_pointer_to_client(*point)
        self.wait_for_label("Label11", "36.000 63.000", (point[0] + 5, point[1] + 5))
        self.session.x("xdotool", "click", "1")
        at = self.client_to_screen(*point)
        self.wait_for_screen(lambda shot: None if shot.rgb(*at) == YELLOW else
                             f"screen {at} shows {shot.rgb(*at)}, not the yellow cross",
                             "a click on the map to draw the cross once OK was clicked")


if __name__ == "__main__":
    unittest.main()
