#!/usr/bin/env python3
"""Checks the files in packaging/ that the .deb installs for the desktop.

The udev rule: numbered before 73 (where systemd turns the uaccess tag into access for the
seat's user), every rule in udev's KEY==/KEY+= form, each one for tty devices and tagging them
uaccess. The AppStream file: valid for appstreamcli, named for its id, launching the desktop
entry beside it, its releases those of the changelog, and its modaliases exactly the USB ids of
the chip table (doctor/usb_chips.cpp) that name one chip, in AppStream's glob form.
The languages: every language the program has a catalogue for (translations/trovelin_LANG.ts)
is named in the AppStream file's <languages> and has its name, summary and description there,
the desktop entry has its translation of every text it has in English (and passes
desktop-file-validate where that is installed), and the Windows installer offers it with every
one of its own strings.
Prints each fault and exits 1 when there is one.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

faults = []


def fault(text):
    faults.append(text)


# One key of a udev rule: NAME or NAME{attribute}, an operator, a quoted value.
UDEV_KEY = re.compile(r'\s*([A-Z_]+)(\{[^}]+\})?\s*(==|!=|\+=|-=|:=|=)\s*"([^"]*)"\s*(,|$)')


def check_udev_rules(packaging):
    rules = glob.glob(os.path.join(packaging, "*.rules"))
    if len(rules) != 1:
        return fault(f"one udev rules file expected in packaging/, found {len(rules)}")
    path = rules[0]
    name = os.path.basename(path)
    number = re.match(r"(\d\d)-[a-z0-9-]+\.rules$", name)
    if not number or int(number.group(1)) >= 73:
        fault(f"{name}: must be named NN-name.rules with NN below 73 (73-seat-late.rules)")
    count = 0
    with open(path, encoding="utf-8") as rules_file:
        for line_number, line in enumerate(rules_file, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            count += 1
            keys, at = [], 0
            while at < len(line):
                key = UDEV_KEY.match(line, at)
                if not key:
                    fault(f"{name}:{line_number}: not a udev key at column {at + 1}: {line[at:]}")
                    break
                keys.append((key.group(1), key.group(3), key.group(4)))
                at = key.end()
            if ("SUBSYSTEM", "==", "tty") not in keys:
                fault(f'{name}:{line_number}: a rule for anything but tty devices (SUBSYSTEM=="tty")')
            if ("TAG", "+=", "uaccess") not in keys:
                fault(f'{name}:{line_number}: no TAG+="uaccess"')
    if count == 0:
        fault(f"{name}: no rule")


def table_ids(root):
    """The exact USB ids of the chip table, as vendor, product in upper case."""
    with open(os.path.join(root, "doctor", "usb_chips.cpp"), encoding="utf-8") as source:
        ids = re.findall(r'\{"([0-9a-f]{4}):([0-9a-f]{4})",', source.read())
    if not ids:
        fault("doctor/usb_chips.cpp: no USB id found in the chip table")
    return {(vendor.upper(), product.upper()) for vendor, product in ids}


def changelog_releases(packaging):
    """(version, date) of every entry in packaging/changelog, newest first."""
    months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
    versions, dates = [], []
    with open(os.path.join(packaging, "changelog"), encoding="utf-8") as changelog:
        for line in changelog:
            if head := re.match(r"\S+ \(([^)]+)\)", line):
                versions.append(head.group(1))
            elif tail := re.match(r" -- .*>  \w{3}, (\d\d) (\w{3}) (\d{4}) ", line):
                day, month, year = tail.groups()
                dates.append(f"{year}-{months.index(month) + 1:02}-{day}")
    return list(zip(versions, dates))


# NSIS's name of each language that the installer may speak.
NSIS_LANGUAGES = {"en": "English", "ru": "Russian", "uk": "Ukrainian"}
# The desktop entry's texts that a person reads, each translated where the entry has it.
DESKTOP_TEXTS = ("Name", "GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def languages(root):
    """The codes of the languages the program speaks (English, the source, among them)."""
    found = sorted(re.fullmatch(r"trovelin_(\w+)\.ts", name).group(1)
                   for name in os.listdir(os.path.join(root, "translations"))
                   if re.fullmatch(r"trovelin_(\w+)\.ts", name))
    if "en" not in found or len(found) < 2:
        fault(f"translations/: languages {found}, expected English and its translations")
    return found


def check_desktop_entry(packaging, codes):
    path = os.path.join(packaging, "trovelin.desktop")
    validate = shutil.which("desktop-file-validate")
    if validate:
        result = subprocess.run([validate, path], capture_output=True, text=True)
        if result.returncode != 0 or result.stdout.strip():
            fault(f"trovelin.desktop: desktop-file-validate:\n{result.stdout}{result.stderr}")
    keys = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                keys[key.strip()] = value.strip()
    for text in DESKTOP_TEXTS:
        if not keys.get(text):
            fault(f"trovelin.desktop: no {text}")
            continue
        for code in codes:
            if code != "en" and not keys.get(f"{text}[{code}]"):
                fault(f"trovelin.desktop: no {text}[{code}]")


def check_metainfo_languages(name, component, codes):
    named = sorted(lang.text for lang in component.iterfind("languages/lang"))
    if named != codes:
        fault(f"{name}: <languages> names {named}, the program speaks {codes}")
    english = sum(1 for p in component.iterfind("description/p") if not p.get(XML_LANG))
    for code in codes:
        if code == "en":
            continue
        for tag in ("name", "summary"):
            if not any(e.get(XML_LANG) == code and (e.text or "").strip()
                       for e in component.iterfind(tag)):
                fault(f"{name}: no <{tag} xml:lang=\"{code}\">")
        paragraphs = sum(1 for p in component.iterfind("description/p")
                         if p.get(XML_LANG) == code)
        if paragraphs != english:
            fault(f"{name}: the description has {paragraphs} paragraphs in {code}, "
                  f"{english} in English")


def check_installer(packaging, codes):
    """Each language is one of the installer's, with every LangString of ours in it."""
    with open(os.path.join(packaging, "windows", "trovelin.nsi"), encoding="utf-8") as script:
        text = script.read()
    offered = set(re.findall(r'^!insertmacro MUI_LANGUAGE "(\w+)"', text, re.M))
    strings = {}
    for string, language in re.findall(r"^LangString (\w+) \$\{LANG_(\w+)\}", text, re.M):
        strings.setdefault(string, set()).add(language.capitalize())
    if not strings:
        fault("trovelin.nsi: no LangString")
    for code in codes:
        language = NSIS_LANGUAGES.get(code)
        if not language:
            fault(f"trovelin.nsi: no NSIS language known for {code} (NSIS_LANGUAGES)")
            continue
        if language not in offered:
            fault(f'trovelin.nsi: no !insertmacro MUI_LANGUAGE "{language}"')
        for string, has in sorted(strings.items()):
            if language not in has:
                fault(f"trovelin.nsi: LangString {string} lacks {language}")


