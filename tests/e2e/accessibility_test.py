#!/usr/bin/python3
"""The window as a screen reader reads it through the desktop's accessibility
bus (AT-SPI): names, roles, the picture's place on screen, its description
before and after the operator's input, and the events that tell a screen
reader to read it anew with the new text. How soon the program answers is
measured by bench/app/accessibility/accessibility_query_bench.py.

Run inside a private session bus, with the program's path:

    dbus-run-session -- /usr/bin/python3 accessibility_test.py build/zav

It starts the accessibility bus, turns the screen-reader switch on as a
screen reader does, starts a private Xvfb and the program on it, and reads
the tree with pyatspi. Every wait is bounded; it exits 0 when all checks
pass and 1 on the first that fails, and ends what it started either way.
"""

import importlib
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# pyatspi finds the accessibility bus when it is imported, so it is imported
# once the test has started that bus (see run).
pyatspi = None

PICTURE_NAME = "Opposed-piston engine cut-away"
DESCRIPTION = re.compile(r"Crank at (\d+) degrees, "
                         r"(running forward|running backward|holding|in hand mode)\.")
DESCRIPTION_CHANGED = "object:property-change:accessible-description"
# How the suite starts a private X server.
X_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                        "x-server.sh")

# Generous bounds for a loaded machine; a pass of the loop lasts 0.1 s at most.
START_SECONDS = 30
EVENT_SECONDS = 10
# How long the run is watched for events that must not come.
QUIET_SECONDS = 1.5
# Longer than any double-click interval, so that two clicks stay two clicks.
BETWEEN_CLICKS_SECONDS = 1.2
CLIENT_SIZE = (1004, 373)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, seconds):
    """Polls probe, pumping the event loop, until it gives something truthy."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        found = probe()
        if found:
            return found
        time.sleep(0.01)
    raise Failure(f"no {what} within {seconds} s")


def pump(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.01)


class Session:
    """The processes the test starts, ended in reverse order."""

    def __init__(self):
        self.processes = []

    def start(self, argv, **kwargs):
        process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def end(self):
        # Asked first, not killed: the bus launcher then ends the bus it
        # started, which would otherwise outlive the test.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=EVENT_SECONDS)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def start_xvfb(session):
    read_end, write_end = os.pipe()
    session.start([X_SERVER, str(write_end)], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()  # Xvfb writes it once it accepts clients
    check(number, "Xvfb did not start")
    return ":" + number


def session_bus_call(destination, path, interface, method, parameters):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return bus.call_sync(destination, path, interface, method, parameters, None,
                         Gio.DBusCallFlags.NONE, EVENT_SECONDS * 1000, None).unpack()


def accessibility_bus_up():
    return session_bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus", "NameHasOwner",
                            GLib.Variant("(s)", ("org.a11y.Bus",)))[0]


def switch_screen_reader_on():
    """What a screen reader does when it starts; Qt reads the switch at start."""
    session_bus_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                     GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                            GLib.Variant("b", True))))


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          timeout=EVENT_SECONDS).stdout


def find_window(pid):
    """The program's window on the desktop, once the program has registered."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            # Every property read from here on is asked of the program itself,
            # never answered from the reader's cache.
            application.setCacheMask(Atspi.Cache.NONE)
            return application.getChildAtIndex(0) if application.childCount else None
    return None


def read_description(picture):
    description = picture.description
    match = DESCRIPTION.fullmatch(description)
    check(match, f"description not as expected: {description!r}")
    return int(match.group(1)), match.group(2)


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


class DescriptionEvents:
    def __init__(self, picture):
        self.picture = picture
        self.texts = []
        pyatspi.Registry.registerEventListener(self.heard, DESCRIPTION_CHANGED)

    @property
    def count(self):
        return len(self.texts)

    def heard(self, event):
        if event.source == self.picture:
            self.texts.append(event.any_data)

    def expect_one_after(self, action, what):
        """Does action; exactly one event must follow, carrying the new text,
        which is what a screen reader speaks."""
        before = self.count
        action()
        wait_for(f"event for {what}", lambda: self.count > before, EVENT_SECONDS)
        pump(QUIET_SECONDS)
        check(self.count == before + 1, f"{self.count - before} events for {what}, not one")
        text = self.texts[-1]
        check(isinstance(text, str), f"the event for {what} carries {type(text).__name__}, "
              "not the new description")
        check(text == self.picture.description,
              f"the event for {what} says {text!r}, the picture {self.picture.description!r}")

    def expect_none_for(self, seconds, what):
        before = self.count
        pump(seconds)
        check(self.count == before, f"{self.count - before} events while {what}")


