#!/usr/bin/python3
"""What the screen reader Orca speaks while an operator drives zav.

Started by scripts/screen-reader-speech.sh, which installs the packages and
runs this helper in a PID namespace of its own: Orca refuses to start when
it finds another process named "orca" of the same user (and its --replace
would SIGKILL every such process), and nothing started here can outlive the
namespace. By hand:

    python3 scripts/screen_reader_speech.py build/zav [--keep DIR] [--language LL]
    python3 scripts/screen_reader_speech.py --from-log DIR/orca-debug.log [--language LL]

The first starts a private desktop (accessibility_session.py: Xvfb, a
session bus, the accessibility bus with the screen-reader switch on), then
speech-dispatcher (ALSA output into a null device), Orca writing its debug
log, and the program. Once Orca has reported the window's focus it types '.',
'.', '-' and clicks the picture twice. The second only reads a kept log.
Both print, in order, each line Orca spoke, each "bad content sent to
speak()" and each Python traceback, then a summary.

--language (en, the default, or another of program_languages.py) starts the
program in that language and has Orca speak with a voice of that language,
as a user of it would set Orca and speech-dispatcher up; the descriptions
are then expected in it, and spoken in it.

Exit status: 0 when Orca spoke how to use the program once, when the
window first got the focus, and the new state once after each of the step,
the change of direction, entering hand mode and leaving it, all in the
program's language, and nothing per frame of a run; 1 when not; 2 when the
session could not be set up.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty
from dataclasses import dataclass, field
from datetime import datetime

from accessibility_session import END_SECONDS, START_SECONDS, Session, SetupFailure, wait_for
from program_languages import ENGLISH, LANGUAGES

# The caption's start, the same in every language.
CAPTION_START = "Tarvesk-ZAV"

PICTURE_SECONDS = 5           # for the focused picture after the window
PAUSE_SECONDS = 1.0           # after each key
BETWEEN_CLICKS_SECONDS = 1.2  # longer than a double-click interval
SETTLE_SECONDS = 1.5          # after the last click, for late speech...
LAGGING_SECONDS = 10          # ...longer while Orca has events to process

# The operator's actions, in order, and the motion each one leads to.
# Leaving hand mode resumes the motion it interrupted, here the backward run.
ACTIONS = [
    ("the stop", "holding", False),
    ("the step while holding", "holding", True),
    ("the change of direction", "running backward", True),
    ("entering hand mode", "in hand mode", True),
    ("leaving hand mode", "running backward", True),
]
# Besides one description per action, the one event that tells of the
# motion at start may be spoken late, and each time Orca presents the
# focused picture it reads its description.
EXTRA_STARTING_EVENTS = 1

# Orca 43's debug log: "HH:MM:SS.ffffff - TEXT"; a multi-line entry goes on
# in lines indented by 18 spaces. Spoken text: "SPEECH OUTPUT: 'TEXT'" then
# an optional " voice=NAME" and the voice's settings as a dict.
ENTRY = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - (.*)$")
CONTINUATION = " " * 18
SPEECH_OUTPUT = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|ACSS.*)?$",
                           re.DOTALL)
SENT_TO_SERVER = "SPEECH DISPATCHER: Speaking "
# In the entry of a line sent: the language speech-dispatcher speaks it in.
SPOKEN_IN = re.compile(r"^SD .*\blanguage (\S+)", re.MULTILINE)
BAD_CONTENT = "SPEECH: bad content sent to speak():"
DESCRIPTION_EVENT = "object:property-change:accessible-description"
RECEIVED = f"EVENT MANAGER: {DESCRIPTION_EVENT} for "
BLOCK_START = f"vvvvv PROCESS OBJECT EVENT {DESCRIPTION_EVENT} vvvvv"
BLOCK_END = f"^^^^^ PROCESS OBJECT EVENT {DESCRIPTION_EVENT} ^^^^^"
OBJECT_EVENT = re.compile(r"^OBJECT EVENT: " + re.escape(DESCRIPTION_EVENT) +
                          r" \(-?\d+, -?\d+, (.*)\)$")
ORCA_READY = "ORCA: Starting ATSPI registry."
# Why Orca's description handler may keep quiet.
QUIET_REASONS = ("Event is for object other than the locusOfFocus",
                 "is the same as new one", "ERROR: Could not process")


# ----------------------------------------------------------------- the log

@dataclass
class DescriptionEvent:
    """One description-change event as Orca processed it."""
    time: float           # when Orca processed it
    received: float = None  # when Orca's listener was given it
    data: str = ""        # Orca's rendering of the event's new value
    spoken: list = field(default_factory=list)
    # The language of each line sent to speech-dispatcher, None where the
    # log does not tell it.
    spoken_in: list = field(default_factory=list)
    bad_content: int = 0
    notes: list = field(default_factory=list)

    def text(self, language):
        """The new description when the event carried text."""
        return self.data if language.read(self.data) else None


@dataclass
class Log:
    items: list = field(default_factory=list)   # (time, kind, text) in order
    # The language each spoken line went to speech-dispatcher in, by its
    # place in items; None where the log does not tell it.
    spoken_in: dict = field(default_factory=dict)
    received: list = field(default_factory=list)  # times of description events
    events: list = field(default_factory=list)    # DescriptionEvent, in order
    sent_to_server: int = 0


def parse(lines):
    """The log of a run of the program."""
    log = Log()
    now = None
    block = None
    last_spoken = None
    index = 0
    while index < len(lines):
        line = lines[index]
        index += 1
        match = ENTRY.match(line)
        if match:
            h, m, s, us, text = match.groups()
            now = int(h) * 3600 + int(m) * 60 + int(s) + int(us) / 1e6
            while index < len(lines) and lines[index].startswith(CONTINUATION):
                text += "\n" + lines[index][len(CONTINUATION):]
                index += 1
        else:
            text = line
        if text == BLOCK_START:
            block = DescriptionEvent(now)
            log.events.append(block)
        elif text == BLOCK_END:
            block = None
        elif text.startswith(RECEIVED):
            log.received.append(now)
        elif text.startswith(SENT_TO_SERVER):
            log.sent_to_server += 1
            spoken_in = SPOKEN_IN.search(text)
            spoken_in = spoken_in.group(1) if spoken_in else None
            if last_spoken is not None:
                log.spoken_in.setdefault(last_spoken, spoken_in)
            if block:
                block.spoken_in.append(spoken_in)
        elif text.startswith("SPEECH OUTPUT: "):
            said = SPEECH_OUTPUT.match(text)
            said = said.group(1) if said else text[len("SPEECH OUTPUT: "):]
            last_spoken = len(log.items)
            log.items.append((now, "spoken", said))
            if block:
                block.spoken.append(said)
        elif text.startswith(BAD_CONTENT):
            log.items.append((now, "bad content", text))
            if block:
                block.bad_content += 1
        elif text == "Traceback (most recent call last):":
            frames = []
            while index < len(lines) and lines[index].startswith(" "):
                if lines[index].lstrip().startswith("File "):
                    frames.append(lines[index].strip())
                index += 1
            raised = lines[index].strip() if index < len(lines) else "(log ends)"
            index += 1
            where = "; ".join(shorten(frame) for frame in frames[-2:])
            log.items.append((now, "traceback", f"{raised}   [{where}]"))
        elif block is not None:
            data = OBJECT_EVENT.match(text.split("\n")[0])
            if data:
                block.data = data.group(1)
            elif any(reason in text for reason in QUIET_REASONS):
                block.notes.append(text.split(" - ")[-1])
    # Orca processes the events in the order it was given them.
    if len(log.received) == len(log.events):
        for event, moment in zip(log.events, log.received):
            event.received = moment
    return log


def shorten(frame):
    """'File "/usr/lib/python3/dist-packages/orca/x.py", line 9, in f' -> 'orca/x.py:9 f'"""
    match = re.match(r'File "(?:.*/dist-packages/)?([^"]*)", line (\d+), in (.*)', frame)
    return f"{match.group(1)}:{match.group(2)} {match.group(3)}" if match else frame


def is_focus_report(text, language):
    return CAPTION_START in text or language.picture_name in text


def seconds_of_day(moment):
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


def offset(start, moment):
    """Seconds from start to moment, both in seconds of the day, across midnight too."""
    return (moment - start + 43200) % 86400 - 43200


# -------------------------------------------------------------- the report

def judge(log, started, actions, language=ENGLISH):
    """Prints the log's findings and the summary; gives the exit status.

    started: the program's start; actions: (time, what) of each input;
    both in seconds of the day, or None and [] when not known; language:
    the program's, in program_languages.py.
    """
    timeline = log.items + [(moment, "input", what) for moment, what in actions]
    if started is not None:
        timeline.sort(key=lambda item: offset(started, item[0]))
    for moment, kind, text in timeline:
        stamp = f"{offset(started, moment):+7.2f} s" if started is not None else ""
        shown = repr(text) if kind == "spoken" else text
        print(f"{stamp:>9}  {kind.upper():<12} {shown}")
    print()
    first_action = actions[0][0] if actions else None

    reports = [(moment, text) for moment, kind, text in log.items
               if kind == "spoken" and is_focus_report(text, language)
               and (started is None or offset(started, moment) >= 0)]
    problems = []
    if not reports:
        problems.append("Orca never reported the window's focus")
        focus_time = None
    else:
        focus_time = reports[0][0]
        if started is not None:
            print(f"First focus report {offset(started, focus_time):.2f} s after the "
                  f"program's start: {reports[0][1][:60]!r}")
        picture = [moment for moment, text in reports if language.picture_name in text]
        if picture and started is not None:
            print(f"The focused picture reported {offset(started, picture[0]):.2f} s after "
                  "the program's start")

    after_focus = [event for event in log.events
                   if focus_time is not None and event.time >= focus_time]
    # The event that tells of the motion at start is no action's: it tells
    # of the forward run, or came before the first key (or the focus report,
    # which the keys wait for).
    def before_the_keys(event):
        told = language.read(event.data)
        if told and told[1] == "running forward":
            return True
        if event.received is None:
            return False
        return any(moment is not None and offset(event.received, moment) > 0
                   for moment in (first_action, focus_time))
    while after_focus and before_the_keys(after_focus[0]):
        after_focus.pop(0)
    found = match_actions(after_focus, language)

    usage = usage_verdict(log, started, first_action, language)
    print(f"  {'how to use it':<25} {'ok' if usage is None else 'MISSING'}: "
          f"{usage or 'spoken once, at the focus, in ' + language.speech}")
    if usage is not None:
        problems.append(f"how to use it: {usage}")

    print(f"Description-change events received: {len(log.received)} "
          f"(before the first key: {len(log.events) - len(after_focus)}); spoken: "
          f"{sum(1 for event in log.events if event.spoken)}; "
          f"bad content: {sum(event.bad_content for event in log.events)}")
    print(f"Lines spoken: {sum(1 for _, kind, _ in log.items if kind == 'spoken')}; "
          f"sent to speech-dispatcher: {log.sent_to_server}")

    for (action, mode, required), event in zip(ACTIONS, found):
        verdict = verdict_for(event, mode, language)
        print(f"  {action:<25} {'ok' if verdict is None else 'MISSING'}: "
              f"{verdict or f'{event.spoken[0]!r} in {event.spoken_in[0]}'}")
        if verdict is not None and required:
            problems.append(f"{action}: {verdict}")

    spoken_descriptions = [text for moment, kind, text in log.items
                           if kind == "spoken" and language.read(text)
                           and focus_time is not None and moment >= focus_time]
    presentations = sum(1 for moment, kind, text in log.items
                        if kind == "spoken" and language.picture_name in text
                        and focus_time is not None and moment >= focus_time)
    allowed = len(ACTIONS) + EXTRA_STARTING_EVENTS + presentations
    print(f"  {'per frame':<25} {'ok' if len(spoken_descriptions) <= allowed else 'TOO MANY'}: "
          f"{len(spoken_descriptions)} descriptions spoken after the first focus report, "
          f"at most {allowed} expected")
    if len(spoken_descriptions) > allowed:
        problems.append(f"{len(spoken_descriptions)} descriptions spoken, more than the "
                        f"{allowed} that the actions and the focus account for: speech per frame")

    print()
    for problem in problems:
        print(f"FAILED: {problem}")
    if not problems:
        print("PASSED: Orca spoke how to use the program, the step, the change of direction, "
              f"entering and leaving hand mode, each once, in '{language.speech}', and nothing "
              "per frame")
    return 1 if problems else 0


def match_actions(events, language):
    """The event each action led to, or None.

    With text in the events, each action takes the next event that tells
    its motion; without (an object instead of text), the events are taken
    in order, one per action.
    """
    found = []
    rest = list(events)
    for _, mode, _ in ACTIONS:
        if rest and all(event.text(language) is None for event in rest):
            found.append(rest.pop(0))
            continue
        for position, event in enumerate(rest):
            text = event.text(language)
            if text is not None and language.read(text)[1] == mode:
                found.append(event)
                del rest[:position + 1]
                break
        else:
            found.append(None)
    return found


def usage_verdict(log, started, first_action, language):
    """None when Orca spoke the window's description, how to use the
    program, once, in the language's voice, before the first input (the
    keys wait for the window's focus); else what went wrong."""
    spoken = [(place, moment) for place, (moment, kind, text) in enumerate(log.items)
              if kind == "spoken" and text == language.usage
              and (started is None or offset(started, moment) >= 0)]
    if not spoken:
        english = any(text == ENGLISH.usage for _, kind, text in log.items if kind == "spoken")
        return "spoken in English, not in the program's language" if english else "never spoken"
    if len(spoken) > 1:
        return f"spoken {len(spoken)} times"
    place, moment = spoken[0]
    if first_action is not None and offset(first_action, moment) > 0:
        return "spoken only after the first input, not when the window got the focus"
    told = log.spoken_in.get(place)
    if (told and told.split("-")[0]) != language.speech:
        return f"spoken in {told or 'no language'}, not in '{language.speech}'"
    return None


