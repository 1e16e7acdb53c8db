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

    def run_tree(self, files, contexts, glossary=""):
        """The check on a tree of files {path: text} and a .ts file of
        contexts {name: [(source, translation)]} after the glossary comment:
        its code and output."""
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            ts = os.path.join(root, "lang_Chs.ts")
            body = "".join("<context>\n    <name>%s</name>\n%s</context>\n" % (
                name, "".join(message(a, b) for a, b in rows)) for name, rows in sorted(contexts.items()))
            with open(ts, "w", encoding="utf-8") as f:
                f.write(TS_HEAD.split("<context>")[0] + glossary + body + "</TS>\n")
            res = subprocess.run([sys.executable, CHECK, "--root", root, "--ts", ts], stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, universal_newlines=True)
            return res.returncode, res.stdout

    def test_unreachable_texts(self):
        good = {"Greeter": [("Hello", "你好"), ("Bye %1", "再见 %1"), ("&amp;Open", "打开(&amp;O)")]}
        helper = ('#include <QCoreApplication>\nnamespace {\nQString tr(const char* t) '
                  '{ return QCoreApplication::translate("Fields", t); }\n}\n')
        cases = [
            # tr() in a namespace goes to the file's helper context at run
            # time; lupdate files it under the namespace.
            ("tr in a namespace", {"app/fields.cpp": helper + 'namespace Table {\nvoid f() { tr("Channel %1"); }\n}\n'},
             {"Table": [("Channel %1", "通道 %1")]}, 1, ['[Table] "Channel %1": tr() in context Table']),
            ("the helper's own context", {"app/fields.cpp": helper + 'void f() { tr("Port"); }\n'},
             {"Fields": [("Port", "端口")]}, 0, []),
            ("a Qt class named", {"app/paste.cpp": 'void f() { QLineEdit::tr("&Paste"); }\n'},
             {"QLineEdit": [("&amp;Paste", "粘贴(&amp;P)")]}, 0, []),
            ("a file filter as a literal",
             {"app/exp.cpp": 'void f() { Save(this, QStringLiteral("Alarm(*.csv)")); }\n'}, {}, 1,
             ['app/exp.cpp:1: [] "Alarm(*.csv)": file filter without tr()']),
            ("a sentence set as a literal",
             {"app/lab.cpp": 'void f() { m_p->setText(QStringLiteral("Remote Domain")); }\n'}, {}, 1,
             ['app/lab.cpp:1: [] "Remote Domain": shown without tr()']),
            ("a protocol name set as a literal",
             {"app/lab.cpp": 'void f() { p->addItem(QStringLiteral("ONVIF"), 0); p->setText(QStringLiteral("<b>%1</b>")); }\n'},
             {}, 0, []),
            ("a constant without QT_TR_NOOP",
             {"app/k.cpp": 'const char* const kTitle = "Root Library";\nvoid f() { m_p->setText(kTitle); }\n'}, {}, 1,
             ['app/k.cpp:2: [] "Root Library": constant kTitle without QT_TR_NOOP']),
            ("a constant with QT_TR_NOOP",
             {"app/k.cpp": 'const char* const kTitle = QT_TR_NOOP("Root Library");\nvoid f() { m_p->setText(kTitle); }\n'},
             {}, 0, []),
            ("a form's text marked notr",
             {"app/pop.ui": '<ui version="4.0">\n <class>Pop</class>\n <widget class="QDialog" name="Pop">\n'
                            '  <widget class="QPushButton" name="b">\n   <property name="text">\n'
                            '    <string notr="true">Next</string>\n   </property>\n  </widget>\n </widget>\n</ui>\n'},
             {}, 1, ['app/pop.ui:5: [] "Next": marked notr in the form']),
            ("a form's style sheet marked notr",
             {"app/pop.ui": '<ui version="4.0">\n <class>Pop</class>\n <widget class="QDialog" name="Pop">\n'
                            '   <property name="styleSheet">\n    <string notr="true">color: red;</string>\n'
                            '   </property>\n </widget>\n</ui>\n'},
             {}, 0, []),
        ]
        for name, files, contexts, rc, lines in cases:
            with self.subTest(name):
                tree = dict(files)
                tree["app/greeter.cpp"] = SOURCE
                got_rc, out = self.run_tree(tree, dict(good, **contexts))
                self.assertEqual(got_rc, rc, out)
                for line in lines:
                    self.assertIn(line, out)

    def test_glossary_term_translated_two_ways(self):
        source = SOURCE.replace("class Greeter", "class Other : public QObject\n{\n    Q_OBJECT\n    void f() "
                                "{ tr(\"Last 30 days\"); tr(\"Name\"); }\n};\nclass Greeter").replace(
            'tr("Hello");', 'tr("Hello"); tr("Last 30 days"); tr("Name");')
        cases = [
            ("one way", "最近30天", "最近30天", "姓名", "姓名", []),
            ("two ways of an unscoped term", "最近30天", "近30天", "姓名", "姓名",
             ['"Last 30 days" translated 2 ways: 最近30天 [Greeter]; 近30天 [Other]']),
            ("a scoped term outside its contexts", "最近30天", "最近30天", "姓名", "名称", []),
        ]
        glossary = "<!--\nGlossary:\n  Last 30 days = 最近30天\n  Name = 姓名 [Greeter]\n-->\n"
        for name, days_g, days_o, name_g, name_o, lines in cases:
            with self.subTest(name):
                files = {"app/greeter.cpp": source}
                contexts = {"Greeter": [("Hello", "你好"), ("Bye %1", "再见 %1"), ("&amp;Open", "打开(&amp;O)"),
                                        ("Last 30 days", days_g), ("Name", name_g)],
                            "Other": [("Last 30 days", days_o), ("Name", name_o)]}
                rc, out = self.run_tree(files, contexts, glossary)
                self.assertEqual(rc, 0, out)
                twice = [l for l in out.splitlines() if "translated 2 ways" in l]
                self.assertEqual(len(twice), len(lines), out)
                for line in lines:
                    self.assertIn(line, out)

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
