// The face record exports over a scripted search: the blocks they ask for,
// progress, stop, failures (count, block, file) that fail the export and
// leave no file, and the pictures beside the CSV (file names only, unique,
// owner-only), read back through the CSV reader.

#include "face/record/face_recordexport.h"
#include "svc/commonutil.h"

#include "tests/csv_rows.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a match record whose texts and picture bytes carry its id, so a row or picture read back
// can be traced to its record. Record(7) gives "Gate 7", "Member 7" and face_7.jpg holding
// "face-bytes-7". The birthday stays unset; the test that needs one sets it.
CFaceRecordLogInfo Record(qint64 id)
{
    CFaceRecordLogInfo r;
    r.lId = id;
    r.nTime = N_TIME_T(1700000000 + id);
    r.nRecordType = CFaceRecordLogInfo::kMatch;
    r.strAlarmSource = "Gate " + std::to_string(id);
    r.strName = "Member " + std::to_string(id);
    r.nGender = 1;
    r.strIdNo = "E" + std::to_string(id);
    r.oFacePic.strFileName = QStringLiteral("face_%1.jpg").arg(id);
    r.oFacePic.baData = QByteArray("face-bytes-") + QByteArray::number(id);
    r.oLibPic.strFileName = QStringLiteral("lib_%1.jpg").arg(id);
    r.oLibPic.baData = QByteArray("lib-bytes-") + QByteArray::number(id);
    return r;
}

// The search as the test scripts it; calls are recorded.
struct Script
{
    QList<CFaceRecordLogInfo> records;
    // Call numbers start at 0, so -1 matches no call and the script runs without a failure.
    int failCall = -1;          // the call (0 the count) that fails
    int failCode = 2;
    // Runs inside Fetch before the failure check and before the records are read, so a hook can
    // still change what that same call returns.
    std::function<void(int call)> onCall;
    QList<QPair<quint32, quint32>> calls; // start, count
};

// Replaces only the fetch of an export thread, so blocks, progress, files and pictures are the
// work of Base itself. The script has no lock: the tests fill it before Run and read its calls
// after Run has waited for the thread.
template <class Base>
class Scripted : public Base
{
public:
    // Keeps a reference, so the Script must outlive the thread. The tests declare it first, which
    // destroys it after the thread.
    explicit Scripted(Script& s) : m_s(s) {}
    // The wait has to happen in this destructor. Once Base's destructor runs, the Fetch override
    // is gone, and a thread still running could no longer reach it.
    ~Scripted() override { this->StopAndWait(); }

protected:
    int Fetch(const CAlarmQueryCond& cond, unsigned int& total, std::list<CFaceRecordLogInfo>& records) override
    {
        // The size before this call is added is its number: the count request is call 0, the first
        // block call 1.
        const int call = m_s.calls.size();
        // Noted before the failure check, so a failing call is listed too: failCall 2 leaves three
        // entries.
        m_s.calls << qMakePair(cond.nStart, cond.nCount);
        if (m_s.onCall)
            m_s.onCall(call);
        if (call == m_s.failCall)
            return m_s.failCode;
        // The total is the whole list as it stands now, whatever window was asked for.
        total = unsigned(m_s.records.size());
        // The window is cut at the end of the list. With 70 records, start 64 and count 32 yield
        // indexes 64 to 69, six records; a start past the end yields none and still returns 0.
        for (int i = int(cond.nStart); i < m_s.records.size() && i < int(cond.nStart + cond.nCount); ++i)
            records.push_back(m_s.records.at(i));
        return 0;
    }

private:
    Script& m_s;
};

// Readable and writable by its owner, nothing for group and others.
bool OwnerOnly(const QString& strPath)
{
    const QFileDevice::Permissions p = QFile::permissions(strPath);
    // The owner's execute bit is in neither check, since a folder needs it and a file does not.
    // One function can so serve the CSV and the picture folder.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther;
    return (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner) && !(p & others);
}

// Runs one export to its end and returns the result carried by the finished signal. The negative
// values tell where it went wrong before that: -1 the file was refused, -2 the thread did not end
// within 20 seconds, -3 the finished signal did not come exactly once.
int Run(SuperExportThread& thread, const QString& strFile, QList<int>* progress = nullptr)
{
    // Both spies must exist before the thread starts, or early signals are lost. QSignalSpy
    // records in the emitting thread, so the lists are complete after wait() without an event
    // loop.
    QSignalSpy finished(&thread, &SuperExportThread::sig_exprotfinished);
    QSignalSpy prog(&thread, &SuperExportThread::sig_progress);
    if (!thread.SetExportFile(strFile))
        return -1;
    thread.start();
    if (!thread.wait(20000))
        return -2;
    if (finished.size() != 1)
        return -3;
    if (progress)
        for (const QList<QVariant>& a : prog)
            *progress << a.at(0).toInt();
    return finished.at(0).at(3).toInt();
}

} // namespace

