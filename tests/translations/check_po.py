#!/usr/bin/env python3
"""Checks the desktop files' translations (po/) against their sources.

Usage: check_po.py CMAKE PO_DIR UPDATE_SCRIPT LANGUAGE... -- DEFINITION...

Runs the update that update_desktop_translations runs (UPDATE_SCRIPT with
the DEFINITIONs), but into a scratch folder, and fails when:
- a template (po/zav.pot, po/man/zav.1.pot) lacks a text of the sources or
  holds one they no longer have (build update_desktop_translations);
- in a language's .po file, brought up to date, a text is untranslated or
  fuzzy, or a translation is of a text the sources no longer have;
- msgfmt --check finds fault with a .po file.
Prints every fault, one a line, and exits 1 on any.
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

from fault_report import report


def msgids(po_file):
    """The texts of a .po or .pot file, its header and obsolete entries but."""
    text = subprocess.run(["msgcat", "--no-wrap", "--no-location", str(po_file)],
                          capture_output=True, text=True, check=True).stdout
    ids = set()
    for entry in re.findall(r'^msgid ((?:".*"\n)+)', text, re.M):
        ids.add("".join(re.findall(r'^"(.*)"$', entry, re.M)))
    ids.discard("")
    return ids


def count(pattern, text):
    match = re.search(r"(\d+) " + pattern, text)
    return int(match.group(1)) if match else 0


def faults_of(po_file, name):
    check = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null",
                            str(po_file)], capture_output=True, text=True, check=False)
    if check.returncode != 0:
        yield f"{name}: msgfmt --check: {check.stderr.strip()}"
    for kind in ("untranslated message", "fuzzy translation"):
        number = count(kind, check.stderr)
        if number:
            yield f"{name}: {number} {kind}(s)"
    obsolete = subprocess.run(["msgattrib", "--only-obsolete", str(po_file)],
                              capture_output=True, text=True, check=True).stdout
    if obsolete.strip():
        yield f"{name}: translations of texts the sources no longer have"


def main(argv):
    split = argv.index("--")
    (cmake, po_dir, script, *languages), definitions = argv[:split], argv[split + 1:]
    po_dir = Path(po_dir)
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([cmake, *definitions, f"-DOUTPUT_DIR={folder}", "-P", script],
                       capture_output=True, text=True, check=True)
        updated = Path(folder) / "po"
        for template in ("zav.pot", "man/zav.1.pot"):
            if msgids(po_dir / template) != msgids(updated / template):
                faults.append(f"po/{template} is not up to date with the sources")
        for language in languages:
            for name in (f"{language}.po", f"man/{language}.po"):
                if not (po_dir / name).is_file():
                    faults.append(f"po/{name}: missing")
                else:
                    faults.extend(faults_of(updated / name, f"po/{name}"))
    return report(len(languages), faults)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
