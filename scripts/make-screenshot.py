#!/usr/bin/env python3
"""Makes the README's screenshot, docs/screenshot.jpg: the program in a 1920 x 1080 Xvfb screen
with openbox, the dialog dismissed, the grid, the largest craters, the Apollo sites and the seas
shown, one point picked and one distance measured.

    scripts/make-screenshot.py        (after scripts/build.sh)
"""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from kestrune_program import open_main_window  # noqa: E402
from x11session import X11Session  # noqa: E402

GRID = (20, 55)
BUTTONS = [(126, 379), (92, 422), (92, 440)]  # "> 400 km", "Apollo missions", "Oceans / Seas"
PANEL = (197, 2)
VIEW = (1000, 200)


def map_point(x, y):
    return PANEL[0] + x - VIEW[0], PANEL[1] + y - VIEW[1]


def main() -> None:
    session = X11Session()
    try:
        open_main_window(session, os.path.join(ROOT, "build", "kestrune"))
        for control in [GRID] + BUTTONS:
            session.click_client(*control)
        for target, clicks in (((1778, 893), 1), ((2040, 710), 2), ((2342, 776), 2)):
            session.move_pointer_to_client(*map_point(*target))
            time.sleep(0.1)
            session.x("xdotool", "click", "--repeat", str(clicks), "--delay", "80", "1")
        session.move_pointer_to_client(*map_point(2480, 640))
        time.sleep(0.5)
        target = os.path.join(ROOT, "docs", "screenshot.jpg")
        subprocess.run(["import", "-window", "root", "-quality", "85", "-strip", target],
                       check=True, env=session.env)
        print(f"wrote {os.path.relpath(target, ROOT)}")
    finally:
        session.close()


if __name__ == "__main__":
    main()
