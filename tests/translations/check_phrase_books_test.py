#!/usr/bin/env python3
"""What check_phrase_books.py finds fault with, on a folder of small files
made for each case: one language, "de", with one program text."""

import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_phrase_books  # noqa: E402

PHRASE = """<phrase>
    <source>hand mode</source>
    <target>Handbetrieb</target>
    <definition>The mode a click turns on and off.</definition>
</phrase>
"""


def book(phrases=PHRASE):
    return '<!DOCTYPE QPH>\n<QPH sourcelanguage="en" language="de">\n' + phrases + "</QPH>\n"


BOOK = book()

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>Crank at %Ln degrees, in hand mode.</source>
        <translation>
            <numerusform>Kurbelwinkel %Ln Grad, im {one}.</numerusform>
            <numerusform>Kurbelwinkel %Ln Grad, im {other}.</numerusform>
        </translation>
    </message>
</context>
</TS>
"""


def check(files, languages=("de",)):
    """(exit status, printed lines) of the check on a folder of `files`."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            Path(folder, name).write_text(text, encoding="utf-8")
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            status = check_phrase_books.main([folder, *languages])
    return status, printed.getvalue().splitlines()


def ts(one="Handbetrieb", other="Handbetrieb"):
    return TS.format(one=one, other=other)


class CheckPhraseBooks(unittest.TestCase):
    def test_a_sound_phrase_book_used_in_every_plural_form_passes(self):
        status, printed = check({"zav_de.qph": BOOK, "zav_de.ts": ts(other="HANDBETRIEB")})
        self.assertEqual((status, printed), (0, ["1 languages, 0 faults"]))

    def test_faults(self):
        # (case, files, languages, a fault the check prints)
        cases = [
            ("missing", {"zav_de.ts": ts()}, ("de",), "de: no phrase book zav_de.qph"),
            ("of no listed language", {"zav_de.qph": BOOK, "zav_nl.qph": BOOK}, ("de",),
             "zav_nl.qph: a phrase book of no listed language"),
            ("not well-formed", {"zav_de.qph": BOOK.replace("</phrase>", "")}, ("de",),
             "zav_de.qph: not well-formed"),
            ("another language", {"zav_de.qph": BOOK.replace('language="de"', 'language="fr"')},
             ("de",), "zav_de.qph: language is 'fr', not 'de'"),
            ("no target", {"zav_de.qph": BOOK.replace("<target>Handbetrieb</target>", "")},
             ("de",), "zav_de.qph: phrase 1: has no source or no target"),
            ("a part twice",
             {"zav_de.qph": BOOK.replace("</target>", "</target><target>Hand</target>")},
             ("de",), "zav_de.qph: phrase 1: holds"),
            ("a phrase twice", {"zav_de.qph": book(PHRASE * 2)}, ("de",),
             "zav_de.qph: phrase 2: 'hand mode' -> 'Handbetrieb' is there twice"),
            ("a term the others have",
             {"zav_de.qph": BOOK, "zav_fr.qph": BOOK.replace('"de"', '"fr"').replace(
                 "hand mode", "crank")}, ("de", "fr"), "zav_de.qph: lacks 'crank'"),
            ("a term not used in one plural form",
             {"zav_de.qph": BOOK, "zav_de.ts": ts(other="Handmodus")}, ("de",),
             "zav_de.ts: 'Crank at %Ln degrees, in hand mode.' says 'hand mode', but "
             "'Kurbelwinkel %Ln Grad, im Handmodus.' uses none of ['Handbetrieb']"),
        ]
        for case, files, languages, fault in cases:
            with self.subTest(case):
                status, printed = check(files, languages)
                self.assertEqual(status, 1, printed)
                self.assertTrue(any(line.startswith(fault) for line in printed), printed)

    def test_a_term_is_a_whole_word_of_the_english(self):
        # "hand modes" and "off-hand mode" do not say "hand mode".
        for source in ("Crank at %Ln degrees, in hand modes.",
                       "Crank at %Ln degrees, in off-hand mode."):
            with self.subTest(source):
                files = {"zav_de.qph": BOOK,
                         "zav_de.ts": ts(other="Handmodus").replace(
                             "Crank at %Ln degrees, in hand mode.", source)}
                self.assertEqual(check(files)[0], 0)


if __name__ == "__main__":
    unittest.main()
