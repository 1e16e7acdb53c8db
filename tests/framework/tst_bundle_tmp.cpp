// The bundle's temporary folder: a case starts with TMPDIR on an empty
// folder of its own. With WC_TEST_LEAVE_TMP set the case leaves a file
// there, and a static destroyed at exit another
// (tests/scripts/bundle_tmp/run.sh checks that the bundle fails it).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {

// Writes its file when destroyed, as a static does at exit.
struct WritesAtExit
{
    QString strPath;
    ~WritesAtExit()
    {
        QFile oFile(strPath);
        if (oFile.open(QIODevice::WriteOnly))
            oFile.write("x");
    }
};

} // namespace

class tst_BundleTmp : public QObject
{
    Q_OBJECT
private slots:
    void ownEmptyFolder()
    {
        const QString strTmp = QDir::tempPath();
        QCOMPARE(QString::fromLocal8Bit(qgetenv("TMPDIR")), strTmp);
        QCOMPARE(QFileInfo(strTmp).fileName(), QStringLiteral("tmp"));
        QVERIFY2(QFileInfo(strTmp).dir().dirName().startsWith(QStringLiteral("tst_bundle_tmp.case-")),
                 qPrintable(strTmp));
        QCOMPARE(QDir(strTmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        if (!qEnvironmentVariableIsSet("WC_TEST_LEAVE_TMP"))
            return;
        QFile oFile(QDir(strTmp).filePath(QStringLiteral("left-in-case")));
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        static WritesAtExit s_oAtExit{QDir(strTmp).filePath(QStringLiteral("left-at-exit"))};
    }
};

QTEST_GUILESS_MAIN(tst_BundleTmp)
#include "tst_bundle_tmp.moc"
