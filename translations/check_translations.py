#!/usr/bin/env python3
"""Fails when the catalogue is not whole.

Usage: check_translations.py SOURCE_ROOT LUPDATE

- every text in the sources is in each translations/trovelin_LANG.ts, and nothing else is
  (./trovelin.sh translations brings them up to date);
- every translation is finished and not empty, with the plural forms its language has;
- each translated text (each plural form) has every placeholder (%1..%9, and %n for a count)
  that its source has, and none that the source lacks.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLURAL_FORMS = {"en": 2, "ru": 3, "uk": 3}
PLACEHOLDER = re.compile(r"%([1-9n])")
SOURCES = ["serial", "doctor", "console", "transfer", "journal", "cli", "ui", "text", "app"]
ALIASES = "translate+=Tr,translate+=TrN,QT_TRANSLATE_NOOP+=TrNoop"


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = message
    return found


def show(key):
    context, source, comment = key
    return "%s: \"%s\"%s" % (context, source, " (%s)" % comment if comment else "")


def main():
    root, lupdate = sys.argv[1], sys.argv[2]
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, *SOURCES, "-locations", "none", "-no-ui-lines", "-silent",
                        "-source-language", "en", "-extensions", "cpp,h",
                        "-tr-function-alias", ALIASES, "-ts", fresh],
                       cwd=root, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        in_sources = messages(fresh)
    numerus_in_sources = {k for k, m in in_sources.items() if m.get("numerus") == "yes"}

    for code, forms in sorted(PLURAL_FORMS.items()):
        path = os.path.join(root, "translations", "trovelin_%s.ts" % code)
        if not os.path.exists(path):
            problems.append("%s: missing" % path)
            continue
        have = messages(path)
        wanted = numerus_in_sources if code == "en" else set(in_sources)
        for key in sorted(wanted - set(have)):
            problems.append("%s: not in the file (./trovelin.sh translations): %s" % (code, show(key)))
        for key in sorted(set(have) - wanted):
            problems.append("%s: no longer in the sources (./trovelin.sh translations): %s" % (code, show(key)))
        for key in sorted(wanted & set(have)):
            message = have[key]
            translation = message.find("translation")
            if translation is None or translation.get("type") == "unfinished":
                problems.append("%s: unfinished: %s" % (code, show(key)))
                continue
            numerus = message.get("numerus") == "yes"
            texts = [f.text or "" for f in translation.iter("numerusform")] if numerus else [translation.text or ""]
            if numerus and len(texts) != forms:
                problems.append("%s: %d plural forms, not %d: %s" % (code, len(texts), forms, show(key)))
            source_places = set(PLACEHOLDER.findall(key[1]))
            if numerus:
                source_places.add("n")
            for text in texts:
                if not text.strip():
                    problems.append("%s: empty: %s" % (code, show(key)))
                    continue
                places = set(PLACEHOLDER.findall(text))
                for lost in sorted(source_places - places):
                    problems.append("%s: lacks %%%s: %s -> \"%s\"" % (code, lost, show(key), text))
                for extra in sorted(places - source_places):
                    problems.append("%s: has %%%s that the source lacks: %s -> \"%s\"" % (code, extra, show(key), text))

    for problem in problems:
        print(problem)
    if problems:
        print("%d problem(s) in the translations" % len(problems))
        return 1
    print("The translations are whole: %d texts" % len(in_sources))
    return 0


if __name__ == "__main__":
    sys.exit(main())
