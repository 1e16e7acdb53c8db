// The record export runner with a kind of its own: the blocks it asks for,
// the progress, the header with or without the byte order mark, the error
// of a failed or short block, and the pictures a failed or stopped run
// takes back; and the unique picture names.

#include "recognition/lib/record_export.h"

#include "framework/csv_writer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Records of a made-up kind go through RecordExportRunner on its own thread into a temporary
// folder. FakeExport makes them block by block with ids from 1 and turns each into a CSV line and
// a picture. Run starts the thread, waits for it and gives back the result code. The tests then
// compare the block starts, the progress, the errors and the files left on disk. The last test
// needs no thread: it calls ExportPictures::UniqueName directly with one set of used names per
// row.
struct Rec
{
    qint64 lId;
    QByteArray baPicture;
};

// Gives out nRecords records, 10 to a block, with a chosen block failing or coming back short.
// Tests set the public fields before Run and read them after it has waited for the thread.
class FakeExport : public RecordExportRunner<Rec>
{
public:
    explicit FakeExport(bool bCountBringsFirst) : RecordExportRunner("tst_record_export", 10),
        m_bCountBringsFirst(bCountBringsFirst)
    {
    }
    ~FakeExport() override
    {
        // The thread has to end here and not in a base destructor: its work calls the overrides of
        // this class and uses its members, which are gone once this destructor has finished.
        OnSetExportStop(true);
        wait();
    }

    int nRecords = 0;
    // Block starts are 0, 10, 20 and so on, so -1 matches none and switches the failure off;
    // nShortAt works the same way.
    int nFailAt = -1;                       // the block start whose fetch fails
    int nShortAt = -1;                      // the block start that comes back short
    std::function<void(int)> onFetch;       // the start of each block fetch
    QList<int> lstFetched;
    int nCounts = 0;

protected:
    Texts ExportTexts() const override { return {QStringLiteral("folder %1"), QStringLiteral("write"), QStringLiteral("short")}; }
    QStringList Header() const override { return {QStringLiteral("Id"), QStringLiteral("Picture")}; }
    // Every record asks for the same picture name, so each one after the first depends on its id
    // to get a file of its own.
    QStringList Line(const Rec& rec) override
    {
        return {QString::number(rec.lId), SavePicture(rec.baPicture, QStringLiteral("p.jpg"), rec.lId)};
    }
    CAlarmQueryCond BlockCondition() const override { return CAlarmQueryCond(); }
    // With m_bCountBringsFirst set, the count also delivers records 1 to 10 and says so through
    // bFirstBlock. It takes them from Block, not FetchBlock, so start 0 does not appear in
    // lstFetched and onFetch is not called for it.
    int Count(unsigned int& total, std::list<Rec>& records, bool& bFirstBlock) override
    {
        ++nCounts;
        total = unsigned(nRecords);
        bFirstBlock = m_bCountBringsFirst;
        if (!m_bCountBringsFirst)
            return 0;
        CAlarmQueryCond cond;
        cond.nStart = 0;
        cond.nCount = 10;
        return Block(cond, records);
    }
    int FetchBlock(const CAlarmQueryCond& cond, unsigned int& total, std::list<Rec>& records) override
    {
        lstFetched << int(cond.nStart);
        // Runs before the records are made, so a stop set from here meets a block that still comes
        // back whole.
        if (onFetch)
            onFetch(int(cond.nStart));
        total = unsigned(nRecords);
        return Block(cond, records);
    }

private:
    int Block(const CAlarmQueryCond& cond, std::list<Rec>& records) const
    {
        // A code other than 0 is a failure; this one must reach the errors unchanged, as the
        // "failing block" row expects.
        if (int(cond.nStart) == nFailAt)
            return 77;
        // With 25 records the block at 20 ends at min(25, 30) = 25 and holds five. If it is the
        // short one it ends at 24 and holds four, while total still says 25.
        const int nEnd = qMin(nRecords, int(cond.nStart + cond.nCount)) - (int(cond.nStart) == nShortAt ? 1 : 0);
        for (int i = int(cond.nStart); i < nEnd; ++i)
            records.push_back({i + 1, QByteArray("picture ") + QByteArray::number(i + 1)});
        return 0;
    }

    bool m_bCountBringsFirst;
};

