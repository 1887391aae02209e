#!/usr/bin/python3
"""The window as a screen reader reads it through the desktop's accessibility
bus (AT-SPI): names, roles, the window's description (how to use the
program), the picture's place on screen, its description
before and after the operator's input, and the events that tell a screen
reader to read it anew with the new text, in one of the languages of
scripts/program_languages.py. How soon the program answers is measured by
bench/app/accessibility/accessibility_query_bench.py.

Run with the program's path, and the language (en, the default, de, ja or
xx, one the program has no translation for):

    /usr/bin/python3 tests/e2e/accessibility_test.py [--language de] build/zav

It starts a private desktop (scripts/accessibility_session.py: Xvfb, a
session bus, the accessibility bus with the screen-reader switch on) and the
program in it, and reads the tree with pyatspi. In any language but English
it first starts the program in English, once, for the window's name there:
the caption, which no language changes. Every wait is bounded; it exits 0
when all checks pass and 1 on the first that fails, and ends what it started
either way.
"""

import argparse
import importlib
import os
import signal
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
import accessibility_session  # noqa: E402
from program_languages import ENGLISH, LANGUAGES  # noqa: E402

# pyatspi finds the accessibility bus when it is imported, so it is imported
# once the test has started that bus (see run).
pyatspi = None

DESCRIPTION_CHANGED = "object:property-change:accessible-description"

# Generous bounds for a loaded machine; a pass of the loop lasts 0.1 s at most.
START_SECONDS = accessibility_session.START_SECONDS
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


def pump_once():
    GLib.MainContext.default().iteration(False)


def wait_for(what, probe, seconds):
    """Polls probe, pumping the event loop, until it gives something truthy."""
    return accessibility_session.wait_for(what, probe, seconds, step=0.01, between=pump_once)


