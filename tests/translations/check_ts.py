#!/usr/bin/env python3
"""Checks the program's Qt Linguist files (.ts) against its sources.

Usage: check_ts.py LUPDATE SOURCES_LIST LANGUAGE=TS_FILE... [-- LUPDATE_OPTION...]

Brings copies of the .ts files up to date with the sources listed in
SOURCES_LIST (one path a line), as the update_translations target does,
and fails when:
- the sources have a text the .ts file lacks, or the .ts file has one the
  sources no longer have (the .ts files are out of date: build the target
  update_translations and translate what it brings);
- a text has no translation, or its translation is marked unfinished, in
  any plural form;
- a translation drops or adds a placeholder (%1, %Ln) of its text;
- the file's language is not the one it is listed for.
Prints every fault, one a line, and exits 1 on any.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from fault_report import report

PLACEHOLDER = re.compile(r"%(?:L?n|\d)")


def messages(ts_file):
    """Yields (context, source, message element) for each message."""
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message


def faults_of(language, original, updated):
    root = ET.parse(updated).getroot()
    if root.get("language") != language:
        yield f"{original.name}: language is {root.get('language')!r}, not {language!r}"
    before = {(c, s) for c, s, _ in messages(original)}
    after = {(c, s) for c, s, _ in messages(updated)}
    for context, source in sorted(after - before):
        yield f"{original.name}: {context}: {source!r} is new in the sources"
    for context, source in sorted(before - after):
        yield f"{original.name}: {context}: {source!r} is no longer in the sources"
    for context, source, message in messages(updated):
        where = f"{original.name}: {context}: {source!r}"
        translation = message.find("translation")
        if translation is None or translation.get("type") is not None:
            kind = "missing" if translation is None else translation.get("type")
            yield f"{where}: the translation is {kind}"
            continue
        forms = translation.findall("numerusform")
        texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
        wanted = sorted(PLACEHOLDER.findall(source))
        for text in texts:
            if not text.strip():
                yield f"{where}: a translation is empty"
            elif sorted(PLACEHOLDER.findall(text)) != wanted:
                yield f"{where}: {text!r} has other placeholders than {wanted}"


def main(argv):
    if "--" in argv:
        split = argv.index("--")
        argv, options = argv[:split], argv[split + 1:]
    else:
        options = []
    lupdate, sources_list, *listed = argv
    sources = Path(sources_list).read_text(encoding="utf-8").split()
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        pairs = []
        for entry in listed:
            language, ts_file = entry.split("=", 1)
            original = Path(ts_file)
            if not original.is_file():
                faults.append(f"{language}: no translation file {original}")
                continue
            copy = Path(folder) / original.name
            shutil.copyfile(original, copy)
            pairs.append((language, original, copy))
        run = subprocess.run(
            [lupdate, *options, *sources, "-ts", *[str(copy) for _, _, copy in pairs]],
            capture_output=True, text=True, check=False)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        for language, original, copy in pairs:
            faults.extend(faults_of(language, original, copy))
    return report(len(listed), faults)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
