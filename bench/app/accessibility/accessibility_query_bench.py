#!/usr/bin/python3
"""How long a screen reader waits for the program's answers: reads the
picture's description many times through the accessibility bus (AT-SPI),
uncached, at the start speed (the pointer off the window), while the engine
holds, and in hand mode, and prints the median, 90th percentile and longest.

Run with one program or more to compare:

    /usr/bin/python3 bench/app/accessibility/accessibility_query_bench.py build/zav [OTHER]
"""

import os
import statistics
import sys
import time

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
sys.path.insert(0, os.path.join(root, "scripts"))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
import accessibility_session  # noqa: E402
import accessibility_test as bus  # noqa: E402
from program_languages import ENGLISH  # noqa: E402

READS = 60


def figures(picture):
    times = []
    for _ in range(READS):
        began = time.monotonic()
        bus.read_description(picture, ENGLISH)
        times.append((time.monotonic() - began) * 1000)
    times.sort()
    return (f"median {statistics.median(times):6.1f} ms, 90% {times[int(READS * 0.9)]:6.1f} ms, "
            f"longest {times[-1]:6.1f} ms")


def measure(session, program):
    zav = session.start_program(program, ENGLISH.locale)
    window = bus.wait_for("window", lambda: bus.find_window(zav.pid), bus.START_SECONDS)
    picture = window.getChildAtIndex(0)
    print(f"{program}")
    print(f"  at the start speed: {figures(picture)}")
    session.xdotool("key", "period")
    bus.wait_for("the hold", lambda: bus.read_description(picture, ENGLISH)[1] == "holding",
                 bus.EVENT_SECONDS)
    print(f"  holding:            {figures(picture)}")
    session.xdotool("mousemove", "--sync", "--window", bus.window_id(session, zav.pid),
                    "600", "300")
    time.sleep(bus.BETWEEN_CLICKS_SECONDS)
    session.xdotool("click", "1")
    bus.wait_for("hand mode", lambda: bus.read_description(picture, ENGLISH)[1] == "in hand mode",
                 bus.EVENT_SECONDS)
    print(f"  in hand mode:       {figures(picture)}")
    session.xdotool("key", "Escape")
    zav.wait(timeout=bus.EVENT_SECONDS)


def main(programs):
    try:
        with accessibility_session.Session() as session:
            bus.open_desktop(session)
            for program in programs:
                session.xdotool("mousemove", "0", "0")
                measure(session, program)
        return 0
    except (bus.Failure, accessibility_session.SetupFailure) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
