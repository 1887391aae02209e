#!/usr/bin/python3
"""The judgement of screen_reader_speech.py on debug logs written the way
Orca 43 writes them, for the outcomes that matter: the text spoken, an
object sent instead of text, speech per frame, a change Orca never heard
and one it heard but kept quiet about.

    python3 scripts/screen_reader_speech_test.py
"""

import contextlib
import io
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_reader_speech as reader  # noqa: E402

PICTURE = "[animation | Opposed-piston engine cut-away]"
START = 12 * 3600.0  # the program's start, in seconds of the day


def stamp(seconds):
    moment = START + seconds
    return (f"{int(moment // 3600):02}:{int(moment % 3600 // 60):02}:"
            f"{int(moment % 60):02}.{round(moment % 1 * 1e6):06}")


class OrcaLog:
    """Writes lines as Orca 43's debug log has them."""

    def __init__(self):
        self.lines = []
        self.clock = 0.0

    def at(self, text, later=0.01):
        self.clock += later
        self.lines.append(f"{stamp(self.clock)} - {text}")

    def speak(self, text):
        self.at(f"SPEECH OUTPUT: '{text}'{{'established': False}}")
        self.at(f"SPEECH DISPATCHER: Speaking '<speak>{text}</speak>' ")
        self.lines.append(" " * 18 + "ORCA rate 5.0, pitch 5.0, volume 5.0, language en")

    def description_changed(self, data, outcome="spoken"):
        """One event from its arrival to its processing's end."""
        self.at(f"EVENT MANAGER: {reader.DESCRIPTION_EVENT} for {PICTURE} in "
                f"[application | zav] (0, 0, {data})")
        self.lines += ["", reader.BLOCK_START]
        self.at(f"OBJECT EVENT: {reader.DESCRIPTION_EVENT} (0, 0, {data})")
        self.lines.append(" " * 32 + "app.name='zav' name='Opposed-piston engine cut-away'")
        if outcome == "spoken":
            self.speak(data)
        elif outcome == "object":
            self.lines += ["", '  File "/usr/lib/python3/dist-packages/orca/speech.py", '
                               'line 184, in speak', ""]
            self.at(f"{reader.BAD_CONTENT} '{data}'")
            self.at(f"ERROR: Could not process {reader.DESCRIPTION_EVENT}")
            self.lines += [
                "", "Traceback (most recent call last):",
                '  File "/usr/lib/python3/dist-packages/orca/scripts/default.py", line 4061, '
                "in presentMessage",
                "    if isinstance(message[0], list):",
                '  File "/usr/lib/python3/dist-packages/pyatspi/Accessibility.py", line 45, '
                "in Accessible_getitem",
                "    raise IndexError", "IndexError", ""]
        elif outcome == "elsewhere":
            self.at("DEFAULT: Event is for object other than the locusOfFocus")
        self.lines += ["TOTAL PROCESSING TIME: 0.0100", reader.BLOCK_END, ""]


# What the program tells after each input, in order.
AFTER_INPUT = [
    ("typed '.'", "Crank at 100 degrees, holding."),
    ("typed '.'", "Crank at 120 degrees, holding."),
    ("typed '-'", "Crank at 80 degrees, running backward."),
    ("clicked the picture's centre", "Crank at 40 degrees, in hand mode."),
    ("clicked the picture's centre", "Crank at 40 degrees, running backward."),
]


