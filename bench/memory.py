#!/usr/bin/env python3
"""Measures the program's memory in a real X server: the peak resident size with the 4000 x 2000
map shown, the grid and every catalog drawn, and the resident size over 50 cycles through the
three resolutions (each cycle: 1000 x 500, 2000 x 1000, 4000 x 2000, then the grid and every
catalog again).

    python3 bench/memory.py build/kestrune [cycles]
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from kestrune_program import open_main_window  # noqa: E402
from process_memory import memory_kb  # noqa: E402
from x11session import X11Session  # noqa: E402

# Client positions of controls of the main window's control column (group boxes included).
GRID = (20, 55)
RESOLUTIONS = [(40, 292), (40, 308), (40, 324)]  # 1000 x 500, 2000 x 1000, 4000 x 2000
CATALOGS = [(48, 362), (126, 362), (48, 379), (126, 379),  # craters
            (92, 422), (92, 440), (92, 458), (92, 476), (92, 494)]  # Apollo, seas, ..., valleys


def main() -> None:
    binary = sys.argv[1]
    cycles = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    session = X11Session()
    try:
        open_main_window(session, binary)
        pid = session.program.pid

        def draw_everything():
            for control in CATALOGS:
                session.click_client(*control)
            time.sleep(0.3)

        session.click_client(*GRID)
        draw_everything()
        first = memory_kb(pid)
        print(f"4000 x 2000 map, grid and every catalog: resident {first['VmRSS'] / 1024:.1f} MB, "
              f"peak {first['VmHWM'] / 1024:.1f} MB")
        resident = []
        for _ in range(cycles):
            for control in RESOLUTIONS:
                session.click_client(*control)
                time.sleep(0.15)
            draw_everything()
            resident.append(memory_kb(pid)["VmRSS"])
        last = memory_kb(pid)
        print(f"after {cycles} cycles through the resolutions: resident "
              f"{resident[-1] / 1024:.1f} MB (after the first cycle {resident[0] / 1024:.1f} MB, "
              f"lowest {min(resident) / 1024:.1f}, highest {max(resident) / 1024:.1f}), "
              f"peak {last['VmHWM'] / 1024:.1f} MB")
    finally:
        session.close()


if __name__ == "__main__":
    main()
