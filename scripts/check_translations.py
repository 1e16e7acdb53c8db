#!/usr/bin/env python3
"""Fails when a tr() text of the sources has no finished Chinese translation.

Runs lupdate over the sources into a temporary copy of the .ts file, so the
checked-in file is left alone, and lists every text that is unfinished, empty
or whose translation loses or adds a %N placeholder, with its file and line.

It also fails on texts the operator sees that no translation can reach:
- a text lupdate files under a context that nothing translates in at run
  time (tr() of a class or namespace without Q_OBJECT, whose call goes to
  another context);
- a sentence or a file filter put on screen as a plain literal
  (QStringLiteral("...") given to setText, a file dialog's filter, ...);
- a string constant without QT_TR_NOOP handed to tr() or to setText;
- a text, title or tool tip of a .ui form marked notr.
A glossary term translated two ways is a warning.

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


_RUNTIME_CONTEXT = [
    # A class whose tr() is its own.
    re.compile(r"\b(?:class|struct)\s+(?:\w+_EXPORT\s+)?(\w+)\b[^;{()]*\{\s*(?:(?:public|private|protected):\s*)?"
               r"(?:Q_OBJECT|Q_GADGET)\b"),
    re.compile(r"\bQ_DECLARE_TR_FUNCTIONS\s*\(\s*(\w+)\s*\)"),
    # Explicit contexts.
    re.compile(r"\b(?:translate|QT_TRANSLATE_NOOP3?|QT_TRANSLATE_N_NOOP3?)\s*\(\s*\"([^\"]+)\""),
    # A class's tr() called by name (Qt's own contexts too).
    re.compile(r"\b(\w+)::tr\s*\("),
    # A form's retranslateUi translates in the form's class.
    re.compile(r"<ui\b[^>]*>\s*<class>(\w+)</class>"),
]
# Calls that put their text argument on screen.
_SHOW_CALL = (r"\b(?:setText|setToolTip|setPlaceholderText|setWindowTitle|SetTitle|setTitle|addItem|addTab|"
              r"setTabText|SetTipText|setStatusTip|Notify|ShowMsg|PopMsg)\s*\(")
_LITERAL = r"(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8|QString)?\s*\(?\s*\"((?:[^\"\\]|\\.)*)\""
_SHOWN_LITERAL = re.compile(_SHOW_CALL + r"(?:\s*[\w:]+\s*,)?\s*" + _LITERAL)
_FILTER_LITERAL = re.compile(r"(?<!tr\()(?<!QT_TR_NOOP\()(?<!translate\()\b(?:QStringLiteral|QLatin1String)\s*\(\s*"
                             r"\"([A-Za-z][\w ]*?\s*\(\*\.\w+[^\"]*\))\"")
_CONSTANT = re.compile(r"\bconst\s+(?:char|QString|QLatin1String)\b[^=;(]*?\b(k\w+)\s*(?:\[\s*\])?\s*=\s*"
                       r"(?:QStringLiteral\s*\(|QLatin1String\s*\()?\s*\"((?:[^\"\\]|\\.)*)\"")
_UI_NOTR = re.compile(r"<property\s+name=\"(?:text|title|toolTip|windowTitle|placeholderText|statusTip|whatsThis)\">"
                      r"\s*<string\s+notr=\"true\">([^<]*)</string>")


def _is_sentence(text):
    """True for words meant for a reader: after tags and %N, a word of
    three letters or more with a second word, or a file filter."""
    text = re.sub(r"<[^>]*>", " ", text)
    text = re.sub(r"%\d+|\\[nt]", " ", text)
    if re.search(r"[A-Za-z][\w ]*\(\*\.\w+", text):
        return True
    return re.search(r"\b[A-Za-z][a-z]{2,}\b[ ,.:;!?'-]+[A-Za-z]{2,}", text) is not None


def _sources(root):
    for d in ts_fill.source_dirs(root):
        for base, _dirs, files in os.walk(os.path.join(root, d)):
            for name in sorted(files):
                if name.endswith((".h", ".cpp", ".ui", ".inc")):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        yield os.path.relpath(path, root), f.read()


def _line(text, pos):
    return text.count("\n", 0, pos) + 1


def source_faults(root, msgs, located):
    """(file, line, context, text, why) of the texts no translation reaches;
    located turns a location of lupdate's into a file name."""
    files = list(_sources(root))
    contexts = set()
    for _name, text in files:
        for rx in _RUNTIME_CONTEXT:
            contexts.update(rx.findall(text))
    faults = []
    for m in msgs:
        last = m.context.split("::")[-1]
        if m.context in contexts or last in contexts:
            continue
        for name, line in m.locations or [("?", "0")]:
            faults.append((located(name), int(line), m.context, m.source,
                           "tr() in context %s, which nothing translates in at run time" % m.context))
    for name, text in files:
        if name.endswith(".ui"):
            for mo in _UI_NOTR.finditer(text):
                if _is_sentence(mo.group(1)) or re.search(r"[A-Za-z]{3,}", mo.group(1)):
                    faults.append((name, _line(text, mo.start()), "", mo.group(1), "marked notr in the form"))
            continue
        plain = {}
        for mo in _CONSTANT.finditer(text):
            if _is_sentence(mo.group(2)):
                plain[mo.group(1)] = mo.group(2)
        for mo in _SHOWN_LITERAL.finditer(text):
            if _is_sentence(mo.group(1)):
                faults.append((name, _line(text, mo.start()), "", mo.group(1), "shown without tr()"))
        for mo in _FILTER_LITERAL.finditer(text):
            faults.append((name, _line(text, mo.start()), "", mo.group(1), "file filter without tr()"))
        for const, value in plain.items():
            use = re.search(r"(?:\btr\s*\(|" + _SHOW_CALL + r")\s*" + re.escape(const) + r"\b", text)
            if use:
                faults.append((name, _line(text, use.start()), "", value,
                               "constant %s without QT_TR_NOOP, shown or given to tr()" % const))
    return sorted(set(faults))


def second_translations(msgs, terms):
    """(English, {translation: [contexts]}) of each glossary term whose very
    text is translated two ways where one entry of the term holds."""
    by_english = {}
    for english, chinese, scopes in terms:
        by_english.setdefault(english.lower(), []).append((chinese, scopes))
    seen = {}
    for m in msgs:
        key = m.source.strip().lower()
        if not m.translation or key not in by_english:
            continue
        ranked = [(r, chinese) for chinese, scopes in by_english[key]
                  for r in [_scope_rank(scopes, m.context)] if r is not None]
        if not ranked:
            continue
        entry = (m.source.strip(), min(ranked)[1])
        seen.setdefault(entry, {}).setdefault(m.translation.strip(), []).append(m.context)
    return sorted((e[0], t) for e, t in seen.items() if len(t) > 1)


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
        faults.extend(source_faults(
            root, msgs, lambda name: os.path.relpath(os.path.normpath(os.path.join(tmp, name)), root)))
    faults.sort()
    for ctx, src, english, chinese, trans in glossary_warnings(msgs, terms):
        print("warning: [%s] \"%s\": \"%s\" is %s in the glossary, here \"%s\"" % (
            ctx, src.replace("\n", "\\n"), english, chinese, trans))
    for english, ways in second_translations(msgs, terms):
        print("warning: \"%s\" translated %d ways: %s" % (english, len(ways), "; ".join(
            "%s [%s]" % (t, " ".join(sorted(c))) for t, c in sorted(ways.items()))))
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