def run(program):
    session = Session()
    runtime = tempfile.TemporaryDirectory()
    os.environ["XDG_RUNTIME_DIR"] = runtime.name
    try:
        # Everything the test starts uses the private X server, the bus
        # launcher too, which leaves the bus's address on its root window.
        os.environ["DISPLAY"] = start_xvfb(session)
        # Off the window, so that the engine runs at its start speed.
        xdotool("mousemove", "0", "0")
        # Its output goes nowhere: the buses it starts inherit it, and an
        # open pipe would keep the test's caller waiting.
        session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("accessibility bus", accessibility_bus_up, START_SECONDS)
        switch_screen_reader_on()
        global pyatspi
        pyatspi = importlib.import_module("pyatspi")
        zav = session.start([program], env={**os.environ, "QT_QPA_PLATFORM": "xcb"})
        read(zav)
        xdotool("key", "Escape")
        check(zav.wait(timeout=EVENT_SECONDS) == 0, f"exit status {zav.returncode}")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        session.end()
        runtime.cleanup()


def read(zav):
    window = wait_for("window on the accessibility bus", lambda: find_window(zav.pid),
                      START_SECONDS)
    check(window.getRoleName() == "frame", f"window role {window.getRoleName()!r}")
    # Named by its caption: the title the window system shows.
    caption = xdotool("getwindowname", window_id(zav.pid)).rstrip("\n")
    check(window.name == caption, f"window name {window.name!r}, caption {caption!r}")
    check(window.childCount == 1, f"{window.childCount} children in the window")
    picture = window.getChildAtIndex(0)
    check(picture.getRoleName() == "animation", f"picture role {picture.getRoleName()!r}")
    check(picture.name == PICTURE_NAME, f"picture name {picture.name!r}")
    say("at start", window, picture)
    start, mode = read_description(picture)
    check(mode == "running forward", f"{mode} at start")
    where = extents(picture)
    check((where.width, where.height) == CLIENT_SIZE,
          f"the picture reports {where.width} x {where.height}, not the visible {CLIENT_SIZE}")
    frame = extents(window)
    check((where.x, where.y) == (frame.x, frame.y),
          f"the picture at {where.x}, {where.y}, the window at {frame.x}, {frame.y}")
    # A pass after the program joined the bus: the one event that tells of
    # the motion at start has gone by, before anyone listened.
    wait_for("the run to go on", lambda: read_description(picture)[0] != start, EVENT_SECONDS)

    events = DescriptionEvents(picture)
    events.expect_none_for(QUIET_SECONDS, "the engine runs")
    check(read_description(picture)[1] == "running forward", "stopped by itself")

    events.expect_one_after(lambda: xdotool("key", "period"), "the stop")
    held, mode = read_description(picture)
    check(mode == "holding", f"{mode} after the stop")
    say("while holding", window, picture)
    events.expect_none_for(QUIET_SECONDS, "the engine holds")

    events.expect_one_after(lambda: xdotool("key", "period"), "a step forward")
    check(read_description(picture) == ((held + 20) % 360, "holding"), "step forward not told")
    say("after a step", window, picture)
    events.expect_one_after(lambda: xdotool("key", "slash"), "a step back")
    check(read_description(picture) == (held, "holding"), "step back not told")

    # The clicks land on the picture; while the engine holds, the move that
    # brings the pointer there changes only the speed.
    xdotool("mousemove", "--sync", "--window", window_id(zav.pid), "600", "300")
    time.sleep(BETWEEN_CLICKS_SECONDS)
    events.expect_one_after(lambda: xdotool("click", "1"), "entering hand mode")
    check(read_description(picture) == (held, "in hand mode"), "hand mode not told")
    say("in hand mode", window, picture)
    time.sleep(BETWEEN_CLICKS_SECONDS)
    events.expect_one_after(lambda: xdotool("click", "1"), "leaving hand mode")
    check(read_description(picture) == (held, "holding"), "the hold did not resume")


def window_id(pid):
    found = xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid)).split()
    check(found, "no window on the X server")
    return found[0]


def say(moment, window, picture):
    """What a screen reader would read: the window, then the picture."""
    print(f"{moment}: {window.name!r} ({window.getRoleName()}); "
          f"{picture.name} ({picture.getRoleName()}): {picture.description}")


if __name__ == "__main__":
    # A time-out from ctest ends the test through its cleanup.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(run(sys.argv[1]))