def pump(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump_once()
        time.sleep(0.01)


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


def read_description(picture, language):
    """(angle, motion), the motion in English words."""
    description = picture.description
    told = language.read(description)
    check(told, f"description not as expected: {description!r}")
    return told


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


class DescriptionEvents:
    """The description changes told of the picture. quiet: how long a check
    waits for an event that should not come; none in a language other than
    the one checked in full, since the events come or not whatever the
    language, and the suite need not wait for that in every one."""

    def __init__(self, picture, quiet):
        self.picture = picture
        self.quiet = quiet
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
        pump(self.quiet)
        check(self.count == before + 1, f"{self.count - before} events for {what}, not one")
        text = self.texts[-1]
        check(isinstance(text, str), f"the event for {what} carries {type(text).__name__}, "
              "not the new description")
        check(text == self.picture.description,
              f"the event for {what} says {text!r}, the picture {self.picture.description!r}")

    def expect_none_while(self, what):
        before = self.count
        pump(self.quiet)
        check(self.count == before, f"{self.count - before} events while {what}")


def open_desktop(session):
    """Starts the private desktop a screen reader reads, X server, session
    bus and accessibility bus, and reads it from this process."""
    session.start_x_server()
    session.start_session_bus()
    session.start_accessibility_bus()
    # pyatspi finds the buses in this process's environment.
    session.enter()
    global pyatspi
    pyatspi = importlib.import_module("pyatspi")
    # libatspi gives up on an answer after 0.8 s, once the program has run
    # 15 s, and then reads a text as empty, with no error: on a loaded
    # machine the test read a description of ''. How soon the program
    # answers is the benchmark's to measure; here a late answer is waited
    # for, as long as an event is.
    Atspi.set_timeout(EVENT_SECONDS * 1000, EVENT_SECONDS * 1000)


def run(program, language):
    try:
        with accessibility_session.Session() as session:
            open_desktop(session)
            # Off the window, so that the engine runs at its start speed.
            session.xdotool("mousemove", "0", "0")
            english_name = None if language is ENGLISH else english_window_name(session, program)
            zav = session.start_program(program, language.locale)
            read(session, zav, language, english_name)
            quit_program(session, zav)
        return 0
    except (Failure, accessibility_session.SetupFailure) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1


def english_window_name(session, program):
    """The window's name when the program speaks English, from a start of its
    own in the same session."""
    zav = session.start_program(program, ENGLISH.locale)
    window = wait_for("English window on the accessibility bus", lambda: find_window(zav.pid),
                      START_SECONDS)
    name = window.name
    window_id(session, zav.pid)  # mapped, and so given the keyboard
    quit_program(session, zav)
    return name


def quit_program(session, zav):
    session.xdotool("key", "Escape")
    check(zav.wait(timeout=EVENT_SECONDS) == 0, f"exit status {zav.returncode}")


def read(session, zav, language, english_name):
    """The checks, on the program started in language; english_name is the
    window's name in English, None when language is English."""
    window = wait_for("window on the accessibility bus", lambda: find_window(zav.pid),
                      START_SECONDS)
    check(window.getRoleName() == "frame", f"window role {window.getRoleName()!r}")
    # Named by its caption: the title the window system shows, which no
    # language changes.
    caption = session.xdotool("getwindowname", window_id(session, zav.pid)).rstrip("\n")
    check(window.name == caption, f"window name {window.name!r}, caption {caption!r}")
    if english_name is not None:
        check(window.name == english_name,
              f"window name {window.name!r}, in English {english_name!r}")
    # How to use the program, in words and in the language, where the
    # caption has signs.
    check(window.description == language.usage,
          f"window description {window.description!r}, not how to use the program in the "
          "language")
    check(window.childCount == 1, f"{window.childCount} children in the window")
    picture = window.getChildAtIndex(0)
    check(picture.getRoleName() == "animation", f"picture role {picture.getRoleName()!r}")
    check(picture.name == language.picture_name, f"picture name {picture.name!r}")
    say("at start", window, picture)

    def described():
        return read_description(picture, language)

    start, mode = described()
    check(mode == "running forward", f"{mode} at start")
    where = extents(picture)
    check((where.width, where.height) == CLIENT_SIZE,
          f"the picture reports {where.width} x {where.height}, not the visible {CLIENT_SIZE}")
    frame = extents(window)
    check((where.x, where.y) == (frame.x, frame.y),
          f"the picture at {where.x}, {where.y}, the window at {frame.x}, {frame.y}")
    # A pass after the program joined the bus: the one event that tells of
    # the motion at start has gone by, before anyone listened.
    wait_for("the run to go on", lambda: described()[0] != start, EVENT_SECONDS)

    events = DescriptionEvents(picture, QUIET_SECONDS if language is ENGLISH else 0)
    events.expect_none_while("the engine runs")
    check(described()[1] == "running forward", "stopped by itself")

    events.expect_one_after(lambda: session.xdotool("key", "period"), "the stop")
    held, mode = described()
    check(mode == "holding", f"{mode} after the stop")
    say("while holding", window, picture)
    events.expect_none_while("the engine holds")

    events.expect_one_after(lambda: session.xdotool("key", "period"), "a step forward")
    check(described() == ((held + 20) % 360, "holding"), "step forward not told")
    say("after a step", window, picture)
    events.expect_one_after(lambda: session.xdotool("key", "slash"), "a step back")
    check(described() == (held, "holding"), "step back not told")

    # The clicks land on the picture; while the engine holds, the move that
    # brings the pointer there changes only the speed.
    session.xdotool("mousemove", "--sync", "--window", window_id(session, zav.pid), "600",
                    "300")
    time.sleep(BETWEEN_CLICKS_SECONDS)
    events.expect_one_after(lambda: session.xdotool("click", "1"), "entering hand mode")
    check(described() == (held, "in hand mode"), "hand mode not told")
    say("in hand mode", window, picture)
    time.sleep(BETWEEN_CLICKS_SECONDS)
    events.expect_one_after(lambda: session.xdotool("click", "1"), "leaving hand mode")
    check(described() == (held, "holding"), "the hold did not resume")


def window_id(session, pid):
    found = session.xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid)).split()
    check(found, "no window on the X server")
    return found[0]


def say(moment, window, picture):
    """What a screen reader would read: the window, then the picture."""
    print(f"{moment}: {window.name!r} ({window.getRoleName()}); "
          f"{picture.name} ({picture.getRoleName()}): {picture.description}")


if __name__ == "__main__":
    # A time-out from ctest ends the test through its cleanup.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--language", choices=LANGUAGES, default="en",
                        help="the language the program is started in (default en)")
    parser.add_argument("program", help="the program to run")
    arguments = parser.parse_args()
    sys.exit(run(arguments.program, LANGUAGES[arguments.language]))
