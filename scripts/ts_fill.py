#!/usr/bin/env python3
"""Keeps the translation files (resources/lang/*.ts) in step with the sources.
The translation conventions: docs/DEVELOPING.md, Translations.

  ts_fill.py refresh [TS...]          run lupdate over the sources into the .ts files
  ts_fill.py extract TS OUTDIR [-n N] write the unfinished source texts, N per file
  ts_fill.py apply TS TSV...          fill unfinished entries from TSV files
  ts_fill.py stats TS                 count texts, finished and unfinished
  ts_fill.py lint TSV...              list TSV rows whose translation does not fit

A TSV line is `source<TAB>translation[<TAB>context]`; `\\n` stands for a line
break, lines starting with `#` and blank lines are skipped. A line with a
context serves only that context, wins over one without and replaces a
finished translation too. Later files win
over earlier ones. An entry whose source already has a finished translation elsewhere in the
file gets that one when no TSV names it. A translation that loses or adds a %N
placeholder, changes the number of `&` accelerators or the leading and trailing
white space is refused with a message.
"""

import argparse
import html
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANG_DIR = os.path.join(ROOT, "resources", "lang")
# Top folders that are not the program's sources.
NOT_SOURCES = {"build", "tests", "bench", "cmake", "scripts", "resources", "doc"}
# Build folders by another name (build-asan, build-debug...) hold generated
# unity sources that include the tests.
NOT_SOURCE_PREFIXES = ("build",)

_MESSAGE = re.compile(r"<message(?P<attrs>[^>]*)>(?P<body>.*?)</message>", re.S)
_SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
_TRANSLATION = re.compile(r"<translation(?P<attrs>[^>/]*)(?:/>|>(?P<text>.*?)</translation>)", re.S)
_LOCATION = re.compile(r'<location filename="([^"]*)" line="(\d+)"/>')
_CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>(.*?)</context>", re.S)
_PLACEHOLDER = re.compile(r"%L?(\d+)")
# Markup that must survive translation; "<Name>" style labels are text.
_HTML_TAG = re.compile(r"</?(?:a|b|i|u|p|br|hr|em|strong|span|font|div|img|table|tr|td|th|ul|ol|li|h[1-6]"
                       r"|html|head|body|style|meta|qt|center|pre|sub|sup)\b[^>]*>", re.I)


def source_dirs(root=ROOT):
    """The top folders holding the program's sources, sorted."""
    dirs = []
    for name in sorted(os.listdir(root)):
        path = os.path.join(root, name)
        if (name.startswith(".") or name in NOT_SOURCES or name.startswith(NOT_SOURCE_PREFIXES)
                or not os.path.isdir(path)):
            continue
        dirs.append(name)
    return dirs


def lupdate_command(ts_files, lupdate="lupdate", locations="none", root=ROOT):
    return [lupdate, "-silent", "-no-obsolete", "-locations", locations, "-I", root, "-recursive"] + [
        os.path.join(root, d) for d in source_dirs(root)
    ] + ["-ts"] + list(ts_files)


