#!/usr/bin/env python3
"""Checks the punctuation of every translation against its language's use.

Usage: check_typography.py TRANSLATIONS_DIR PO_DIR LANGUAGE...

Reads each language's program texts (TRANSLATIONS_DIR/zav_LANG.ts) and its
desktop files' and manual page's texts (PO_DIR/LANG.po, PO_DIR/man/LANG.po)
and fails when:
- a translation quotes with ASCII double quotes, which only a variable's
  value keeps (QT_QPA_PLATFORM="x11"): each language has its own marks;
- a French translation has an ordinary, breakable space before : ; ! ? or
  » or after «, which a line can break at (a no-break space, U+00A0 or
  U+202F, or \\~ in the manual page).
Prints every fault, one a line, and exits 1 on any.
"""

import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from fault_report import report

VARIABLE_VALUE = re.compile(r'=\\?"[^"\\]*\\?"')
# In the manual page's texts groff writes the guillemets \(Fo and \(Fc.
FRENCH_BREAKABLE_SPACE = re.compile(r' (?:[:;!?»]|\\\(Fc)|(?:«|\\\(Fo) ')


def ts_texts(ts_file):
    for message in ET.parse(ts_file).getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None:
            forms = translation.findall("numerusform")
            yield from ([form.text or "" for form in forms] if forms
                        else [translation.text or ""])


def po_texts(po_file):
    """Each translation of a .po file, its header but, as the file writes it."""
    text = subprocess.run(["msgcat", "--no-wrap", str(po_file)],
                          capture_output=True, text=True, check=True).stdout
    for entry in re.findall(r'^msgstr ((?:".*"\n?)+)', text, re.M):
        translation = "".join(re.findall(r'^"(.*)"$', entry, re.M))
        if translation and "Content-Type:" not in translation:
            yield translation.replace("\\n", "\n").replace('\\"', '"')


def faults_of(name, texts, language):
    for text in texts:
        if '"' in VARIABLE_VALUE.sub("", text):
            yield f"{name}: ASCII quotation marks in {text!r}"
        if language == "fr" and FRENCH_BREAKABLE_SPACE.search(text):
            yield f"{name}: a breakable space at punctuation in {text!r}"


def main(argv):
    translations, po, *languages = argv
    faults = []
    for language in languages:
        files = [(Path(translations) / f"zav_{language}.ts", ts_texts),
                 (Path(po) / f"{language}.po", po_texts),
                 (Path(po) / "man" / f"{language}.po", po_texts)]
        for path, texts in files:
            if path.is_file():
                faults.extend(faults_of(path.name if path.suffix == ".ts" else
                                        str(path.relative_to(Path(po).parent)),
                                        texts(path), language))
    return report(len(languages), faults)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
