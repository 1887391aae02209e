#!/usr/bin/python3
"""How long a screen reader waits for the program's answers: reads the
picture's description many times through the accessibility bus (AT-SPI),
uncached, at the start speed (the pointer off the window), while the engine
holds, and in hand mode, and prints the median, 90th percentile and longest.

Run inside a private session bus, with one program or more to compare:

    dbus-run-session -- /usr/bin/python3 bench/app/accessibility/accessibility_query_bench.py build/zav [OTHER]
"""

import importlib
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
import accessibility_test as bus  # noqa: E402

READS = 60
BETWEEN_CLICKS_SECONDS = 1.2


def figures(picture):
    times = []
    for _ in range(READS):
        began = time.monotonic()
        bus.read_description(picture)
        times.append((time.monotonic() - began) * 1000)
    times.sort()
    return (f"median {statistics.median(times):6.1f} ms, 90% {times[int(READS * 0.9)]:6.1f} ms, "
            f"longest {times[-1]:6.1f} ms")


def measure(session, program):
    zav = session.start([program], env={**os.environ, "QT_QPA_PLATFORM": "xcb"})
    window = bus.wait_for("window", lambda: bus.find_window(zav.pid), bus.START_SECONDS)
    picture = window.getChildAtIndex(0)
    print(f"{program}")
    print(f"  at the start speed: {figures(picture)}")
    bus.xdotool("key", "period")
    bus.wait_for("the hold", lambda: bus.read_description(picture)[1] == "holding",
                 bus.EVENT_SECONDS)
    print(f"  holding:            {figures(picture)}")
    bus.xdotool("mousemove", "--sync", "--window", bus.window_id(), "600", "300")
    time.sleep(BETWEEN_CLICKS_SECONDS)
    bus.xdotool("click", "1")
    bus.wait_for("hand mode", lambda: bus.read_description(picture)[1] == "in hand mode",
                 bus.EVENT_SECONDS)
    print(f"  in hand mode:       {figures(picture)}")
    bus.xdotool("key", "Escape")
    zav.wait(timeout=bus.EVENT_SECONDS)


def main(programs):
    session = bus.Session()
    runtime = tempfile.TemporaryDirectory()
    os.environ["XDG_RUNTIME_DIR"] = runtime.name
    try:
        os.environ["DISPLAY"] = bus.start_xvfb(session)
        session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                      stdout=bus.subprocess.DEVNULL, stderr=bus.subprocess.DEVNULL)
        bus.wait_for("accessibility bus", bus.accessibility_bus_up, bus.START_SECONDS)
        bus.switch_screen_reader_on()
        bus.pyatspi = importlib.import_module("pyatspi")
        for program in programs:
            bus.xdotool("mousemove", "0", "0")
            measure(session, program)
        return 0
    except bus.Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        session.end()
        runtime.cleanup()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
