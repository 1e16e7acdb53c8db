// File helpers of CCommonUtil: the picture caches, the picture listing and
// the plain-name check.

#include "svc/commonutil.h"
#include "svc/svc_testseam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class tst_CommonUtilFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_pDir.reset(new QTemporaryDir);
        QVERIFY(m_pDir->isValid());
        svc_test::SetDataPath(m_pDir->path() + QLatin1Char('/'));
    }
    void cleanup()
    {
        svc_test::SetDataPath(QString());
        m_pDir.reset();
    }

    void picFoldersInTheDataPath()
    {
        const QString pic = CCommonUtil::GetPicTempDir();
        const QString lit = CCommonUtil::GetLitPicTempDir();
        QCOMPARE(pic, m_pDir->path() + QStringLiteral("/pic_temp/"));
        QCOMPARE(lit, m_pDir->path() + QStringLiteral("/litpic_temp/"));
        QVERIFY(QFileInfo(pic).isDir());
        QVERIFY(QFileInfo(lit).isDir());
    }

    void findPicFiles()
    {
        const QString dir = m_pDir->path() + QStringLiteral("/pics/");
        for (const char* name : {"b.png", "a.JPG", "c.jpeg", "d.bmp", "e.gif", "notes.txt", "f.jpg.bak"})
            writeFile(dir + QLatin1String(name), "x");
        QDir().mkpath(dir + QStringLiteral("folder.jpg"));
        writeFile(m_pDir->path() + QStringLiteral("/outside.jpg"), "x");
        QVERIFY(QFile::link(m_pDir->path() + QStringLiteral("/outside.jpg"), dir + QStringLiteral("link.jpg")));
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
        QTest::newRow("picture") << "a.jpg" << true;
        QTest::newRow("dots inside") << "a..b.jpg" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("up a folder") << "../a.jpg" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\a.jpg" << false;
        QTest::newRow("NUL") << QStringLiteral("a.jpg") + QChar(0) + QStringLiteral("x") << false;
    }

    void plainFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(CCommonUtil::IsPlainFileName(name), plain);
    }

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
};

QTEST_GUILESS_MAIN(tst_CommonUtilFiles)
#include "tst_commonutil_files.moc"