// Each test builds its own script and temporary folder, so no test depends on what another left
// behind or on their order.
class tst_FaceRecordExport : public QObject
{
    Q_OBJECT
private slots:
    void blocks_data();
    void blocks();
    void stopAfterFirstBlock();
    void failures_data();
    void failures();
    void unopenableFile();
    void shortBlock();
    void picturesTakenBack_data();
    void picturesTakenBack();
    void pictureNames();
    void passThroughColumns();
};

void tst_FaceRecordExport::blocks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<quint32>>("starts");
    QTest::addColumn<QList<int>>("progress");
    using L = QList<quint32>;
    // Progress is the share of records done, rounded down, before each block and at the end: 0 of
    // 70 is 0, 32 of 70 is 45, 64 of 70 is 91, then 100.
    QTest::newRow("70: three blocks") << 70 << L{0, 32, 64} << QList<int>{0, 45, 91, 100};
    // Exactly one full block must not lead to a second, empty request.
    QTest::newRow("32: one block") << 32 << L{0} << QList<int>{0, 100};
    // With nothing to fetch the export still succeeds, reports 100 once and writes the header
    // line.
    QTest::newRow("0: header only") << 0 << L{} << QList<int>{100};
}

void tst_FaceRecordExport::blocks()
{
    QFETCH(int, count);
    QFETCH(QList<quint32>, starts);
    QFETCH(QList<int>, progress);
    QTemporaryDir dir;
    Script s;
    for (int i = 0; i < count; ++i)
        s.records << Record(i + 1);
    Scripted<ExportBRecordThread> thread(s);
    CAlarmQueryCond cond;
    // The window of a page's second screen. The export must not inherit it for its blocks, which
    // start at record 0.
    cond.nStart = 16;
    cond.nCount = 16;
    thread.SetCondition(cond);
    const QString file = dir.filePath(QStringLiteral("out.csv"));
    QList<int> got;
    QCOMPARE(Run(thread, file, &got), int(SuperExportThread::EXPORT_SUCCEEDED));
    QCOMPARE(got, progress);
    // The count asks with the page's own window; the blocks 32 at a time.
    QCOMPARE(s.calls.first(), qMakePair(16u, 16u));
    QList<quint32> blockStarts;
    // Starts at 1 to leave out the count request, which is checked above.
    for (int i = 1; i < s.calls.size(); ++i) {
        blockStarts << s.calls.at(i).first;
        QCOMPARE(s.calls.at(i).second, 32u);
    }
    QCOMPARE(blockStarts, starts);
    const QList<QStringList> rows = test_csv::ProgramRows(file);
    // One header line and one line for each record.
    QCOMPARE(rows.size(), count + 1);
    QCOMPARE(rows.first().size(), 11);
    QCOMPARE(rows.first().first(), QStringLiteral("Alarm Time"));
    if (count > 0) {
        const QStringList last = rows.last();
        // The last line must be the last record, which shows that the order holds across blocks.
        // Both sides use local time, so the time zone of the machine does not matter.
        QCOMPARE(last.at(0), QString::fromStdString(CCommonUtil::GetLocalTimeString(s.records.last().nTime)));
        QCOMPARE(last.at(2), QStringLiteral("Member %1").arg(count));
        QCOMPARE(last.at(3), QStringLiteral("Male"));
        // The column holds a path that opens as it stands, not just a name.
        QFile face(last.at(9));
        QVERIFY(face.open(QIODevice::ReadOnly));
        QCOMPARE(face.readAll(), s.records.last().oFacePic.baData);
        QCOMPARE(QFileInfo(last.at(10)).fileName(), QStringLiteral("lib_%1.jpg").arg(count));
        QVERIFY(OwnerOnly(last.at(9)));
        QVERIFY(OwnerOnly(dir.filePath(QStringLiteral("Image"))));
        // Without the execute bit the owner could not enter the folder and reach the pictures.
        QVERIFY(QFile::permissions(dir.filePath(QStringLiteral("Image"))) & QFileDevice::ExeOwner);
    }
    QVERIFY(OwnerOnly(file));
}

void tst_FaceRecordExport::stopAfterFirstBlock()
{
    QTemporaryDir dir;
    Script s;
    for (int i = 0; i < 70; ++i)
        s.records << Record(i + 1);
    Scripted<ExportBRecordThread> thread(s);
    // The stop arrives while the first block is fetched.
    s.onCall = [&thread](int call) {
        if (call == 1)
            thread.OnSetExportStop(true);
    };
    // The path must still be free after the stop, since a partial file could be taken for a
    // complete export.
    const QString file = dir.filePath(QStringLiteral("stopped.csv"));
    QCOMPARE(Run(thread, file), int(SuperExportThread::EXPORT_STOPPED));
    // The count and the first block: the stop is noticed before a second block is requested.
    QCOMPARE(s.calls.size(), 2);
    QVERIFY(!QFile::exists(file));
}