// Returns the result code of the finished signal, -1 if the file name is refused, or -2 if the
// thread takes over 20 seconds or does not report its end exactly once.
int Run(FakeExport& thread, const QString& strFile, QList<int>* pProgress = nullptr, QStringList* pErrors = nullptr)
{
    // The spies are attached before the file is set and the thread started, so early signals are
    // caught. QSignalSpy records through a direct connection, so nothing is lost while this thread
    // blocks in wait() without an event loop.
    QSignalSpy finished(&thread, &SuperExportThread::sig_exprotfinished);
    QSignalSpy progress(&thread, &SuperExportThread::sig_progress);
    QSignalSpy errors(&thread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg));
    QSignalSpy codes(&thread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg));
    if (!thread.SetExportFile(strFile))
        return -1;
    thread.start();
    if (!thread.wait(20000) || finished.size() != 1)
        return -2;
    if (pProgress) {
        for (const QList<QVariant>& a : progress)
            *pProgress << a.at(0).toInt();
    }
    // Texts come first and codes after them, whatever order they were sent in. The rows expect one
    // error at most, so that order does not matter to them.
    if (pErrors) {
        for (const QList<QVariant>& a : errors)
            *pErrors << a.at(1).toString();
        for (const QList<QVariant>& a : codes)
            *pErrors << QString::number(a.at(0).toInt());
    }
    return finished.at(0).at(3).toInt();
}

// A folder that does not exist lists as empty, so a run without pictures needs no case of its own.
QStringList Pictures(const QTemporaryDir& dir)
{
    return QDir(dir.filePath(QStringLiteral("Image"))).entryList(QDir::Files, QDir::Name);
}

} // namespace

