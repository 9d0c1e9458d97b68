#!/usr/bin/env python3
"""Measures what the idle program costs: CPU time of the Kestrune process over a period while the
pointer rests over the map (the 10 ms pointer timer keeps polling), in a real X server.

    python3 bench/idle_cpu.py build/kestrune [seconds]

Prints the CPU time used by all the program's threads (the scheduler's run time from
/proc/PID/task/*/schedstat, in nanoseconds) as a share of one core.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from kestrune_program import open_main_window  # noqa: E402
from x11session import X11Session  # noqa: E402

def cpu_seconds(pid: int) -> float:
    total_ns = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                total_ns += int(schedstat.read().split()[0])
        except FileNotFoundError:  # a thread that ended meanwhile
            pass
    return total_ns / 1e9


def main() -> None:
    binary = sys.argv[1]
    period_s = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    session = X11Session()
    try:
        open_main_window(session, binary, dismiss_dialog=False)
        session.move_pointer_to_client(900, 500)  # over the map
        time.sleep(2.0)  # start-up work done, readout settled
        pid = session.program.pid
        before, started = cpu_seconds(pid), time.monotonic()
        time.sleep(period_s)
        used, elapsed = cpu_seconds(pid) - before, time.monotonic() - started
        print(f"idle with the pointer over the map: {used:.3f} s CPU in {elapsed:.1f} s "
              f"= {100 * used / elapsed:.2f} % of one core")
    finally:
        session.close()


if __name__ == "__main__":
    main()