def check_metainfo(root, packaging, appstreamcli, codes):
    files = glob.glob(os.path.join(packaging, "*.metainfo.xml"))
    if len(files) != 1:
        return fault(f"one AppStream file expected in packaging/, found {len(files)}")
    path = files[0]
    name = os.path.basename(path)
    result = subprocess.run([appstreamcli, "validate", "--no-net", path],
                            capture_output=True, text=True)
    if result.returncode != 0:
        return fault(f"{name}: appstreamcli validate:\n{result.stdout}{result.stderr}")

    component = ElementTree.parse(path).getroot()
    if name != component.findtext("id") + ".metainfo.xml":
        fault(f"{name}: not named for its id {component.findtext('id')}")
    launchable = component.findtext("launchable[@type='desktop-id']")
    if not launchable or not os.path.isfile(os.path.join(packaging, launchable)):
        fault(f"{name}: launches {launchable}, which packaging/ does not have")

    releases = [(r.get("version"), r.get("date")) for r in component.iter("release")]
    if releases != changelog_releases(packaging):
        fault(f"{name}: releases {releases}, the changelog's {changelog_releases(packaging)}")

    aliases = set()
    for alias in component.iter("modalias"):
        match = re.fullmatch(r"usb:v([0-9A-F]{4})p([0-9A-F]{4})d\*", alias.text or "")
        if not match:
            fault(f"{name}: modalias {alias.text} is not usb:vVVVVpPPPPd* in upper case")
        else:
            aliases.add(match.groups())
    ids = table_ids(root)
    for vendor, product in sorted(ids - aliases):
        fault(f"{name}: no modalias for the chip table's {vendor}:{product}")
    for vendor, product in sorted(aliases - ids):
        fault(f"{name}: a modalias for {vendor}:{product}, which the chip table lacks")
    check_metainfo_languages(name, component, codes)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the source tree")
    parser.add_argument("--appstreamcli", default="appstreamcli")
    args = parser.parse_args()
    packaging = os.path.join(args.root, "packaging")
    check_udev_rules(packaging)
    codes = languages(args.root)
    check_metainfo(args.root, packaging, args.appstreamcli, codes)
    check_desktop_entry(packaging, codes)
    check_installer(packaging, codes)
    for text in faults:
        print(text, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
