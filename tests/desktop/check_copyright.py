"""Checks a copyright file against Debian's machine-readable format.

Usage: check_copyright.py FILE

It must parse without a single complaint of python3-debian's strict parser,
name the format's 1.0 address, cover every file with a first paragraph for
"*", and give the text of every licence that it names. Prints each problem
and exits 1 if there is any.
"""

import logging
import sys

from debian import copyright

FORMAT_1_0 = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


class _Complaints(logging.Handler):
    """Collects what the parser only logs: an unknown format, a fixed-up address."""

    def __init__(self):
        super().__init__(logging.WARNING)
        self.messages = []

    def emit(self, record):
        self.messages.append(record.getMessage())


def problems(path):
    complaints = _Complaints()
    logging.getLogger("debian.copyright").addHandler(complaints)
    try:
        with open(path, encoding="utf-8") as text:
            parsed = copyright.Copyright(text, strict=True)
    except copyright.Error as error:
        return [f"does not parse: {error}"]
    found = [f"parser: {message}" for message in complaints.messages]
    if parsed.header.format != FORMAT_1_0:
        found.append(f"Format is {parsed.header.format!r}, not {FORMAT_1_0!r}")
    files = list(parsed.all_files_paragraphs())
    if not files or files[0].files != ("*",):
        found.append('the first Files paragraph does not cover every file ("*")')
    texts = {paragraph.license.synopsis for paragraph in parsed.all_license_paragraphs()
             if paragraph.license.text.strip()}
    for paragraph in files:
        licence = paragraph.license
        if not licence.text.strip() and licence.synopsis not in texts:
            found.append(f"no text for the licence {licence.synopsis!r}")
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = problems(sys.argv[1])
    for problem in found:
        print(f"{sys.argv[1]}: {problem}")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
