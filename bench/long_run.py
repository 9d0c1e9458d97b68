#!/usr/bin/env python3
"""Long run: the program with its 10 ms timer running for ten minutes in a real X server, the
pointer over the map and moved every few seconds; compares the resident memory after one minute
with that after ten.

    python3 bench/long_run.py build/kestrune [minutes]
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from kestrune_program import open_main_window  # noqa: E402
from process_memory import memory_kb  # noqa: E402
from x11session import X11Session  # noqa: E402


def main() -> None:
    binary = sys.argv[1]
    minutes = float(sys.argv[2]) if len(sys.argv) > 2 else 10
    session = X11Session()
    try:
        open_main_window(session, binary)
        pid = session.program.pid
        started = time.monotonic()
        samples = []
        step = 0
        while time.monotonic() - started < minutes * 60:
            step += 1
            session.move_pointer_to_client(400 + (step * 37) % 900, 300 + (step * 53) % 500)
            time.sleep(3)
            samples.append((time.monotonic() - started, memory_kb(pid)["VmRSS"]))
        after_one = next(kb for t, kb in samples if t >= 60)
        print(f"resident after 1 minute: {after_one / 1024:.1f} MB; after {minutes:g} minutes: "
              f"{samples[-1][1] / 1024:.1f} MB; highest {max(kb for _, kb in samples) / 1024:.1f} MB "
              f"({len(samples)} samples, {step} pointer moves)")
    finally:
        session.close()


if __name__ == "__main__":
    main()
