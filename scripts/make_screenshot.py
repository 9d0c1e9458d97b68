"""Makes the README's screenshots: the program in a 1920 x 1080 Xvfb screen with openbox, the
dialog dismissed, the grid, the largest craters, the Apollo sites and the seas shown, one point
picked and one distance measured.

    python3 -m scripts.make_screenshot                (docs/screenshot.jpg)
    python3 -m scripts.make_screenshot night-vision   (docs/night-vision.jpg)

(from the top folder, after scripts/build.sh). In night vision the Moon from Earth window stands
at the right of the main window with its grid and names, and the screen is halved for a small
picture.
"""

import os
import subprocess
import sys
import time

from tests.e2e.driver.build_paths import BINARY, REPOSITORY
from tests.e2e.driver.layout import GRID_SWITCH, MAIN_WINDOW, map_pixel_to_client
from tests.e2e.driver.program import open_main_window
from tests.e2e.driver.x11session import X11Session, wait_until

# The grid, "> 400 km", "Apollo missions" and "Oceans / Seas".
CONTROLS = (GRID_SWITCH, "Button5", "Button6", "Button7")
FROM_EARTH_TITLE = "Moon from Earth — Kestrune"


def open_from_earth_in_night_vision(session: X11Session) -> None:
    """The Moon from Earth window with its grid and names at the screen's right, clear of the
    control column, then night vision switched on."""
    session.x("xdotool", "key", "--window", session.window, "e")
    view = wait_until(lambda: session._find_window(FROM_EARTH_TITLE),
                      f'the "{FROM_EARTH_TITLE}" window')
    session.x("xdotool", "windowmove", "--sync", view, "1270", "340")
    for key in ("g", "n", "r"):
        session.x("xdotool", "key", "--window", view, key)


def main() -> None:
    night_vision = sys.argv[1:] == ["night-vision"]
    session = X11Session()
    try:
        open_main_window(session, BINARY)
        for control in CONTROLS:
            session.click_client(*MAIN_WINDOW.centre_of(control))
        for target, clicks in (((1778, 893), 1), ((2040, 710), 2), ((2342, 776), 2)):
            session.move_pointer_to_client(*map_pixel_to_client(target))
            time.sleep(0.1)
            session.x("xdotool", "click", "--repeat", str(clicks), "--delay", "80", "1")
        session.move_pointer_to_client(*map_pixel_to_client((2480, 640)))
        if night_vision:
            open_from_earth_in_night_vision(session)
        time.sleep(0.5)
        name = "night-vision.jpg" if night_vision else "screenshot.jpg"
        target = os.path.join(REPOSITORY, "docs", name)
        size = ["-resize", "50%"] if night_vision else []
        subprocess.run(["import", "-window", "root", *size, "-quality", "85", "-strip", target],
                       check=True, env=session.env)
        print(f"wrote {os.path.relpath(target, REPOSITORY)}")
    finally:
        session.close()


if __name__ == "__main__":
    main()
