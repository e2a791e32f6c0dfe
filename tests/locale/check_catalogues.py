#!/usr/bin/env python3
"""Checks the translation catalogues under locale/ against the code.

Use: check_catalogues.py <source dir>

- the templates equal what tools/update-catalogues.sh extracts from the sources now,
  so a text added in the code without a refresh fails;
- every .po answers every msgid of its template with a non-empty, non-fuzzy msgstr
  (msgcmp) and compiles with msgfmt --check --check-accelerators=&;
- each msgstr keeps the placeholders (%1, %2, ...) and the leading and trailing
  blanks of its msgid;
- every signal caption of the "en" template is also a sheet text, since the sheets
  translate stored captions through their plot domain;
- every entry of the "file" context (texts that GEF files and field logs carry and the
  readers look for) keeps its English text, so a file reads back in any language.
"""
import re
import subprocess
import sys
from pathlib import Path

CATALOGUES = {
    "nl": [("default", "default"), ("plotDutch", "plot")],
    "de": [("default", "default"), ("plotGerman", "plot")],
    "fr": [("default", "default"), ("plotFrench", "plot")],
}


def entries(path):
    """(msgid, msgstr, fuzzy) of every entry but the header."""
    result = []
    msgid = msgstr = None
    field = None
    fuzzy = False
    lines = path.read_text(encoding="utf-8").splitlines() + [""]
    for line in lines:
        if line.startswith("#,") and "fuzzy" in line:
            fuzzy = True
        elif line.startswith("msgid "):
            msgid, field = eval(line[6:]), "id"
        elif line.startswith("msgstr "):
            msgstr, field = eval(line[7:]), "str"
        elif line.startswith('"') and field == "id":
            msgid += eval(line)
        elif line.startswith('"') and field == "str":
            msgstr += eval(line)
        elif not line.strip() and msgid is not None:
            if msgid:
                result.append((msgid, msgstr, fuzzy))
            msgid = msgstr = field = None
            fuzzy = False
    return result


def file_texts(po):
    """(msgid, msgstr) of the entries of po that have the context "file"."""
    done = subprocess.run(["msggrep", "--no-wrap", "--msgctxt", "--regexp=^file$", str(po)],
                          capture_output=True, text=True, check=True)
    found = []
    msgid = None
    for line in done.stdout.splitlines():
        if line.startswith("msgid "):
            msgid = eval(line[6:])
        elif line.startswith("msgstr ") and msgid:
            found.append((msgid, eval(line[7:])))
            msgid = None
    return found


def run(command, failures, what):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        failures.append(f"{what}:\n{done.stdout}{done.stderr}")


def main():
    source = Path(sys.argv[1])
    locale = source / "locale"
    failures = []

    run(["bash", str(source / "tools/update-catalogues.sh"), "--check"], failures,
        "templates out of date with the code")

    for language, pairs in CATALOGUES.items():
        for domain, template in pairs:
            po = locale / language / f"{domain}.po"
            pot = locale / f"{template}.pot"
            run(["msgcmp", str(po), str(pot)], failures, f"{po} incomplete")
            run(["msgfmt", "--check", "--check-accelerators=&", "-o", "/dev/null", str(po)],
                failures, f"{po} does not compile")
            for msgid, msgstr, fuzzy in entries(po):
                where = f"{po}: {msgid!r}"
                if fuzzy or not msgstr:
                    failures.append(f"{where} has no translation")
                    continue
                if sorted(re.findall(r"%\d+", msgid)) != sorted(re.findall(r"%\d+", msgstr)):
                    failures.append(f"{where} placeholders differ in {msgstr!r}")
                if msgid[:1].isspace() != msgstr[:1].isspace() or \
                        msgid[-1:].isspace() != msgstr[-1:].isspace():
                    failures.append(f"{where} blanks at the ends differ in {msgstr!r}")
                if msgid.count("&") != msgstr.count("&"):
                    failures.append(f"{where} key tips differ in {msgstr!r}")

    for language in CATALOGUES:
        po = locale / language / "default.po"
        for msgid, msgstr in file_texts(po):
            if msgstr != msgid:
                failures.append(f"{po}: file text {msgid!r} must stay English, not {msgstr!r}")

    for stray in sorted(locale.glob("*/en.po")):
        failures.append(f"{stray}: signal captions must stay English (no catalogue)")

    sheet_texts = {msgid for msgid, _, _ in entries(locale / "plot.pot")}
    for msgid, _, _ in entries(locale / "en.pot"):
        if msgid not in sheet_texts:
            failures.append(f"caption {msgid!r} is not a sheet text in plot.pot")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
