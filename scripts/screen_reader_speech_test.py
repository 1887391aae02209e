#!/usr/bin/python3
"""The judgement of screen_reader_speech.py on debug logs written the way
Orca 43 writes them, for the outcomes that matter: the text spoken, an
object sent instead of text, speech per frame, a change Orca never heard,
one it heard but kept quiet about, how to use the program spoken at the
focus, never or twice, and in another language than English, the program's
texts spoken in a voice of that language, in English's, and the program's
English where its translation was expected.

    python3 scripts/screen_reader_speech_test.py
"""

import contextlib
import io
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_reader_speech as reader  # noqa: E402
from program_languages import ENGLISH, LANGUAGES  # noqa: E402

GERMAN = LANGUAGES["de"]
START = 12 * 3600.0  # the program's start, in seconds of the day


def stamp(seconds):
    moment = START + seconds
    return (f"{int(moment // 3600):02}:{int(moment % 3600 // 60):02}:"
            f"{int(moment % 60):02}.{round(moment % 1 * 1e6):06}")


def picture(language):
    """How Orca writes the picture's accessible object."""
    return f"[animation | {language.picture_name}]"


class OrcaLog:
    """Writes lines as Orca 43's debug log has them, of the program in
    language, with speech-dispatcher speaking in spoken_in."""

    def __init__(self, language, spoken_in):
        self.lines = []
        self.clock = 0.0
        self.language = language
        self.spoken_in = spoken_in

    def at(self, text, later=0.01):
        self.clock += later
        self.lines.append(f"{stamp(self.clock)} - {text}")

    def speak(self, text):
        self.at(f"SPEECH OUTPUT: '{text}'{{'established': False}}")
        self.at(f"SPEECH DISPATCHER: Speaking '<speak>{text}</speak>' ")
        self.lines += [
            " " * 18 + "ORCA rate 5.0, pitch 5.0, volume 5.0, language "
            f"{self.spoken_in.split('-')[0]}, punctuation: MOST ",
            " " * 18 + f"SD rate 2, pitch 10, volume 100, language {self.spoken_in}"]

    def description_changed(self, data, outcome="spoken"):
        """One event from its arrival to its processing's end."""
        self.at(f"EVENT MANAGER: {reader.DESCRIPTION_EVENT} for {picture(self.language)} in "
                f"[application | zav] (0, 0, {data})")
        self.lines += ["", reader.BLOCK_START]
        self.at(f"OBJECT EVENT: {reader.DESCRIPTION_EVENT} (0, 0, {data})")
        self.lines.append(" " * 32 + f"app.name='zav' name='{self.language.picture_name}'")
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


# Each input and the crank's angle and motion the program tells after it,
# in order.
AFTER_INPUT = [
    ("typed '.'", 100, "holding"),
    ("typed '.'", 120, "holding"),
    ("typed '-'", 80, "running backward"),
    ("clicked the picture's centre", 40, "in hand mode"),
    ("clicked the picture's centre", 40, "running backward"),
]


def session(outcome=None, skip=None, frames=0, objects=False, language=ENGLISH,
            spoken_in="en-us", usage_told=1):
    """A whole run: the start, the focus, then each input and its event.

    outcome: {position in AFTER_INPUT: "object" | "elsewhere"}, the others
    spoken; objects: every event, the one at start too, sends an object;
    skip: a position whose event never comes; frames: events, each spoken,
    sent for that many frames of the backward run; language: the program's;
    spoken_in: speech-dispatcher's language; usage_told: how many times
    Orca speaks the window's description after its name.
    """
    outcome = dict.fromkeys(range(len(AFTER_INPUT)), "object") if objects else outcome or {}
    thing = picture(language)
    start = thing if objects else language.describe(20, "running forward")
    log = OrcaLog(language, spoken_in)
    log.speak("Screen reader on.")
    log.at(f"EVENT MANAGER: {reader.DESCRIPTION_EVENT} for {thing} in [application | zav] "
           f"(0, 0, {start})", later=0.3)
    # Orca speaks the whole caption; the judgement knows its first word.
    log.speak(f"{reader.CAPTION_START} 500cc frame.")
    for _ in range(usage_told):
        log.speak(language.usage)
    log.speak(f"{language.picture_name}.")
    log.speak(language.describe(60, "running forward"))
    # The event at start is processed only now, once the picture has focus.
    log.lines += ["", reader.BLOCK_START]
    log.at(f"OBJECT EVENT: {reader.DESCRIPTION_EVENT} (0, 0, {start})")
    if objects:
        log.at(f"{reader.BAD_CONTENT} '{start}'")
    else:
        log.speak(start)
    log.lines += [reader.BLOCK_END, ""]
    actions = []
    for position, (what, angle, motion) in enumerate(AFTER_INPUT):
        log.clock += 1.0
        actions.append((START + log.clock, what))
        if position == skip:
            continue
        data = thing if outcome.get(position) == "object" else language.describe(angle, motion)
        log.description_changed(data, outcome.get(position, "spoken"))
        if what == "typed '-'":
            for frame in range(frames):
                log.description_changed(language.describe((60 - 20 * frame) % 360,
                                                          "running backward"))
    log.speak("Screen reader off.")
    return log.lines, actions