def verdict_for(event, mode, language):
    """None when Orca spoke the new state once, in the language's voice, else
    what went wrong."""
    if event is None:
        return f"no description-change event telling '{mode}' reached Orca"
    described = [text for text in event.spoken if language.read(text)]
    if event.bad_content:
        return (f"bad content sent to speak() (the event carried {event.data!r}, "
                f"not the text), nothing spoken")
    if not described and event.spoken:
        return f"spoke {event.spoken[0]!r}, no description in the program's language"
    if not described:
        why = "; ".join(event.notes) or "no speech for the event"
        return f"nothing spoken ({why})"
    if len(described) > 1:
        return f"spoken {len(described)} times: {described}"
    if language.read(described[0])[1] != mode:
        return f"spoke {described[0]!r}, not '{mode}'"
    if event.text(language) is not None and described[0] != event.text(language):
        return f"spoke {described[0]!r}, the event told {event.text(language)!r}"
    # "de", "en-us": speech-dispatcher's language, then its dialect if any.
    spoken_in = {told and told.split("-")[0] for told in event.spoken_in}
    if spoken_in != {language.speech}:
        return (f"spoke {described[0]!r} in {', '.join(map(str, event.spoken_in)) or 'no language'}"
                f", not in '{language.speech}'")
    return None


