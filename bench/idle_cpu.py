"""Measures what the program costs while nothing moves: CPU time of its process over a period
with the pointer at rest, in several places and in night vision, against a bare Qt window without and with an empty
10 ms timer (bench/bare_window.cpp), all in one real X server, one after the other.

    python3 -m bench.idle_cpu [seconds]        (from the top folder, after scripts/build.sh with
                                                benchmarks; 30 s each by default)

The CPU time is that of all the process's threads (the scheduler's run time from
/proc/PID/task/*/schedstat), given as a share of one core.
"""

import os
import sys
import time

from tests.e2e.driver.build_paths import BARE_WINDOW, BINARY
from tests.e2e.driver.layout import MAIN_WINDOW, map_pixel_to_client
from tests.e2e.driver.program import open_main_window
from tests.e2e.driver.x11session import X11Session

SETTLE_S = 2.0  # start-up work done, readout settled


def run_times_ns(pid: int) -> dict:
    """The run time of each of the process's threads, by thread id."""
    times = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                times[task] = int(schedstat.read().split()[0])
        except FileNotFoundError:  # a thread that ended meanwhile
            pass
    return times


def share_of_a_core(session: X11Session, period_s: float) -> float:
    time.sleep(SETTLE_S)
    pid = session.program.pid
    before, started = run_times_ns(pid), time.monotonic()
    time.sleep(period_s)
    after, elapsed = run_times_ns(pid), time.monotonic() - started
    # Threads are compared one by one: a thread that ends in between takes its time with it.
    used_ns = sum(ns - before.get(task, 0) for task, ns in after.items())
    return 100 * used_ns / 1e9 / elapsed


def main() -> None:
    period_s = float(sys.argv[1]) if len(sys.argv) > 1 else 30.0
    session = X11Session()
    figures = []
    try:
        for label, arguments in (("bare window", ()), ("bare window, empty 10 ms timer",
                                                        ("--timer",))):
            session.start_program(BARE_WINDOW, "Bare window", arguments=arguments)
            session.move_pointer_to_client(900, 500)
            figures.append((label, share_of_a_core(session, period_s)))
            session.stop_program()

        over_map = map_pixel_to_client((1700, 700))
        open_main_window(session, BINARY, dismiss_dialog=False)
        session.move_pointer_to_client(*over_map)
        figures.append(("Kestrune, dialog open, pointer on the map",
                        share_of_a_core(session, period_s)))
        session.stop_program()

        open_main_window(session, BINARY)
        for label, place in (("pointer on the map", over_map),
                             ("pointer on the control column", MAIN_WINDOW.centre_of("GroupBox5")),
                             ("pointer on the title bar, outside the windows", (900, -10))):
            session.move_pointer_to_client(*place)
            figures.append((f"Kestrune, dialog dismissed, {label}",
                            share_of_a_core(session, period_s)))

        # Night vision on (R), every window red: its look costs nothing while nothing moves.
        session.move_pointer_to_client(*over_map)
        session.x("xdotool", "key", "--window", session.window, "r")
        figures.append(("Kestrune, dialog dismissed, night vision on, pointer on the map",
                        share_of_a_core(session, period_s)))
    finally:
        session.close()
    for label, share in figures:
        print(f"{label}: {share:.3f} % of one core over {period_s:.0f} s")


if __name__ == "__main__":
    main()
