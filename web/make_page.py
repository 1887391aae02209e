#!/usr/bin/env python3
"""Writes what the page takes from the rest of the sources, at build time.

    make_page.py texts OUTPUT.js LAYOUT_HEADER TS_FILE...
    make_page.py html OUTPUT.html TEMPLATE.html LAYOUT_HEADER
    make_page.py truncated OUTPUT INPUT BYTES

`texts` converts the program's Qt Linguist files (translations/zav_*.ts)
into one script that defines ZavTexts: for each language, each finished
translation keyed by its context and source text, as qsTranslate looks
it up; a message with plural forms gives the list of its forms.

`html` fills the page's template: @CAPTION@ becomes the window's caption
from layout/window_layout.h, HTML-escaped.

`truncated` writes the first BYTES bytes of INPUT: a picture that does
not decode, for the page that the tests have meet one.

All write their output sorted and without times or paths, so that two
builds of one commit give the same bytes.
"""

import html
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

# The contexts whose texts the page shows: the picture as a screen reader
# reads it, how to use the program, the run-time error box, and the page's
# own.
PAGE_CONTEXTS = ("Page", "PictureDescription", "RunTimeError", "UsageDescription")

# qsTranslate's key: context, then source, split as Qt splits them.
KEY_SEPARATOR = "\u0004"


def caption(layout_header):
    text = pathlib.Path(layout_header).read_text(encoding="utf-8")
    found = re.search(r"\bCaption\s*=\s*((?:\s*\"(?:[^\"\\]|\\.)*\")+)\s*;", text)
    if not found:
        sys.exit(f"make_page.py: no Caption in {layout_header}")
    return "".join(re.findall(r"\"((?:[^\"\\]|\\.)*)\"", found.group(1)))


def language_of(ts_file):
    root = ElementTree.parse(ts_file).getroot()
    return root.get("language") or re.sub(r"^zav_|\.ts$", "", pathlib.Path(ts_file).name)


def finished_translations(ts_file):
    texts = {}
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        if name not in PAGE_CONTEXTS:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            key = name + KEY_SEPARATOR + message.findtext("source")
            if message.get("numerus") == "yes":
                texts[key] = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts[key] = translation.text or ""
    return texts


def write(path, content):
    pathlib.Path(path).write_text(content, encoding="utf-8")


def main(argv):
    if len(argv) >= 4 and argv[1] == "texts":
        output, ts_files = argv[2], argv[4:]
        texts = {language_of(f).replace("_", "-"): finished_translations(f) for f in ts_files}
        write(output, "// Made by web/make_page.py from translations/*.ts: do not edit.\n"
              "var ZavTexts = " + json.dumps(texts, ensure_ascii=False, sort_keys=True, indent=1)
              + ";\n")
    elif len(argv) == 5 and argv[1] == "html":
        output, template, layout_header = argv[2:5]
        page = pathlib.Path(template).read_text(encoding="utf-8")
        write(output, page.replace("@CAPTION@", html.escape(caption(layout_header))))
    elif len(argv) == 5 and argv[1] == "truncated":
        output, source, size = argv[2], argv[3], int(argv[4])
        pathlib.Path(output).write_bytes(pathlib.Path(source).read_bytes()[:size])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