# --------------------------------------------------------------- the session

class DebugLog:
    """Orca's debug output, read live through a pseudo-terminal.

    Orca opens its --debug-file with Python's open(): block-buffered when
    the file is a plain file, so its last lines would be seen only when Orca
    exits; on a terminal it is line-buffered. Every line is copied into a
    plain file as it comes.
    """

    def __init__(self, path):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)  # "\n" stays "\n"
        self.slave_name = os.ttyname(self.slave)
        self.file = open(path, "w", encoding="utf-8")
        self.lines = []
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self._copy, daemon=True)
        self.thread.start()

    def _copy(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # every writer has closed it
                break
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            if complete:
                text = [line.decode("utf-8", "replace") for line in complete]
                with self.lock:
                    self.lines.extend(text)
                self.file.write("".join(line + "\n" for line in text))
                self.file.flush()

    def snapshot(self):
        with self.lock:
            return list(self.lines)

    def close(self):
        os.close(self.slave)  # with Orca gone, the reader sees the end
        self.thread.join(timeout=3)
        os.close(self.master)
        self.file.close()


def write_home(home, logs, speech):
    """speech-dispatcher's, Orca's and ALSA's settings; speech: the language
    that both speak in."""
    config = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(config)
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write(f'LogLevel 3\nLogDir "{logs}"\n'
                   'AudioOutputMethod "alsa"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   f'DefaultModule espeak-ng\nDefaultLanguage "{speech}"\n')
    write_orca_settings(os.path.join(home, ".local", "share", "orca"), speech)
    with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
        asoundrc.write("pcm.!default { type null }\n")


def write_orca_settings(folder, speech):
    """Orca's settings as its preferences dialog saves them, but for the
    defaults left out: each voice speaks the language speech. Without them
    Orca tells speech-dispatcher the language of its own locale, whatever
    speech-dispatcher's default."""
    family = {"lang": speech, "dialect": ""}
    voices = {"default": {"family": family},
              "uppercase": {"family": family, "average-pitch": 7.0},
              "hyperlink": {"family": family},
              "system": {"family": family}}
    os.makedirs(folder)
    with open(os.path.join(folder, "user-settings.conf"), "w") as settings:
        json.dump({"general": {}, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"],
                                            "voices": voices}}}, settings, indent=4)