def session(outcome=None, skip=None, frames=0, objects=False):
    """A whole run: the start, the focus, then each input and its event.

    outcome: {position in AFTER_INPUT: "object" | "elsewhere"}, the others
    spoken; objects: every event, the one at start too, sends an object;
    skip: a position whose event never comes; frames: events, each spoken,
    sent for that many frames of the backward run.
    """
    outcome = dict.fromkeys(range(len(AFTER_INPUT)), "object") if objects else outcome or {}
    start = PICTURE if objects else "Crank at 20 degrees, running forward."
    log = OrcaLog()
    log.speak("Screen reader on.")
    log.at(f"EVENT MANAGER: {reader.DESCRIPTION_EVENT} for {PICTURE} in [application | zav] "
           f"(0, 0, {start})", later=0.3)
    # Orca speaks the whole caption; the judgement knows its first word.
    log.speak(f"{reader.CAPTION_START} 500cc frame.")
    log.speak("Opposed-piston engine cut-away.")
    log.speak("Crank at 60 degrees, running forward.")
    # The event at start is processed only now, once the picture has focus.
    log.lines += ["", reader.BLOCK_START]
    log.at(f"OBJECT EVENT: {reader.DESCRIPTION_EVENT} (0, 0, {start})")
    if objects:
        log.at(f"{reader.BAD_CONTENT} '{start}'")
    else:
        log.speak(start)
    log.lines += [reader.BLOCK_END, ""]
    actions = []
    for position, (what, description) in enumerate(AFTER_INPUT):
        log.clock += 1.0
        actions.append((START + log.clock, what))
        if position == skip:
            continue
        data = PICTURE if outcome.get(position) == "object" else description
        log.description_changed(data, outcome.get(position, "spoken"))
        if what == "typed '-'":
            for frame in range(frames):
                log.description_changed(f"Crank at {(60 - 20 * frame) % 360} degrees, "
                                        "running backward.")
    log.speak("Screen reader off.")
    return log.lines, actions


def judged(lines, actions):
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed):
        status = reader.judge(reader.parse(lines), START, actions)
    return status, printed.getvalue()


REQUIRED = ["the step while holding", "the change of direction", "entering hand mode",
            "leaving hand mode"]


class Judgement(unittest.TestCase):
    def test_outcomes(self):
        # (case, session, exit status, what the FAILED lines name)
        cases = [
            ("the new text spoken each time", session(), 0, []),
            ("an object instead of the text", session(objects=True), 1, REQUIRED),
            ("only hand mode sends an object", session(outcome={3: "object"}), 1,
             ["entering hand mode"]),
            ("every frame of the backward run told", session(frames=12), 1, ["per frame"]),
            ("no event on leaving hand mode", session(skip=4), 1, ["leaving hand mode"]),
            ("the step heard but not for the focus", session(outcome={1: "elsewhere"}), 1,
             ["the step while holding"]),
        ]
        for case, (lines, actions), status, named in cases:
            with self.subTest(case):
                got, printed = judged(lines, actions)
                self.assertEqual(got, status, printed)
                failed = [line for line in printed.splitlines() if line.startswith("FAILED: ")]
                self.assertEqual(len(failed), len(named), printed)
                for name in named:
                    self.assertTrue(any(name in line for line in failed), (name, printed))
                if status == 0:
                    self.assertIn("PASSED", printed)

    def test_what_is_printed_for_an_object(self):
        lines, actions = session(objects=True)
        _, printed = judged(lines, actions)
        self.assertEqual(printed.count("BAD CONTENT  SPEECH: bad content sent to speak(): "
                                       f"'{PICTURE}'"), 6)
        self.assertEqual(printed.count("TRACEBACK    IndexError   [orca/scripts/default.py:4061 "
                                       "presentMessage; pyatspi/Accessibility.py:45 "
                                       "Accessible_getitem]"), 5)
        self.assertIn("Description-change events received: 6 (before the first key: 1); "
                      "spoken: 0; bad content: 6", printed)
        # Taken in order, the one at start set aside, each input has its own.
        for action, _, _ in reader.ACTIONS:
            self.assertRegex(printed, rf"{action} +MISSING: bad content sent to speak\(\)")

    def test_order_and_timing(self):
        lines, actions = session()
        _, printed = judged(lines, actions)
        self.assertIn("First focus report 0.33 s after the program's start", printed)
        timeline = [line.split(None, 3)[2:] for line in printed.splitlines()
                    if line.strip().startswith(("+", "-"))]
        kinds = [kind for kind, _ in timeline]
        texts = [text for _, text in timeline]
        # Each input comes before the description it led to, and the spoken
        # lines keep the log's order.
        for what, description in AFTER_INPUT:
            self.assertIn(what, texts)
        spoken = [text for kind, text in timeline if kind == "SPOKEN"]
        self.assertEqual(spoken[-6:], [repr(text) for _, text in AFTER_INPUT] +
                         ["'Screen reader off.'"])
        first_input = kinds.index("INPUT")
        self.assertEqual(texts[first_input + 1], repr(AFTER_INPUT[0][1]))


if __name__ == "__main__":
    unittest.main()
