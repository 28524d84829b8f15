#!/usr/bin/env python3
"""Turns the Qt Linguist files into the C++ table that the toolkit-free layers read.

Usage: ts_table.py OUTPUT.cpp trovelin_LANG.ts...

Only finished translations go in: an unfinished, obsolete or vanished one is left out, so that
the program shows the English source for it (and the completeness test fails on it).
"""
import os
import sys
import xml.etree.ElementTree as ET


def literal(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 0x20 or ch == "?":  # "?" breaks no trigraph today, but could
            out.append("\\%03o" % ord(ch))
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            if not forms or any(not form for form in forms):
                continue
            yield name, message.findtext("source") or "", message.findtext("comment") or "", forms


def main():
    output, sources = sys.argv[1], sys.argv[2:]
    lines = ['// Written by translations/ts_table.py from the .ts files; not to be edited.',
             '#include "text/catalogue.h"', "", "namespace {"]
    languages = []
    for index, path in enumerate(sorted(sources)):
        code = os.path.basename(path)[len("trovelin_"):-len(".ts")]
        entries = []
        for number, (context, source, comment, forms) in enumerate(messages(path)):
            lines.append("const char* const f%d_%d[] = {%s};" %
                         (index, number, ", ".join(literal(form) for form in forms)))
            entries.append("{%s, %s, %s, f%d_%d, %d}" % (literal(context), literal(source),
                                                         literal(comment), index, number, len(forms)))
        if entries:
            lines.append("const CatalogueEntry e%d[] = {\n    %s};" % (index, ",\n    ".join(entries)))
            languages.append("{%s, e%d, %d}" % (literal(code), index, len(entries)))
        else:
            languages.append("{%s, nullptr, 0}" % literal(code))
    lines += ["}  // namespace", "",
              "extern const CatalogueLanguage CatalogueLanguages[] = {\n    %s};" % ",\n    ".join(languages),
              "extern const std::size_t CatalogueLanguageCount = %d;" % len(languages), ""]
    text = "\n".join(lines)
    # Written only when it changed, so that a touched .ts with the same texts rebuilds nothing.
    try:
        with open(output, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