void tst_FaceRecordExport::failures_data()
{
    // The expected number of calls is failCall + 1: nothing is tried again and nothing is asked
    // after a failure.
    QTest::addColumn<int>("failCall");
    QTest::addColumn<int>("calls");
    QTest::newRow("failing count") << 0 << 1;
    QTest::newRow("failing first block") << 1 << 2;
    QTest::newRow("failing middle block") << 2 << 3;
}

void tst_FaceRecordExport::failures()
{
    QFETCH(int, failCall);
    QFETCH(int, calls);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("failed.csv"));
    // An older file of that name stays as it was.
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Script s;
    for (int i = 0; i < 70; ++i)
        s.records << Record(i + 1);
    s.failCall = failCall;
    // Differs from the script's default code, so the test sees that the fetch's own code reaches
    // the signal.
    s.failCode = 5070;
    Scripted<ExportBRecordThread> thread(s);
    QSignalSpy errors(&thread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg));
    QList<int> progress;
    QCOMPARE(Run(thread, file, &progress), int(SuperExportThread::EXPORT_FAILED));
    QCOMPARE(s.calls.size(), calls);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 5070);
    // 100 stands for a finished export. A failure at the middle block may have reported progress,
    // but not that.
    QVERIFY(!progress.contains(100));
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

void tst_FaceRecordExport::unopenableFile()
{
    QTemporaryDir dir;
    Script s;
    s.records << Record(1);
    Scripted<ExportRecordPassingThread> thread(s);
    QSignalSpy notices(&thread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg));
    // The parent folders do not exist, and the export must not create them. SetExportFile accepts
    // the path; the failure comes from the run, so Run returns EXPORT_FAILED and not -1.
    const QString file = dir.filePath(QStringLiteral("missing/folder/out.csv"));
    QCOMPARE(Run(thread, file), int(SuperExportThread::EXPORT_FAILED));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).value<PopMsg::Kind>(), PopMsg::Kind::Failure);
    QVERIFY(!QFile::exists(file));
}

void tst_FaceRecordExport::shortBlock()
{
    // Records gone between the count and a block: the export fails rather
    // than end with fewer lines than it counted.
    QTemporaryDir dir;
    Script s;
    for (int i = 0; i < 70; ++i)
        s.records << Record(i + 1);
    s.onCall = [&s](int call) {
        // Call 2 asks for indexes 32 to 63 but now finds only 32 to 39, eight records in place of
        // 32.
        if (call == 2)
            s.records = s.records.mid(0, 40);
    };
    Scripted<ExportBRecordThread> thread(s);
    QSignalSpy notices(&thread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg));
    const QString file = dir.filePath(QStringLiteral("short.csv"));
    QCOMPARE(Run(thread, file), int(SuperExportThread::EXPORT_FAILED));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(1).toString(), QStringLiteral("Not all records could be read."));
    QVERIFY(!QFile::exists(file));
    // The first block was served in full, so its pictures must be gone as well. The list is also
    // empty if the folder itself does not exist.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("Image"))).entryList(QDir::Files), QStringList());
}

void tst_FaceRecordExport::picturesTakenBack_data()
{
    QTest::addColumn<int>("failCall");  // -1: stopped while the second block is fetched
    QTest::addColumn<int>("result");
    QTest::newRow("failing second block") << 2 << int(SuperExportThread::EXPORT_FAILED);
    QTest::newRow("stopped") << -1 << int(SuperExportThread::EXPORT_STOPPED);
}