def start_speech_dispatcher(desktop, logs):
    # In the foreground (-s) with no idle time-out (-t 0): the helper's own
    # child, at the socket Orca looks for, so Orca spawns none of its own.
    desktop.start(["speech-dispatcher", "-s", "-t", "0"],
                  stdout=open(os.path.join(logs, "speech-dispatcher.out"), "w"),
                  stderr=subprocess.STDOUT)
    socket = os.path.join(desktop.runtime, "speech-dispatcher", "speechd.sock")
    wait_for("speech-dispatcher socket", lambda: os.path.exists(socket), START_SECONDS)


def all_processed(lines):
    received = sum(1 for line in lines if RECEIVED in line)
    return received == sum(1 for line in lines if line == BLOCK_END)


def drive(desktop, actions):
    """The operator's input; each is added to actions with its time of day."""
    found = desktop.xdotool("search", "--onlyvisible", "--name", "^" + CAPTION_START).split()
    if not found:
        raise SetupFailure("the program's window is not on the X server")
    window = found[0]

    def act(what, *arguments):
        actions.append((seconds_of_day(datetime.now()), what))
        desktop.xdotool(*arguments)

    for key, name in (("period", "'.'"), ("period", "'.'"), ("minus", "'-'")):
        act(f"typed {name}", "key", key)
        time.sleep(PAUSE_SECONDS)
    geometry = dict(line.split("=", 1) for line in
                    desktop.xdotool("getwindowgeometry", "--shell", window).split())
    desktop.xdotool("mousemove", "--sync", "--window", window,
            str(int(geometry["WIDTH"]) // 2), str(int(geometry["HEIGHT"]) // 2))
    time.sleep(BETWEEN_CLICKS_SECONDS)
    act("clicked the picture's centre", "click", "1")
    time.sleep(BETWEEN_CLICKS_SECONDS)
    act("clicked the picture's centre", "click", "1")


def listen(program, logs, language):
    """Runs it all, the program in language; gives (log lines, program start,
    actions, problem)."""
    debug_log = None
    started = problem = None
    actions = []
    try:
        with Session() as desktop:
            write_home(desktop.home, logs, language.speech)
            desktop.start_x_server()
            desktop.start_session_bus(log=open(os.path.join(logs, "dbus-daemon.out"), "w"))
            desktop.start_accessibility_bus()
            start_speech_dispatcher(desktop, logs)

            debug_log = DebugLog(os.path.join(logs, "orca-debug.log"))
            # No braille display here: without --disable braille, every
            # refresh logs a brlapi connection traceback.
            orca = desktop.start(["orca", "--disable", "braille",
                                  f"--debug-file={debug_log.slave_name}"],
                                 stdout=open(os.path.join(logs, "orca.out"), "w"),
                                 stderr=subprocess.STDOUT)
            wait_for("Orca start", lambda: orca.poll() is not None or any(
                ORCA_READY in line for line in debug_log.snapshot()), START_SECONDS)
            if orca.poll() is not None:
                raise SetupFailure(f"Orca ended at start with status {orca.returncode}: "
                                   + open(os.path.join(logs, "orca.out")).read().strip())

            started = seconds_of_day(datetime.now())
            zav = desktop.start_program(program, language.locale,
                                        stdout=open(os.path.join(logs, "program.out"), "w"),
                                        stderr=subprocess.STDOUT)
            watch(desktop, zav, orca, debug_log, started, actions, language)
    except (SetupFailure, subprocess.SubprocessError) as failure:
        problem = str(failure)
    finally:
        # Once the desktop has ended Orca: the log's reader then sees its end.
        if debug_log:
            debug_log.close()
    path = os.path.join(logs, "orca-debug.log")
    lines = open(path, encoding="utf-8").read().splitlines() if os.path.exists(path) else []
    with open(os.path.join(logs, "times.json"), "w") as times:
        json.dump({"started": started, "actions": actions}, times)
    return lines, started, actions, problem


def watch(desktop, zav, orca, debug_log, started, actions, language):
    """Waits for Orca to report the window, drives the program, and ends
    Orca once it has spoken what it will."""
    def spoken_since_start(wanted):
        if zav.poll() is not None:
            raise SetupFailure(f"the program ended with status {zav.returncode}")
        return any(kind == "spoken" and wanted in text and offset(started, moment) >= 0
                   for moment, kind, text in parse(debug_log.snapshot()).items)

    wait_for("focus report from Orca", lambda: spoken_since_start(CAPTION_START)
             or spoken_since_start(language.picture_name), START_SECONDS, step=0.1)
    # Orca reads the focused picture after the window; its description
    # changes are spoken only once the picture is Orca's locus of focus.
    try:
        wait_for("picture", lambda: spoken_since_start(language.picture_name),
                 PICTURE_SECONDS, 0.1)
    except SetupFailure:
        pass
    drive(desktop, actions)
    time.sleep(SETTLE_SECONDS)
    # A busy Orca may still have description changes in its queue.
    try:
        wait_for("Orca to process the description changes", lambda: all_processed(
            debug_log.snapshot()), LAGGING_SECONDS, step=0.1)
    except SetupFailure:
        pass  # what it has not spoken by now counts as not spoken
    zav.terminate()
    # Orca says "Screen reader off." and closes its log as it ends. All it
    # spoke of the program is in the log by now: on a loaded machine its end
    # has taken longer than 10 s, which is no fault of the program, and the
    # desktop ends it in any case.
    orca.terminate()
    try:
        orca.wait(timeout=END_SECONDS)
    except subprocess.TimeoutExpired:
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", nargs="?", help="the program to run")
    parser.add_argument("--keep", metavar="DIR",
                        help="keep Orca's debug log and the other logs in DIR")
    parser.add_argument("--from-log", metavar="FILE",
                        help="only read a kept orca-debug.log (times.json beside it "
                             "gives the program's start and the input's times)")
    parser.add_argument("--language", choices=LANGUAGES, default="en",
                        help="the program's language and the speech's (default en)")
    args = parser.parse_args()
    language = LANGUAGES[args.language]
    if bool(args.program) == bool(args.from_log):
        parser.error("give the program or --from-log, not both")

    if args.from_log:
        lines = open(args.from_log, encoding="utf-8").read().splitlines()
        times = os.path.join(os.path.dirname(args.from_log), "times.json")
        times = json.load(open(times)) if os.path.exists(times) else {}
        return judge(parse(lines), times.get("started"), times.get("actions", []), language)

    # Ended from outside (the shell script's trap): the cleanup still runs.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(2))
    logs = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(
        prefix="screen-reader-speech-logs.")
    os.makedirs(logs, exist_ok=True)
    try:
        lines, started, actions, problem = listen(os.path.abspath(args.program), logs, language)
        status = judge(parse(lines), started, actions, language)
        if problem:
            print(f"SET-UP FAILED: {problem}")
            status = 2
        if args.keep:
            print(f"Logs kept in {logs}")
        return status
    finally:
        if not args.keep:
            shutil.rmtree(logs, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