class tst_RecordExport : public QObject
{
    Q_OBJECT
private slots:
    void blocks_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("countBringsFirst");
        QTest::addColumn<QList<int>>("fetched");
        QTest::addColumn<QList<int>>("progress");
        // The progress is the share of records done before each block: 0, 10 of 25 = 40, 20 of 25
        // = 80, then 100 at the end.
        QTest::newRow("25, count apart") << 25 << false << QList<int>{0, 10, 20} << QList<int>{0, 40, 80, 100};
        QTest::newRow("25, count with the first") << 25 << true << QList<int>{10, 20} << QList<int>{0, 40, 80, 100};
        // The one block holds all the records, so no empty block at 10 may be asked for.
        QTest::newRow("10: one block") << 10 << false << QList<int>{0} << QList<int>{0, 100};
        QTest::newRow("0: header only") << 0 << true << QList<int>{} << QList<int>{100};
    }
    void blocks()
    {
        QFETCH(int, records);
        QFETCH(bool, countBringsFirst);
        QFETCH(QList<int>, fetched);
        QFETCH(QList<int>, progress);
        QTemporaryDir dir;
        FakeExport thread(countBringsFirst);
        thread.nRecords = records;
        const QString strFile = dir.filePath(QStringLiteral("out.csv"));
        QList<int> lstProgress;
        QCOMPARE(Run(thread, strFile, &lstProgress), int(SuperExportThread::EXPORT_SUCCEEDED));
        QCOMPARE(thread.nCounts, 1);
        QCOMPARE(thread.lstFetched, fetched);
        QCOMPARE(lstProgress, progress);
        QFile file(strFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), records + 2);   // and the empty rest after the last line break
        QVERIFY(lines.first().startsWith(CsvWriter::Bom() + "Id,Picture"));
        QCOMPARE(Pictures(dir).size(), records);
        if (records > 0) {
            // The first picture keeps its name, the others get their ids.
            QVERIFY(lines.at(1).endsWith("p.jpg\r"));
            // Reads the second record, so a row with any records needs at least two.
            QVERIFY(lines.at(2).endsWith("p_2.jpg\r"));
            QFile pic(dir.filePath(QStringLiteral("Image/p_2.jpg")));
            QVERIFY(pic.open(QIODevice::ReadOnly));
            QCOMPARE(pic.readAll(), QByteArray("picture 2"));
            QCOMPARE(int(pic.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup)), 0);
        }
    }

    // A name typed without the extension gets it; the file has the mark as
    // every export has.
    void nameWithoutExtension()
    {
        QTemporaryDir dir;
        FakeExport thread(false);
        thread.nRecords = 1;
        // Run gives back only the result code, so a second spy is needed for the path, the
        // signal's first argument.
        QSignalSpy finished(&thread, &SuperExportThread::sig_exprotfinished);
        QCOMPARE(Run(thread, dir.filePath(QStringLiteral("Alarm Records"))), int(SuperExportThread::EXPORT_SUCCEEDED));
        const QString strFile = dir.filePath(QStringLiteral("Alarm Records.csv"));
        QCOMPARE(finished.at(0).at(0).toString(), strFile);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Alarm Records"))));
        QFile file(strFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readLine().startsWith(CsvWriter::Bom() + "Id,Picture"));
    }

    void failures_data()
    {
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("shortAt");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("errors");
        // The failure comes at the third block, after records 1 to 20 have been delivered, so
        // there are earlier pictures to take back.
        QTest::newRow("failing block") << 20 << -1 << false << int(SuperExportThread::EXPORT_FAILED)
                                       << QStringList{"77"};
        QTest::newRow("short block") << -1 << 10 << false << int(SuperExportThread::EXPORT_FAILED)
                                     << QStringList{"short"};
        // The last block is due only five records and brings four. It must be judged by the total,
        // since five is already fewer than a full block.
        QTest::newRow("short last block") << -1 << 20 << false << int(SuperExportThread::EXPORT_FAILED)
                                          << QStringList{"short"};
        // A stop has a result of its own and reports no error.
        QTest::newRow("stopped") << -1 << -1 << true << int(SuperExportThread::EXPORT_STOPPED) << QStringList();
    }
    void failures()
    {
        QFETCH(int, failAt);
        QFETCH(int, shortAt);
        QFETCH(bool, stop);
        QFETCH(int, result);
        QFETCH(QStringList, errors);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Image"))));
        {
            // A picture from before the run, in the folder the run writes to. The inner scope
            // closes the file before the export starts.
            QFile old(dir.filePath(QStringLiteral("Image/old.jpg")));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        FakeExport thread(false);
        thread.nRecords = 25;
        thread.nFailAt = failAt;
        thread.nShortAt = shortAt;
        if (stop) {
            thread.onFetch = [&thread](int nStart) {
                // Stops from inside the second fetch, when the first ten records have already been
                // delivered.
                if (nStart == 10)
                    thread.OnSetExportStop(true);
            };
        }
        const QString strFile = dir.filePath(QStringLiteral("out.csv"));
        QList<int> lstProgress;
        QStringList lstErrors;
        QCOMPARE(Run(thread, strFile, &lstProgress, &lstErrors), result);
        QCOMPARE(lstErrors, errors);
        // 100 stands for a complete export, so a run that failed or was stopped must not have sent
        // it.
        QVERIFY(!lstProgress.contains(100));
        QVERIFY(!QFile::exists(strFile));
        // What this run wrote is gone; the earlier picture stays.
        QCOMPARE(Pictures(dir), QStringList{"old.jpg"});
    }

    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<qint64>("firstId");
        // Both kinds of slash separate folders, and only the last part is kept, so a name cannot
        // lead out of the picture folder.
        QTest::newRow("climbing out") << QStringList{"../x.jpg", "..\\..\\y.jpg"} << QStringList{"x.jpg", "y.jpg"}
                                      << qint64(1);
        QTest::newRow("paths to one name") << QStringList{"../x.jpg", "/etc/x.jpg", "..\\..\\x.jpg"}
                                           << QStringList{"x.jpg", "x_2.jpg", "x_3.jpg"} << qint64(1);
        // Names with no file part give an empty string each time; they are not told apart by an
        // id.
        QTest::newRow("no name") << QStringList{"", ".", "..", "a/", "dir/.."} << QStringList{"", "", "", "", ""}
                                 << qint64(1);
        QTest::newRow("equal") << QStringList{"p.jpg", "dir/p.jpg"} << QStringList{"p.jpg", "p_2.jpg"} << qint64(1);
        // The id goes before the first dot, so the whole "tar.jpg" ending is kept.
        QTest::newRow("two dots") << QStringList{"f.tar.jpg", "f.tar.jpg"} << QStringList{"f.tar.jpg", "f_2.tar.jpg"}
                                  << qint64(1);
        QTest::newRow("no extension") << QStringList{"p", "p"} << QStringList{"p", "p_2"} << qint64(1);
        // The third name has id 3, but x_3.jpg was taken by the first, so a further _2 is added to
        // it.
        QTest::newRow("id taken") << QStringList{"x_3.jpg", "x.jpg", "x.jpg"}
                                  << QStringList{"x_3.jpg", "x.jpg", "x_3_2.jpg"} << qint64(1);
        // Ids beyond 32 bits are written whole.
        QTest::newRow("wide id") << QStringList{"p.jpg", "p.jpg", "dir/p.jpg"}
                                 << QStringList{"p.jpg", "p_4294967298.jpg", "p_4294967299.jpg"}
                                 << (qint64(1) << 32) + 1;
    }
    void uniqueNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, files);
        QFETCH(qint64, firstId);
        // Carries the names given so far from one call to the next; without it no name would count
        // as taken.
        QSet<QString> used;
        QStringList got;
        qint64 lId = firstId;
        for (const QString& name : names)
            got << ExportPictures::UniqueName(name, lId++, used);
        QCOMPARE(got, files);
    }
};

QTEST_MAIN(tst_RecordExport)
#include "tst_record_export.moc"
