#!/usr/bin/env python3
"""Checks the translators' phrase books (translations/zav_LANG.qph).

Usage: check_phrase_books.py TRANSLATIONS_DIR LANGUAGE...

Fails when:
- a language has no phrase book, or a phrase book is of no listed language;
- a phrase book is not one Qt Linguist reads as meant: not XML, not a
  <QPH> of English terms in its own language, a phrase without exactly one
  source and one target, an empty or padded term, a phrase twice;
- a phrase book lacks an English term the others have;
- a program text (zav_LANG.ts) uses a term of the phrase book, and its
  translation, in some plural form, uses none of the term's targets. A term
  is found in the English text as a whole word, in any case; a target in
  the translation as written, in any case. Where a language inflects a
  term, the phrase book holds each form the texts use as a target of its
  own, with the case named in its definition.
Prints every fault, one a line, and exits 1 on any.
"""

import re
import sys
import xml.etree.ElementTree as ET
from collections import defaultdict
from pathlib import Path

from fault_report import report

PHRASE_PARTS = {"source", "target", "definition"}


def read_phrase_book(path, language):
    """(faults, {English term: [targets]}) of one phrase book."""
    name = path.name
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        return [f"{name}: not well-formed: {error}"], {}
    faults = []
    if root.tag != "QPH":
        faults.append(f"{name}: the root is <{root.tag}>, not <QPH>")
    if root.get("sourcelanguage") != "en":
        faults.append(f"{name}: sourcelanguage is {root.get('sourcelanguage')!r}, not 'en'")
    if root.get("language") != language:
        faults.append(f"{name}: language is {root.get('language')!r}, not {language!r}")
    terms = defaultdict(list)
    for number, phrase in enumerate(root, start=1):
        where = f"{name}: phrase {number}"
        if phrase.tag != "phrase":
            faults.append(f"{where}: <{phrase.tag}> is no <phrase>")
            continue
        parts = [part.tag for part in phrase]
        if sorted(set(parts) - PHRASE_PARTS) or len(parts) != len(set(parts)):
            faults.append(f"{where}: holds {parts}, not one each of {sorted(PHRASE_PARTS)}")
        source, target = phrase.findtext("source"), phrase.findtext("target")
        if not source or not target:
            faults.append(f"{where}: has no source or no target")
            continue
        if source != source.strip() or target != target.strip():
            faults.append(f"{where}: {source!r} or {target!r} begins or ends with a space")
        if target in terms[source]:
            faults.append(f"{where}: {source!r} -> {target!r} is there twice")
        terms[source].append(target)
    return faults, terms


def program_texts(ts_file):
    """(English text, [translation of each plural form]) of each message."""
    for message in ET.parse(ts_file).getroot().iter("message"):
        translation = message.find("translation")
        if translation is None:
            continue
        forms = translation.findall("numerusform")
        texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
        yield message.findtext("source"), texts


def uses(text, term):
    """Whether an English text uses a term as a whole word."""
    return re.search(rf"(?<![\w-]){re.escape(term.casefold())}(?![\w-])", text.casefold())


def unused_terms(ts_file, terms):
    for source, texts in program_texts(ts_file):
        for term, targets in sorted(terms.items()):
            if not uses(source, term):
                continue
            for text in texts:
                if not any(target.casefold() in text.casefold() for target in targets):
                    yield (f"{ts_file.name}: {source!r} says {term!r}, but {text!r} "
                           f"uses none of {targets}")


def main(argv):
    folder, *languages = argv
    folder = Path(folder)
    faults = []
    books = {}
    for language in languages:
        path = folder / f"zav_{language}.qph"
        if not path.is_file():
            faults.append(f"{language}: no phrase book {path.name}")
            continue
        book_faults, books[language] = read_phrase_book(path, language)
        faults.extend(book_faults)
    for path in sorted(folder.glob("zav_*.qph")):
        if path.stem.removeprefix("zav_") not in languages:
            faults.append(f"{path.name}: a phrase book of no listed language")
    every_term = set().union(*(terms.keys() for terms in books.values()))
    for language, terms in books.items():
        for term in sorted(every_term - terms.keys()):
            faults.append(f"zav_{language}.qph: lacks {term!r}")
        ts_file = folder / f"zav_{language}.ts"
        if ts_file.is_file():
            faults.extend(unused_terms(ts_file, terms))
    return report(len(languages), faults)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
