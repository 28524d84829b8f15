#!/usr/bin/env python3
"""Follows every relative link in the project's Markdown pages and checks that it leads somewhere.

    check_links.py [--root DIR] [FILE.md ...]
    check_links.py --self-test

Without files it checks README.md, its translations (README.LANG.md) and every page under docs/,
in the root (by default the clone this script is in). A link's file (or directory) must exist;
an anchor (#part) must name a heading of the page it points to, as GitHub makes them: the
heading's text in lower case, punctuation dropped, spaces turned into hyphens, a repeated
heading numbered -1, -2, ...  Links to other sites (http:, https:, mailto:) are not followed.
Links inside code (fenced or indented blocks, `spans`) are no links.

Exit status: 0 when every link leads somewhere, 1 when one does not (each printed as
FILE:LINE: TARGET: why), 2 on a usage error.
"""

import os
import re
import sys
import tempfile

LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$")
HEADING = re.compile(r"^\s{0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
HTML_ANCHOR = re.compile(r"<a\s+(?:name|id)=\"([^\"]+)\"", re.IGNORECASE)
FENCE = re.compile(r"^\s{0,3}(```+|~~~+)")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
EXTERNAL = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")


def prose_lines(text):
    """(line number, line) for each line outside code blocks, code spans blanked out."""
    in_fence = None
    in_indented = False
    previous_blank = True
    for number, line in enumerate(text.splitlines(), 1):
        fence = FENCE.match(line)
        if in_fence:
            if fence and fence.group(1)[0] == in_fence[0] and len(fence.group(1)) >= len(in_fence):
                in_fence = None
            previous_blank = False
            continue
        if fence:
            in_fence = fence.group(1)
            continue
        blank = not line.strip()
        indented = line.startswith("    ") or line.startswith("\t")
        if indented and not blank and (previous_blank or in_indented):
            in_indented = True
            continue
        if not blank:
            in_indented = False
        previous_blank = blank
        yield number, CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def slug(heading):
    """GitHub's anchor for a heading's text."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link counts by its text
    text = re.sub(r"<[^>]+>", "", text)  # so does HTML, without its tags
    text = text.lower()
    text = "".join(c for c in text if c.isalnum() or c in "-_ ")
    return text.replace(" ", "-")


def anchors(path, cache={}):
    """The anchors a page offers."""
    if path not in cache:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        found = set()
        counts = {}
        for _, line in prose_lines(text):
            heading = HEADING.match(line)
            if heading:
                base = slug(heading.group(2))
                n = counts.get(base, 0)
                counts[base] = n + 1
                found.add(base if n == 0 else f"{base}-{n}")
            found.update(HTML_ANCHOR.findall(line))
        cache[path] = found
    return cache[path]


def links(text):
    """(line number, target) for each link of a page."""
    for number, line in prose_lines(text):
        reference = REFERENCE.match(line)
        if reference:
            yield number, reference.group(1)
            continue
        for match in LINK.finditer(line):
            yield number, match.group(1)


def check_file(path):
    """The broken links of one page, as messages."""
    problems = []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for number, target in links(text):
        where = f"{path}:{number}: {target}"
        if not target:
            problems.append(f"{where}: empty link")
            continue
        if EXTERNAL.match(target):
            continue
        file_part, _, anchor = target.partition("#")
        destination = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
        if not os.path.exists(destination):
            problems.append(f"{where}: no such file or directory")
            continue
        if anchor:
            if not destination.endswith(".md") or os.path.isdir(destination):
                problems.append(f"{where}: an anchor into a file that is no Markdown page")
            elif anchor not in anchors(destination):
                problems.append(f"{where}: no heading with the anchor #{anchor} in {destination}")
    return problems


def pages(root):
    """README.md and its translations (README.LANG.md), and every page under docs/."""
    found = [os.path.join(root, "README.md")]
    found += sorted(os.path.join(root, name) for name in os.listdir(root)
                    if re.fullmatch(r"README\.[A-Za-z_-]+\.md", name))
    for folder, _, names in sorted(os.walk(os.path.join(root, "docs"))):
        found += sorted(os.path.join(folder, name) for name in names if name.endswith(".md"))
    return [p for p in found if os.path.isfile(p)]


def check(files):
    problems = []
    for path in files:
        problems += check_file(path)
    for problem in problems:
        print(problem)
    print(f"{len(files)} pages checked, {len(problems)} broken links", file=sys.stderr)
    return 1 if problems else 0


def self_test():
    """The checker on pages made for it: it must pass the good links and name each broken one."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "docs"))

        def write(name, text):
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text)

        write("README.md", "\n".join([
            "# Top",
            "[good](docs/guide.md) [good anchor](docs/guide.md#the-adapters-latency-timer)",
            "[twice](docs/guide.md#notes-1) [here](#top) [site](https://example.com/x#y)",
            "![picture](docs/picture.png) `[in code](docs/missing.md)`",
            "[missing file](docs/missing.md)",
            "[missing anchor](docs/guide.md#no-such-part)",
            "[missing here](#nowhere)",
            "",
            "    [indented code](docs/missing-too.md)",
            "",
            "```",
            "[fenced code](docs/missing-three.md)",
            "```",
            "[ref]: docs/gone.md",
            "",
        ]))
        write("docs/guide.md", "# Guide\n\n## The adapter's latency timer\n\n## Notes\n\n## Notes\n"
                               "\n[back](../README.md#top)\n")
        write("docs/picture.png", "")
        problems = check_file(os.path.join(root, "README.md")) + check_file(os.path.join(root, "docs/guide.md"))
        expected = ["docs/missing.md: no such file", "docs/guide.md#no-such-part: no heading",
                    "#nowhere: no heading", "docs/gone.md: no such file"]
        failures = []
        for want in expected:
            if not any(want in p for p in problems):
                failures.append(f"not reported: {want}")
        if len(problems) != len(expected):
            failures.append(f"expected {len(expected)} broken links, got {len(problems)}: {problems}")
        for name, want in [("The adapter's latency timer", "the-adapters-latency-timer"),
                           ("`trovelin-cli` and ports", "trovelin-cli-and-ports"),
                           ("Tests, test beds: Wine", "tests-test-beds-wine"),
                           ("[Windows](windows.md) notes", "windows-notes")]:
            if slug(name) != want:
                failures.append(f"slug({name!r}) = {slug(name)!r}, expected {want!r}")
        # A translated README and a page in a folder of its own are checked too.
        os.makedirs(os.path.join(root, "docs", "ru"))
        write("README.ru.md", "[back](README.md#top)\n")
        write("docs/ru/guide.md", "[up](../guide.md#notes)\n")
        found = [os.path.relpath(p, root) for p in pages(root)]
        for want in ["README.md", "README.ru.md", os.path.join("docs", "guide.md"),
                     os.path.join("docs", "ru", "guide.md")]:
            if want not in found:
                failures.append(f"page not checked: {want}")
        # The whole program on the broken pages: exit status 1.
        if check(pages(root)) != 1:
            failures.append("a broken link did not give exit status 1")
        for failure in failures:
            print("self-test:", failure)
        print("self-test:", "failed" if failures else "passed", file=sys.stderr)
        return 1 if failures else 0


def main(argv):
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    files = []
    args = iter(argv)
    for arg in args:
        if arg == "--self-test":
            return self_test()
        if arg == "--root":
            root = next(args, None)
            if root is None:
                print("check_links.py: --root needs a directory", file=sys.stderr)
                return 2
        elif arg in ("-h", "--help"):
            print(__doc__.strip())
            return 0
        elif arg.startswith("-"):
            print(f"check_links.py: unknown option {arg!r}", file=sys.stderr)
            return 2
        else:
            files.append(arg)
    if not files:
        files = pages(root)
        if not files:
            print(f"check_links.py: no README.md or docs/*.md under {root}", file=sys.stderr)
            return 2
    for path in files:
        if not os.path.isfile(path):
            print(f"check_links.py: no such page: {path}", file=sys.stderr)
            return 2
    return check(files)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