def run_lupdate(ts_files, lupdate="lupdate", locations="none", root=ROOT):
    cmd = lupdate_command(ts_files, lupdate, locations, root)
    res = subprocess.run(cmd, cwd=root, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    # lupdate warns about helper structs without Q_OBJECT; those are fine.
    for line in res.stdout.splitlines():
        if "lacks Q_OBJECT macro" not in line:
            print(line, file=sys.stderr)
    if res.returncode != 0:
        raise SystemExit("lupdate failed (%d)" % res.returncode)


def unescape(text):
    return html.unescape(text)


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


class Message:
    __slots__ = ("context", "source", "translation", "finished", "locations", "span")

    def __init__(self, context, source, translation, finished, locations, span):
        self.context = context
        self.source = source
        self.translation = translation
        self.finished = finished
        self.locations = locations
        self.span = span


def parse(text):
    """The messages of a .ts text, in order, with their spans in the text."""
    out = []
    for ctx in _CONTEXT.finditer(text):
        name = unescape(ctx.group(1))
        base = ctx.start(2)
        for m in _MESSAGE.finditer(ctx.group(2)):
            body = m.group("body")
            src = _SOURCE.search(body)
            tr = _TRANSLATION.search(body)
            if not src or not tr:
                continue
            attrs = tr.group("attrs")
            if "vanished" in attrs or "obsolete" in attrs:
                continue
            out.append(Message(name, unescape(src.group(1)), unescape(tr.group("text") or ""),
                               "unfinished" not in attrs, _LOCATION.findall(body),
                               (base + m.start(), base + m.end())))
    return out


def placeholders(text):
    return sorted(set(_PLACEHOLDER.findall(text)))


def accelerators(text):
    text = text.replace("&&", "")
    # A one-word text joining two capitalised words ("Yellow&Green", a
    # colour name) holds a plain ampersand, not an accelerator.
    if " " not in text:
        text = re.sub(r"(?<=[A-Za-z])&(?=[A-Z])", "", text)
    return len(re.findall(r"&(?!&)[^\s&;]", text))


def problem(source, translation):
    """Why a translation does not fit its source, or None."""
    if not translation.strip() and source.strip():
        return "empty translation"
    if placeholders(source) != placeholders(translation):
        return "placeholders %s vs %s" % (placeholders(source), placeholders(translation))
    if accelerators(source) != accelerators(translation):
        return "accelerators differ"
    lead = lambda s: s[: len(s) - len(s.lstrip())]
    trail = lambda s: s[len(s.rstrip()):]
    if lead(source) != lead(translation) or trail(source) != trail(translation):
        return "leading or trailing white space differs"
    for tag in set(_HTML_TAG.findall(source)):
        if tag not in translation:
            return "HTML tag %s missing" % tag
    return None


def read_tsv(paths):
    table = {}
    for path in paths:
        if not os.path.isfile(path):
            print("%s: no such file, skipped" % path, file=sys.stderr)
            continue
        with open(path, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\r\n")
                if not line.strip() or line.startswith("#"):
                    continue
                if "\t" not in line:
                    print("%s:%d: no TAB, skipped" % (path, n), file=sys.stderr)
                    continue
                cols = line.split("\t")
                src, tr = cols[0], cols[1]
                ctx = cols[2].strip() if len(cols) > 2 else ""
                table[(ctx, src.replace("\\n", "\n"))] = (tr.replace("\\n", "\n"), "%s:%d" % (path, n))
    return table


def apply(ts_path, tsv_paths):
    with open(ts_path, encoding="utf-8") as f:
        text = f.read()
    msgs = parse(text)
    table = read_tsv(tsv_paths)
    known = {m.source: m.translation for m in msgs if m.finished and m.translation}
    filled = refused = 0
    pieces, last = [], 0
    present = {(m.context, m.source) for m in msgs} | {("", m.source) for m in msgs}
    unused = sorted(where for key, (_, where) in table.items() if key not in present)
    for m in msgs:
        if (m.context, m.source) in table:
            tr, where = table[(m.context, m.source)]
            if m.finished and tr == m.translation:
                continue
        elif m.finished:
            continue
        elif ("", m.source) in table:
            tr, where = table[("", m.source)]
        elif m.source in known:
            tr, where = known[m.source], "same text in the file"
        else:
            continue
        why = problem(m.source, tr)
        if why:
            print("%s: %r -> %r: %s" % (where, m.source, tr, why), file=sys.stderr)
            refused += 1
            continue
        start, end = m.span
        block = text[start:end]
        block = _TRANSLATION.sub(lambda _: "<translation>%s</translation>" % escape(tr), block, count=1)
        pieces.append(text[last:start])
        pieces.append(block)
        last = end
        filled += 1
    pieces.append(text[last:])
    with open(ts_path, "w", encoding="utf-8") as f:
        f.write("".join(pieces))
    left = sum(1 for m in parse("".join(pieces)) if not m.finished)
    print("%s: %d filled, %d refused, %d unfinished left" % (os.path.relpath(ts_path), filled, refused, left))
    if unused:
        # Texts not (yet) in the sources: lupdate keeps only what the sources hold.
        print("%d TSV rows name no text of the file (first: %s)" % (len(unused), unused[0]))
    return refused


def extract(ts_path, outdir, size):
    with open(ts_path, encoding="utf-8") as f:
        msgs = parse(f.read())
    os.makedirs(outdir, exist_ok=True)
    seen, rows = set(), []
    for m in msgs:
        if m.finished or m.source in seen:
            continue
        seen.add(m.source)
        rows.append(m)
    for i in range(0, len(rows), size):
        path = os.path.join(outdir, "batch_%02d.txt" % (i // size + 1))
        with open(path, "w", encoding="utf-8") as f:
            ctx = None
            for m in rows[i:i + size]:
                if m.context != ctx:
                    ctx = m.context
                    f.write("# %s\n" % ctx)
                f.write(m.source.replace("\n", "\\n") + "\n")
        print(path)
    print("%d unfinished texts" % len(rows))


def stats(ts_path):
    with open(ts_path, encoding="utf-8") as f:
        msgs = parse(f.read())
    done = sum(1 for m in msgs if m.finished)
    print("%s: %d texts (%d distinct), %d finished, %d unfinished" % (
        os.path.relpath(ts_path), len(msgs), len({m.source for m in msgs}), done, len(msgs) - done))


def lint(tsv_paths):
    bad = 0
    for (_, src), (tr, where) in sorted(read_tsv(tsv_paths).items(), key=lambda kv: kv[1][1]):
        why = problem(src, tr)
        if why:
            print("%s: %r -> %r: %s" % (where, src, tr, why))
            bad += 1
    return bad


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="cmd", required=True)
    p = sub.add_parser("refresh")
    p.add_argument("ts", nargs="*")
    p.add_argument("--lupdate", default="lupdate")
    p = sub.add_parser("extract")
    p.add_argument("ts")
    p.add_argument("outdir")
    p.add_argument("-n", type=int, default=300)
    p = sub.add_parser("apply")
    p.add_argument("ts")
    p.add_argument("tsv", nargs="+")
    p = sub.add_parser("stats")
    p.add_argument("ts")
    p = sub.add_parser("lint")
    p.add_argument("tsv", nargs="+")
    a = ap.parse_args()
    if a.cmd == "refresh":
        files = a.ts or sorted(os.path.join(LANG_DIR, f) for f in os.listdir(LANG_DIR) if f.endswith(".ts"))
        run_lupdate(files, a.lupdate)
        for f in files:
            stats(f)
    elif a.cmd == "extract":
        extract(a.ts, a.outdir, a.n)
    elif a.cmd == "apply":
        return 1 if apply(a.ts, a.tsv) else 0
    elif a.cmd == "lint":
        return 1 if lint(a.tsv) else 0
    else:
        stats(a.ts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
