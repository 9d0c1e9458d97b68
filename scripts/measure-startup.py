#!/usr/bin/env python3
"""Measures the program's start-up: the time from starting it to the first frame whose map panel
shows map pixels, in a fresh X server (Xvfb, 1920 x 1080, openbox), over several runs.

    scripts/measure-startup.py [runs]        (after scripts/build.sh)

Prints every run and the median, in milliseconds.
"""

import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from x11session import X11Session  # noqa: E402


def main() -> None:
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 11
    probe = os.path.join(ROOT, "build", "bench", "first_frame_probe")
    program = os.path.join(ROOT, "build", "kestrune")
    big_map = os.path.join(ROOT, "resources", "maps", "moon-4000x2000.jpg")
    session = X11Session()
    try:
        times = []
        for _ in range(runs):
            result = subprocess.run([probe, program, big_map], check=True, capture_output=True,
                                    text=True, env=session.env)
            times.append(float(result.stdout))
        print("first frame with the map, ms:", " ".join(f"{t:.0f}" for t in times))
        print(f"median {statistics.median(times):.0f} ms over {runs} runs")
    finally:
        session.close()


if __name__ == "__main__":
    main()
