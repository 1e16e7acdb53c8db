#!/usr/bin/env python3
"""Fails when a tr() text of the sources has no finished Chinese translation.

Runs lupdate over the sources into a temporary copy of the .ts file, so the
checked-in file is left alone, and lists every text that is unfinished, empty
or whose translation loses or adds a %N placeholder, with its file and line.

  check_translations.py [--ts resources/lang/lang_Chs.ts] [--root DIR] [--lupdate PATH]
"""

import argparse
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ts_fill  # noqa: E402


_GLOSSARY = re.compile(r"<!--\s*Glossary:(.*?)-->", re.S)
# "English = Chinese", optionally "[Context Prefix* ...]": the contexts the
# term holds in (a name, or a prefix ending in *); without one it holds in all.
_TERM = re.compile(r"^\s*(\S.*?\S)\s*=\s*(\S+)(?:\s+\[([^\]]*)\])?\s*$", re.M)


def glossary(text):
    """The (English, Chinese, scopes) terms of the glossary comment, longest
    English first."""
    m = _GLOSSARY.search(text)
    terms = [(e, z, s.split() if s else []) for e, z, s in _TERM.findall(m.group(1))] if m else []
    return sorted(terms, key=lambda t: -len(t[0]))


def _scope_rank(scopes, context):
    """How closely a term's scopes name the context: 0 by its name, 1 by a
    prefix, 2 for a term of every context; None when it does not hold."""
    if not scopes:
        return 2
    if context in scopes:
        return 0
    if any(s.endswith("*") and context.startswith(s[:-1]) for s in scopes):
        return 1
    return None


def glossary_warnings(msgs, terms):
    """Texts that hold a glossary term and are translated without its Chinese
    term (a second translation of the term). Of the entries of one English
    term, the one that names the context most closely holds."""
    by_english = {}
    for english, chinese, scopes in terms:
        by_english.setdefault(english, []).append((chinese, scopes))
    out = []
    for m in msgs:
        if not m.translation:
            continue
        rest = m.source
        for english, entries in by_english.items():
            ranked = [(r, chinese) for chinese, scopes in entries
                      for r in [_scope_rank(scopes, m.context)] if r is not None]
            if not ranked:
                continue
            chinese = min(ranked)[1]
            pattern = re.compile(r"\b%s\b" % re.escape(english), re.I)
            if pattern.search(rest):
                rest = pattern.sub(" ", rest)
                if chinese not in m.translation:
                    out.append((m.context, m.source, english, chinese, m.translation))
    return out


def check(root, ts_path, lupdate):
    with open(ts_path, encoding="utf-8") as f:
        terms = glossary(f.read())
    with tempfile.TemporaryDirectory(prefix="wc_tr_") as tmp:
        copy = os.path.join(tmp, os.path.basename(ts_path))
        shutil.copyfile(ts_path, copy)
        ts_fill.run_lupdate([copy], lupdate, locations="absolute", root=root)
        with open(copy, encoding="utf-8") as f:
            msgs = ts_fill.parse(f.read())
        faults = []
        for m in msgs:
            if not m.finished or not m.translation:
                why = "no finished translation"
            elif ts_fill.placeholders(m.source) != ts_fill.placeholders(m.translation):
                why = "placeholders %s in the source, %s in the translation" % (
                    " ".join("%" + p for p in ts_fill.placeholders(m.source)) or "none",
                    " ".join("%" + p for p in ts_fill.placeholders(m.translation)) or "none")
            else:
                continue
            for name, line in m.locations or [("?", "0")]:
                where = os.path.relpath(os.path.normpath(os.path.join(tmp, name)), root)
                faults.append((where, int(line), m.context, m.source, why))
    faults.sort()
    for ctx, src, english, chinese, trans in glossary_warnings(msgs, terms):
        print("warning: [%s] \"%s\": \"%s\" is %s in the glossary, here \"%s\"" % (
            ctx, src.replace("\n", "\\n"), english, chinese, trans))
    for where, line, ctx, src, why in faults:
        print("%s:%d: [%s] \"%s\": %s" % (where, line, ctx, src.replace("\n", "\\n"), why))
    print("%s: %d texts, %d without a sound translation" % (
        os.path.relpath(ts_path, root), len(msgs), len({(f[2], f[3]) for f in faults})))
    return 1 if faults else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", default=ts_fill.ROOT)
    ap.add_argument("--ts", default=None)
    ap.add_argument("--lupdate", default="lupdate")
    a = ap.parse_args()
    root = os.path.abspath(a.root)
    ts_path = os.path.abspath(a.ts or os.path.join(root, "resources", "lang", "lang_Chs.ts"))
    if shutil.which(a.lupdate) is None:
        print("lupdate not found (package qttools5-dev-tools)", file=sys.stderr)
        return 2
    return check(root, ts_path, a.lupdate)


if __name__ == "__main__":
    sys.exit(main())