void tst_FaceRecordExport::picturesTakenBack()
{
    QFETCH(int, failCall);
    QFETCH(int, result);
    QTemporaryDir dir;
    // A picture of an earlier export stays.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Image"))));
    {
        QFile old(dir.filePath(QStringLiteral("Image/old.jpg")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Script s;
    for (int i = 0; i < 70; ++i)
        s.records << Record(i + 1);
    // The -1 of the stopped row matches no call, so that run ends only through the hook below.
    s.failCall = failCall;
    Scripted<ExportBRecordThread> thread(s);
    if (failCall < 0) {
        s.onCall = [&thread](int call) {
            if (call == 2)
                thread.OnSetExportStop(true);
        };
    }
    const QString file = dir.filePath(QStringLiteral("taken.csv"));
    QCOMPARE(Run(thread, file), result);
    // The count and two blocks were requested, so the first block had been delivered before the
    // export ended.
    QVERIFY(s.calls.size() >= 3);
    QVERIFY(!QFile::exists(file));
    // Only this export's pictures are removed: the folder and the older picture in it stay.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("Image"))).entryList(QDir::Files), QStringList{"old.jpg"});
}

// Six records, one naming case each, exported together so that their names meet in one picture
// folder. Row n of the CSV belongs to Record(n), as row 0 is the header.
void tst_FaceRecordExport::pictureNames()
{
    QTemporaryDir dir;
    Script s;
    CFaceRecordLogInfo up = Record(1);
    // Taken literally from sub/Image, this path would lead to the temporary folder itself. Only
    // the last part may be used.
    up.oFacePic.strFileName = QStringLiteral("../../escape.jpg");
    CFaceRecordLogInfo same = Record(2);
    // Equals the first record's name once its path is dropped, so the second picture has to become
    // escape_2.jpg.
    same.oFacePic.strFileName = QStringLiteral("escape.jpg");
    CFaceRecordLogInfo empty = Record(3);
    empty.oFacePic.strFileName.clear();
    CFaceRecordLogInfo noData = Record(4);
    // A name without bytes: no picture is written and the column stays empty, as for bytes without
    // a name.
    noData.oFacePic.baData = QByteArray();
    CFaceRecordLogInfo odd = Record(5);
    odd.strName = "=cmd|' /C calc'!A0";
    odd.strAlarmSource = "Gate, north\nside";
    CFaceRecordLogInfo chinese = Record(6);
    chinese.strName = "张伟";
    chinese.strBirthday = "19840518";
    chinese.oFacePic.strFileName = QStringLiteral("人脸.jpg");
    chinese.nRecordType = CFaceRecordLogInfo::kNoMatch;
    chinese.oLibPic = CPicFile();
    s.records << up << same << empty << noData << odd << chinese;
    Scripted<ExportBRecordThread> thread(s);
    // The extra folder level keeps the target of the "../../" name inside the temporary folder,
    // where it can be checked.
    const QString file = dir.path() + QStringLiteral("/sub/records.csv");
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/sub")));
    QCOMPARE(Run(thread, file), int(SuperExportThread::EXPORT_SUCCEEDED));
    const QList<QStringList> rows = test_csv::ProgramRows(file);
    QCOMPARE(rows.size(), 7);
    const QString image = QDir::toNativeSeparators(dir.path() + QStringLiteral("/sub/Image/"));
    QCOMPARE(rows.at(1).at(9), image + QStringLiteral("escape.jpg"));
    QCOMPARE(rows.at(2).at(9), image + QStringLiteral("escape_2.jpg"));
    QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/escape.jpg")));
    // Both pictures are there, each with its own bytes.
    QFile first(rows.at(1).at(9)), second(rows.at(2).at(9));
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), up.oFacePic.baData);
    QCOMPARE(second.readAll(), same.oFacePic.baData);
    QCOMPARE(rows.at(3).at(9), QString());
    QCOMPARE(rows.at(4).at(9), QString());
    // A missing face picture does not cost the record its library picture.
    QCOMPARE(rows.at(3).at(10), image + QStringLiteral("lib_3.jpg"));
    // Commas, line breaks and formulas come back as they were.
    QCOMPARE(rows.at(5).at(1), QStringLiteral("Gate, north\nside"));
    QCOMPARE(rows.at(5).at(2), QStringLiteral("=cmd|' /C calc'!A0"));
    QCOMPARE(rows.at(5).size(), 11);
    QCOMPARE(rows.at(6).at(2), QStringLiteral("张伟"));
    // The date of birth as the member record stores it.
    QCOMPARE(rows.at(6).at(4), QStringLiteral("19840518"));
    QCOMPARE(rows.at(6).at(9), image + QStringLiteral("人脸.jpg"));
    QCOMPARE(rows.at(6).at(10), QString());
    // The formula is neutralised in the file itself.
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of names
    // such as the Chinese one.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // The file holds an apostrophe before the equals sign; the reader takes it off again, which is
    // why the row above compares equal to the plain name.
    QVERIFY(bytes.contains("'=cmd"));
}

void tst_FaceRecordExport::passThroughColumns()
{
    QTemporaryDir dir;
    Script s;
    s.records << Record(7);
    Scripted<ExportRecordPassingThread> thread(s);
    const QString file = dir.filePath(QStringLiteral("pass.csv"));
    QCOMPARE(Run(thread, file), int(SuperExportThread::EXPORT_SUCCEEDED));
    const QList<QStringList> rows = test_csv::ProgramRows(file);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0), (QStringList{"Alarm Time", "Alarm Source", "Face Image"}));
    QCOMPARE(rows.at(1).at(1), QStringLiteral("Gate 7"));
    QCOMPARE(QFileInfo(rows.at(1).at(2)).fileName(), QStringLiteral("face_7.jpg"));
    // The record carries a library picture, but this export has no column for it and must not
    // write it either.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Image/lib_7.jpg"))));
}

// No widgets are created, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_FaceRecordExport)
#include "tst_face_recordexport.moc"
