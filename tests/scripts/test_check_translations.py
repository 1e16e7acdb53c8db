#!/usr/bin/env python3
"""The translation check on a small source tree: what it accepts and refuses."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "scripts")
CHECK = os.path.join(SCRIPTS, "check_translations.py")
FILL = os.path.join(SCRIPTS, "ts_fill.py")

SOURCE = """#include <QObject>
class Greeter : public QObject
{
    Q_OBJECT
public:
    void Show()
    {
        tr("Hello");
        tr("Bye %1");
        tr("&Open");
    }
};
"""

TS_HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="zh_CN">\n' \
          "<context>\n    <name>Greeter</name>\n"
TS_TAIL = "</context>\n</TS>\n"


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def message(source, translation):
    if translation is None:
        tr = '<translation type="unfinished"></translation>'
    else:
        tr = "<translation>%s</translation>" % translation
    return "    <message>\n        <source>%s</source>\n        %s\n    </message>\n" % (source, tr)


class CheckTranslations(unittest.TestCase):
    def run_check(self, rows):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "app"))
            os.makedirs(os.path.join(root, "tests"))
            with open(os.path.join(root, "app", "greeter.cpp"), "w") as f:
                f.write(SOURCE)
            # Texts under tests/ are not the program's.
            with open(os.path.join(root, "tests", "tst_x.cpp"), "w") as f:
                f.write(SOURCE.replace("Hello", "Only in a test"))
            ts = os.path.join(root, "lang_Chs.ts")
            with open(ts, "w", encoding="utf-8") as f:
                f.write(TS_HEAD + "".join(message(s, t) for s, t in rows) + TS_TAIL)
            before = read(ts)
            res = subprocess.run([sys.executable, CHECK, "--root", root, "--ts", ts],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
            self.assertEqual(before, read(ts), "the check changed the .ts file")
            return res.returncode, res.stdout

    def test_table(self):
        good = [("Hello", "你好"), ("Bye %1", "再见 %1"), ("&amp;Open", "打开(&amp;O)")]
        cases = [
            ("all finished", good, 0, []),
            ("unfinished", [good[0], ("Bye %1", None), good[2]], 1,
             ['app/greeter.cpp:9: [Greeter] "Bye %1": no finished translation']),
            ("placeholder dropped", [good[0], ("Bye %1", "再见"), good[2]], 1,
             ['app/greeter.cpp:9: [Greeter] "Bye %1": placeholders %1 in the source, none in the translation']),
            ("placeholder added", [good[0], ("Bye %1", "再见 %1 %2"), good[2]], 1, ["placeholders %1 in the source, %1 %2"]),
            ("text missing from the file", good[1:], 1, ['app/greeter.cpp:8: [Greeter] "Hello": no finished translation']),
            ("empty translation", [("Hello", ""), good[1], good[2]], 1, ['"Hello": no finished translation']),
        ]
        for name, rows, rc, lines in cases:
            with self.subTest(name):
                got_rc, out = self.run_check(rows)
                self.assertEqual(got_rc, rc, out)
                for line in lines:
                    self.assertIn(line, out)
                self.assertNotIn("Only in a test", out)

    def check_glossary(self, source, glossary, extra_rows, lines):
        """Runs the check on source with the glossary comment and the rows;
        each of lines is in one warning, and nothing fails."""
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "app"))
            with open(os.path.join(root, "app", "greeter.cpp"), "w") as f:
                f.write(source)
            rows = [("Hello", "你好"), ("Bye %1", "再见 %1"), ("&amp;Open", "打开(&amp;O)")] + extra_rows
            ts = os.path.join(root, "lang_Chs.ts")
            with open(ts, "w", encoding="utf-8") as f:
                f.write(TS_HEAD.replace("<context>", glossary + "<context>") + "".join(message(a, b) for a, b in rows)
                        + TS_TAIL)
            res = subprocess.run([sys.executable, CHECK, "--root", root, "--ts", ts], stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, universal_newlines=True)
            # A warning, not a failure.
            self.assertEqual(res.returncode, 0, res.stdout)
            self.assertEqual(res.stdout.count("warning:"), len(lines), res.stdout)
            for line in lines:
                self.assertIn(line, res.stdout)

    def test_glossary_second_translation_warned(self):
        source = SOURCE.replace('tr("Hello");', 'tr("Hello"); tr("Match Alarm"); tr("Not Match Alarm");')
        glossary = "<!--\nGlossary:\n  Not Match Alarm = 未比中报警\n  Match Alarm = 比中报警\n-->\n"
        cases = [
            ("one term", "比中报警", "未比中报警", []),
            ("a second term for the shorter text", "匹配报警", "未比中报警", ['"Match Alarm" is 比中报警']),
            ("a second term for the longer text", "比中报警", "陌生人报警", ['"Not Match Alarm" is 未比中报警']),
        ]
        for name, match, notmatch, lines in cases:
            with self.subTest(name):
                self.check_glossary(source, glossary, [("Match Alarm", match), ("Not Match Alarm", notmatch)], lines)

    def test_glossary_scoped_terms(self):
        source = SOURCE.replace('tr("Hello");', 'tr("Hello"); tr("Snapshot"); tr("Snapshot Time");')
        cases = [
            ("prefix holds", "  Snapshot = 抓拍 [Greet*]\n", "抓图", "抓拍时间", ['"Snapshot" is 抓拍']),
            ("another context's term", "  Snapshot = 抓拍 [Face*]\n", "抓图", "抓图时间", []),
            ("the name before the prefix", "  Snapshot = 抓拍 [Greet*]\n  Snapshot = 抓图 [Greeter]\n",
             "抓拍", "抓图时间", ['"Snapshot" is 抓图']),
            ("every context", "  Snapshot = 抓拍\n", "抓拍图", "抓拍时间", []),
        ]
        for name, terms, snapshot, time, lines in cases:
            with self.subTest(name):
                self.check_glossary(source, "<!--\nGlossary:\n" + terms + "-->\n",
                                    [("Snapshot", snapshot), ("Snapshot Time", time)], lines)

    def test_fill_then_check(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "app"))
            with open(os.path.join(root, "app", "greeter.cpp"), "w") as f:
                f.write(SOURCE)
            ts = os.path.join(root, "lang_Chs.ts")
            with open(ts, "w", encoding="utf-8") as f:
                f.write(TS_HEAD + message("Hello", "你好") + TS_TAIL)
            tsv = os.path.join(root, "x.tsv")
            with open(tsv, "w", encoding="utf-8") as f:
                f.write("# comment\nBye %1\t再见\n&Open\t打开(&O)\nBye %1\t再见 %1\tOtherContext\n")
            run = lambda *a: subprocess.run([sys.executable] + list(a), stdout=subprocess.PIPE,
                                            stderr=subprocess.STDOUT, universal_newlines=True)
            # refresh works on the real tree only; lupdate by hand here.
            subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none", os.path.join(root, "app"),
                            "-ts", ts], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            res = run(FILL, "apply", ts, tsv)
            # "Bye %1" -> "再见" drops the placeholder: refused; the context row is for another context.
            self.assertEqual(res.returncode, 1, res.stdout)
            self.assertIn("placeholders", res.stdout)
            res = run(CHECK, "--root", root, "--ts", ts)
            self.assertEqual(res.returncode, 1, res.stdout)
            self.assertIn('"Bye %1": no finished translation', res.stdout)
            self.assertNotIn('"&Open"', res.stdout)
            with open(tsv, "a", encoding="utf-8") as f:
                f.write("Bye %1\t再见，%1\n")
            # A later row wins over an earlier one.
            self.assertEqual(run(FILL, "apply", ts, tsv).returncode, 0)
            res = run(CHECK, "--root", root, "--ts", ts)
            self.assertEqual(res.returncode, 0, res.stdout)
            self.assertIn("再见，%1", read(ts))


if __name__ == "__main__":
    unittest.main()
