// File helpers of CCommonUtil: the picture caches, the picture listing and
// the plain-name check.

#include "svc/commonutil.h"

#include "../../temp_data_path.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class tst_CommonUtilFiles : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_oData.Make()); }
    void cleanup() { m_oData.Drop(); }

    void picFoldersInTheDataPath()
    {
        // The test creates neither folder itself; both must exist once the calls return. The paths
        // end in a slash, unlike Path().
        const QString pic = CCommonUtil::GetPicTempDir();
        const QString lit = CCommonUtil::GetLitPicTempDir();
        QCOMPARE(pic, m_oData.Path() + QStringLiteral("/pic_temp/"));
        QCOMPARE(lit, m_oData.Path() + QStringLiteral("/litpic_temp/"));
        QVERIFY(QFileInfo(pic).isDir());
        QVERIFY(QFileInfo(lit).isDir());
    }

    void findPicFiles()
    {
        const QString dir = m_oData.Path() + QStringLiteral("/pics/");
        // Written out of order to show that the result is sorted. "a.JPG" needs a suffix test that
        // ignores case, and "f.jpg.bak" shows that only the last suffix counts.
        for (const char* name : {"b.png", "a.JPG", "c.jpeg", "d.bmp", "e.gif", "notes.txt", "f.jpg.bak"})
            TempDataPath::WriteFile(dir + QLatin1String(name), "x");
        // A folder and a link, both with picture names, must be left out; the link leads to a real
        // picture outside the folder.
        QDir().mkpath(dir + QStringLiteral("folder.jpg"));
        TempDataPath::WriteFile(m_oData.Path() + QStringLiteral("/outside.jpg"), "x");
        QVERIFY(QFile::link(m_oData.Path() + QStringLiteral("/outside.jpg"), dir + QStringLiteral("link.jpg")));
        // The old entry must vanish: the list is replaced, not added to. A missing folder likewise
        // empties the five names found before.
        QStringList names{QStringLiteral("stale")};
        CCommonUtil::FindPicFilesInDir(dir, names);
        QCOMPARE(names, (QStringList{"a.JPG", "b.png", "c.jpeg", "d.bmp", "e.gif"}));
        CCommonUtil::FindPicFilesInDir(dir + QStringLiteral("missing/"), names);
        QVERIFY(names.isEmpty());
    }

    void plainFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        // Two dots are refused only as the whole name, not inside a longer one.
        QTest::newRow("picture") << "a.jpg" << true;
        QTest::newRow("dots inside") << "a..b.jpg" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("up a folder") << "../a.jpg" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\a.jpg" << false;
        // C file functions stop at the NUL and would open "a.jpg", a different name from the one
        // checked.
        QTest::newRow("NUL") << QStringLiteral("a.jpg") + QChar(0) + QStringLiteral("x") << false;
    }

    void plainFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(CCommonUtil::IsPlainFileName(name), plain);
    }

private:
    TempDataPath m_oData;
};

QTEST_GUILESS_MAIN(tst_CommonUtilFiles)
#include "tst_commonutil_files.moc"
