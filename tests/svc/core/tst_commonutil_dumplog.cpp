// The archive of a crash's dump and the newest library logs
// (CCommonUtil::DumpLogZip): what goes in, what is refused, and the
// fallback to the dump when no archive can be written.

#include "svc/commonutil.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "../../temp_data_path.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include "svc/core/zipio.h"

namespace {

// Entry name -> content of a zip archive.
QMap<QString, QByteArray> readZip(const QString& path)
{
    // QMap sorts its keys, so keys() can be compared with a list in name order, whatever order the
    // archive holds. An entry that ReadEntry refuses is left out and shows up in a test as a
    // missing key.
    QMap<QString, QByteArray> map;
    CZipReader zip(path);
    QList<CZipReader::Entry> entries;
    zip.Entries(entries);
    for (const CZipReader::Entry& entry : entries) {
        QByteArray data;
        if (zip.ReadEntry(entry.name, 1 << 26, data))
            map.insert(entry.name, data);
    }
    return map;
}

// Base name without extension: "dump_" and 17 digits. The tests append .dmp for the report in log/
// and .zip for the archive in dump/.
const char kDump[] = "dump_20260317093015123";

} // namespace

class tst_CommonUtilDumpLog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so no row sees the files of the one
    // before. If Make fails, QtTest does not run the test function.
    void init() { QVERIFY(m_oData.Make()); }
    void cleanup() { m_oData.Drop(); }

    void dumpAndNewestLogsInOneArchive()
    {
        // Four daily logs are written but only the three newest are expected, so svc_20260313.log
        // must stay out.
        const QString log = m_oData.Path() + QStringLiteral("/log/");
        TempDataPath::WriteFile(log + kDump + QStringLiteral(".dmp"), "crash report");
        for (const char* day : {"20260313", "20260314", "20260315", "20260316"})
            TempDataPath::WriteFile(log + QStringLiteral("svc_%1.log").arg(QLatin1String(day)),
                                    QByteArray("log of ") + day);
        // A second dump in the same folder: only the dump that was named may go in.
        TempDataPath::WriteFile(log + QStringLiteral("dump_20260101000000000.dmp"), "an older crash");
        QString name = QLatin1String(kDump);
        const QString zip = CCommonUtil::DumpLogZip(name);
        QCOMPARE(zip, m_oData.Path() + QStringLiteral("/dump/") + kDump + QStringLiteral(".zip"));
        const QMap<QString, QByteArray> entries = readZip(zip);
        // The dump sits at the top of the archive, the logs under log/.
        QCOMPARE(entries.keys(), (QStringList{QStringLiteral("dump_20260317093015123.dmp"),
                                              QStringLiteral("log/svc_20260314.log"),
                                              QStringLiteral("log/svc_20260315.log"),
                                              QStringLiteral("log/svc_20260316.log")}));
        QCOMPARE(entries.value(QStringLiteral("dump_20260317093015123.dmp")), QByteArray("crash report"));
        QCOMPARE(entries.value(QStringLiteral("log/svc_20260316.log")), QByteArray("log of 20260316"));
        // No partly written file may be left beside the finished archive.
        QVERIFY(!QFileInfo::exists(zip + QStringLiteral(".part")));
    }

    void logsAloneOrNothing()
    {
        QString name = QLatin1String(kDump);
        // Neither dump nor logs: nothing to gather.
        QCOMPARE(CCommonUtil::DumpLogZip(name), QString());
        // The refused first call must not leave an empty archive. The second call then has one log
        // and no dump, and that is enough for an archive.
        QVERIFY(!QFileInfo::exists(m_oData.Path() + QStringLiteral("/dump/") + kDump + QStringLiteral(".zip")));
        TempDataPath::WriteFile(m_oData.Path() + QStringLiteral("/log/svc_20260316.log"), "log");
        const QString zip = CCommonUtil::DumpLogZip(name);
        QCOMPARE(readZip(zip).keys(), QStringList{QStringLiteral("log/svc_20260316.log")});
    }

    // The name comes from a file left on disk: only a dump's base name is
    // taken, so nothing outside the data folder is read or written.
    void nameThatIsNoDumpName_data()
    {
        // The rows "up a folder" and "absolute" end in a valid base name, so a check of the end
        // alone would let them through. "short time" has 16 digits instead of 17.
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("up a folder") << "../dump_20260317093015123";
        QTest::newRow("absolute") << "/tmp/dump_20260317093015123";
        QTest::newRow("short time") << "dump_2026031709301512";
        QTest::newRow("with extension") << "dump_20260317093015123.dmp";
    }

    void nameThatIsNoDumpName()
    {
        QFETCH(QString, name);
        // With a log present an archive could be made, as logsAloneOrNothing shows, so the empty
        // result comes from the name alone.
        TempDataPath::WriteFile(m_oData.Path() + QStringLiteral("/log/svc_20260316.log"), "log");
        svc_test::StartLogCapture();
        QCOMPARE(CCommonUtil::DumpLogZip(name), QString());
        const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
        svc_test::StopLogCapture();
        // Not even the archive folder may appear for a refused name.
        QVERIFY(!QFileInfo::exists(m_oData.Path() + QStringLiteral("/dump")));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).level, 3);
    }

    void unwritableArchiveFallsBackToTheDump()
    {
        const QString log = m_oData.Path() + QStringLiteral("/log/");
        TempDataPath::WriteFile(log + kDump + QStringLiteral(".dmp"), "crash report");
        // A file where the archive folder belongs.
        TempDataPath::WriteFile(m_oData.Path() + QStringLiteral("/dump"), "in the way");
        // The file called "dump" keeps a folder of that name from being created, so the zip has
        // nowhere to go. The path of the .dmp in log/ comes back instead of an empty string.
        QString name = QLatin1String(kDump);
        QCOMPARE(CCommonUtil::DumpLogZip(name), log + kDump + QStringLiteral(".dmp"));
    }

private:
    TempDataPath m_oData;
};

QTEST_GUILESS_MAIN(tst_CommonUtilDumpLog)
#include "tst_commonutil_dumplog.moc"