def judged(lines, actions, language=ENGLISH):
    """The judgement of a run of the program expected in language."""
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed):
        status = reader.judge(reader.parse(lines), START, actions, language)
    return status, printed.getvalue()


REQUIRED = ["the step while holding", "the change of direction", "entering hand mode",
            "leaving hand mode"]
USAGE = "how to use it"


class Judgement(unittest.TestCase):
    def test_outcomes(self):
        # (case, session, the language expected, exit status, what the
        # FAILED lines name)
        cases = [
            ("the new text spoken each time", session(), ENGLISH, 0, []),
            ("an object instead of the text", session(objects=True), ENGLISH, 1, REQUIRED),
            ("only hand mode sends an object", session(outcome={3: "object"}), ENGLISH, 1,
             ["entering hand mode"]),
            ("every frame of the backward run told", session(frames=12), ENGLISH, 1,
             ["per frame"]),
            ("no event on leaving hand mode", session(skip=4), ENGLISH, 1,
             ["leaving hand mode"]),
            ("the step heard but not for the focus", session(outcome={1: "elsewhere"}),
             ENGLISH, 1, ["the step while holding"]),
            ("German spoken in German", session(language=GERMAN, spoken_in="de"), GERMAN, 0,
             []),
            ("German spoken in an English voice", session(language=GERMAN), GERMAN, 1,
             REQUIRED + [USAGE]),
            ("English where German was expected", session(spoken_in="de"), GERMAN, 1,
             REQUIRED + [USAGE]),
            ("how to use it never spoken", session(usage_told=0), ENGLISH, 1, [USAGE]),
            ("how to use it spoken twice", session(usage_told=2), ENGLISH, 1, [USAGE]),
        ]
        for case, (lines, actions), language, status, named in cases:
            with self.subTest(case):
                got, printed = judged(lines, actions, language)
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
                                       f"'{picture(ENGLISH)}'"), 6)
        self.assertEqual(printed.count("TRACEBACK    IndexError   [orca/scripts/default.py:4061 "
                                       "presentMessage; pyatspi/Accessibility.py:45 "
                                       "Accessible_getitem]"), 5)
        self.assertIn("Description-change events received: 6 (before the first key: 1); "
                      "spoken: 0; bad content: 6", printed)
        # Taken in order, the one at start set aside, each input has its own.
        for action, _, _ in reader.ACTIONS:
            self.assertRegex(printed, rf"{action} +MISSING: bad content sent to speak\(\)")

    def test_what_is_printed_in_the_wrong_language(self):
        # (case, session of a program expected in German, why each action
        # fails, why how to use it does)
        cases = [
            ("German spoken in an English voice", session(language=GERMAN),
             "spoke 'Kurbelwinkel .*' in en-us, not in 'de'", "spoken in en-us, not in 'de'"),
            ("English where German was expected", session(spoken_in="de"),
             "spoke 'Crank at .*', no description in the program's language",
             "spoken in English, not in the program's language"),
        ]
        for case, (lines, actions), why, usage_why in cases:
            with self.subTest(case):
                _, printed = judged(lines, actions, GERMAN)
                for action in REQUIRED:
                    self.assertRegex(printed, f"FAILED: {action}: {why}")
                self.assertIn(f"FAILED: {USAGE}: {usage_why}", printed)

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
        descriptions = [repr(ENGLISH.describe(angle, motion)) for _, angle, motion in AFTER_INPUT]
        for what, _, _ in AFTER_INPUT:
            self.assertIn(what, texts)
        spoken = [text for kind, text in timeline if kind == "SPOKEN"]
        self.assertEqual(spoken[-6:], descriptions + ["'Screen reader off.'"])
        first_input = kinds.index("INPUT")
        self.assertEqual(texts[first_input + 1], descriptions[0])


if __name__ == "__main__":
    unittest.main()
