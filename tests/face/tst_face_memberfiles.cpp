// The member CSV files: the export thread over pages of a fake service
// (blocks, stop, failures, unopenable file, picture names, quoting), the
// import's cell rules and worker (codes, dates, picture paths, library
// full, stop), and an export -> import round trip on the service.
#include "recognition/common/face_texts.h"
#include "face/lib/face_exportmember.h"
#include "face/lib/face_importdlg.h"
#include "framework/csv_reader.h"
#include "framework/member_files.h"
#include "framework/txt_errcode.h"

#include "tests/chinese_texts.h"
#include "tests/csv_rows.h"
#include "tests/face/face_test_site.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace face_test;

namespace {

// Makes a member whose ID number follows from its id: Member(9, ...) gets "E9". Gender, birthday
// and ID type are fixed so that tests can expect exact cells. The default picture bytes are no
// real JPEG, which is enough because the export writes them out without decoding them.
CFaceInfo Member(qint64 lId, const QString& strName, const QString& strPic, const QByteArray& byPic = "JPEGDATA")
{
    CFaceInfo face;
    face.m_lFaceId = lId;
    face.m_strName = strName.toStdString();
    face.m_nGender = 1;
    face.m_strBirthday = "19800101";
    face.m_nIdType = 2;
    face.m_strIdNo = "E" + std::to_string(lId);
    face.m_strPicName = strPic;
    face.m_byPicData = byPic;
    return face;
}

// Pages out of a list; records every start asked for.
class FakeExport : public ExportFaceInfoThread
{
public:
    // Filled before the thread starts. QueryPage reads it during the run, and the tests touch it
    // again only after RunExport has waited for the end, so no lock is needed.
    QList<CFaceInfo> lstMembers;
    // Holds failed requests too, so a retry shows as a repeated start: one early failure over 70
    // members gives 0, 0, 32, 64.
    QList<quint32> lstStarts;
    int nFailFirst = 0;       // requests that fail before the first success
    int nFailAt = -1;         // start whose requests always fail
    // Raises the stop from inside a page request, so the stop comes at a fixed point of the run
    // and not at a moment that depends on timing.
    bool bStopAfterFirst = false;

protected:
    int QueryPage(const CAlarmQueryCond& cond, int& nTotal, std::list<CFaceInfo>& lstFace) override
    {
        // Recorded before the failure checks below; otherwise retries would not be seen.
        lstStarts << cond.nStart;
        // Counts down over requests, whatever their start. While it lasts it takes precedence over
        // nFailAt.
        if (nFailFirst > 0) {
            --nFailFirst;
            return 1001;
        }
        // Tied to the start and never used up, so a retry of the same block fails as well. The
        // default of -1 matches none of the starts used here.
        if (int(cond.nStart) == nFailAt)
            return 1001;
        // The total is the whole list's size, not the page's. With 70 members and blocks of 32,
        // start 64 yields the six members 64 to 69; a start at or past the end yields none.
        nTotal = lstMembers.size();
        for (int i = int(cond.nStart); i < lstMembers.size() && i < int(cond.nStart + cond.nCount); ++i)
            lstFace.push_back(lstMembers.at(i));
        // The page is already filled and the call still succeeds, so the export has to notice the
        // stop by itself before it asks for the next block.
        if (bStopAfterFirst)
            OnSetExportStop(true);
        return 0;
    }
    int QueryProperties(std::list<CCustomProperty>& lstProperty) override
    {
        // One enabled property adds a tenth column, "Badge-No", after the nine fixed ones. A
        // member's value for it is found under key 1 in m_mapCustomValue.
        CCustomProperty prop;
        prop.m_lPropertyId = 1;
        prop.m_nEnable = 1;
        prop.m_strName = "Badge-No";
        lstProperty.push_back(prop);
        return 0;
    }
};

// Runs the export to strFile; its result.
int RunExport(FakeExport& thread, const QString& strFile)
{
    // The spy has to exist before start(), or a fast run could end unseen. It records in the
    // emitting thread, so no event loop is needed, and the count is read only after wait().
    QSignalSpy spy(&thread, &SuperExportThread::sig_exprotfinished);
    // The file is set before the start. A result of -1 means that the run itself went wrong: the
    // path was refused, the thread did not end within 20 seconds, or the finished signal did not
    // come exactly once.
    if (!thread.SetExportFile(strFile))
        return -1;
    thread.start();
    if (!thread.wait(20000) || spy.count() != 1)
        return -1;
    // The fourth argument of the finished signal carries the result that the tests compare with
    // the EXPORT_ values.
    return spy.at(0).at(3).toInt();
}

// The format is given by name, so the content is JPEG whatever the suffix says; the tests for
// "b.JPG" and "c.jpeg" rely on that. A new QImage has undefined pixels, hence the fill.
bool WriteJpeg(const QString& strPath, int nWidth, int nHeight)
{
    QImage img(nWidth, nHeight, QImage::Format_RGB32);
    img.fill(Qt::gray);
    return img.save(strPath, "JPG");
}

// A refusing or accepting library; row n (1-based) reports the library full.
class FakeImport : public ImportBackground
{
public:
    FakeImport() : ImportBackground(7) {}
    // Also serves as the row counter: the next row's number is its size plus one. Rows whose call
    // fails or answers nothing therefore leave a blank entry here, and tests that count added
    // members must allow for it.
    QList<CFaceInfo> lstAdded;
    // The row numbers here and below count the rows that reach AddOne. A row refused while its
    // cells are read is not sent and does not count.
    int nFullAt = -1;
    int nStopAt = -1;
    int nCallFailsAt = -1;
    int nNoResultAt = -1;   // the call answers no item
    // Counts every call, also one that stores nothing, so it shows whether a row was still sent
    // after the library was full.
    int nCalls = 0;

protected:
    int AddOne(CFaceInfo& face, std::list<CBatchTaskResult>& lstResult) override
    {
        ++nCalls;
        const int nRow = lstAdded.size() + 1;
        if (nRow == nNoResultAt) {
            // The blank entry moves the row number on. Without it the next row would get the same
            // number and go unanswered too.
            lstAdded << CFaceInfo();
            return 0;
        }
        // The whole call fails here, with no result item. That differs from a full library, where
        // the call succeeds and the item carries the code.
        if (nRow == nCallFailsAt) {
            lstAdded << CFaceInfo();
            return 1001;
        }
        CBatchTaskResult res;
        // The answer repeats the index that the caller gave the face, which ties the result to its
        // row.
        res.lIndex = face.m_lIndex;
        res.nResult = nRow == nFullAt ? 2105 : 0;
        lstResult.push_back(res);
        // A row refused as full is not stored, so the size stays put: with nFullAt 4 it stays at
        // 3, and a further call would be row 4 again and refused again.
        if (nRow != nFullAt)
            lstAdded << face;
        // The stop comes after the row has been stored and answered. That row counts as added, and
        // the import must stop before the next one.
        if (nRow == nStopAt)
            OnStopImport();
        return 0;
    }
};

// One line under the nine header columns. The values go in without quoting, so they must hold no
// comma, quote or line break of their own. The date 1990/1/5 is read as 19900105, the form that
// the failure lists show.
QString Row(const QString& strName, const QString& strId, const QString& strPic = QString())
{
    return QStringLiteral("%1,Male,1990/1/5,,,,Passport,%2,%3\r\n").arg(strName, strId, strPic);
}

const char* const kHeader = "Name,Gender,Date of Birth,Nationality,Province,City,ID Type,ID No.,Image Path\r\n";

// The file to import: the header and rows, in dir; its path.
QString WriteImport(const QTemporaryDir& dir, const QByteArray& rows)
{
    // The name is fixed, so a second call with the same folder overwrites the first file. The rows
    // are written by their size, which lets NUL bytes in them reach the file.
    const QString strFile = dir.filePath("in.csv");
    const QByteArray data = kHeader + rows;
    QFile file(strFile);
    // QVERIFY returns without a value and cannot be used in a function that gives a result. An
    // empty path reports the failure instead, and the callers check for it. The file closes when
    // the function returns, before the import opens it.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return strFile;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table, and the slot
// without that ending then runs once for each row. The class has no fields: every run makes its
// own workers and temporary folder where it needs them, so the tests do not depend on each other's
// order. Only initTestCase must come first, which Qt Test sees to.
class tst_FaceMemberFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void exportBlocks_data();
    void exportBlocks();
    void exportStopAfterFirstBlock();
    void exportFailures_data();
    void exportFailures();
    void exportUnopenableFile();
    void exportPictureNames();
    void exportFieldsQuotedAndNeutral();
    void exportKeepsOwnerOnly();

    void importCells_data();
    void importCells();
    void importReasons_data();
    void importReasons();
    void importDates_data();
    void importDates();
    void importPicturePaths_data();
    void importPicturePaths();
    void importCustomColumns();
    void importFileChecks_data();
    void importFileChecks();
    void importLibraryFull();
    void importLongNameListed();
    void importStopBeforeNextRow();
    void importFailedCallReported();
    void importRefusedCells_data();
    void importRefusedCells();
    void importDamagedFiles_data();
    void importDamagedFiles();
    void roundTripLanguages_data();
    void roundTripLanguages();

    void roundTripOnService();
};

void tst_FaceMemberFiles::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, so the list type of show_failed_rows must be
    // known to the meta-type system before a spy is made on that signal.
    qRegisterMetaType<QList<FaceImportFailure>>();
    // Chinese texts are read from the translation beside the program.
    test_lang::UseProgramFolder();
}

void tst_FaceMemberFiles::exportBlocks_data()
{
    QTest::addColumn<int>("nMembers");
    QTest::addColumn<QList<quint32>>("lstStarts");
    // Even an empty library takes one request, since the total is known only from an answer. The
    // file then holds just the header.
    QTest::newRow("none") << 0 << QList<quint32>{0};
    // The edge case: 32 members fill one block exactly, and the total tells the export that no
    // second request is needed. One member more brings a request at start 32.
    QTest::newRow("one full block") << 32 << QList<quint32>{0};
    QTest::newRow("one over a block") << 33 << QList<quint32>{0, 32};
    QTest::newRow("seventy") << 70 << QList<quint32>{0, 32, 64};
}

void tst_FaceMemberFiles::exportBlocks()
{
    // QFETCH finds a column by name and type, so both must match the addColumn calls of the _data
    // slot.
    QFETCH(int, nMembers);
    QFETCH(QList<quint32>, lstStarts);
    QTemporaryDir dir;
    FakeExport thread;
    // Names run from M0 and the picture names all differ, so no picture is renamed and the number
    // of files must equal the number of members.
    for (int i = 0; i < nMembers; ++i)
        thread.lstMembers << Member(i + 1, QStringLiteral("M%1").arg(i), QStringLiteral("p%1.jpg").arg(i));
    const QString strFile = dir.filePath("out.csv");
    QCOMPARE(RunExport(thread, strFile), int(SuperExportThread::EXPORT_SUCCEEDED));
    QCOMPARE(thread.lstStarts, lstStarts);
    const QList<QStringList> rows = test_csv::ProgramRows(strFile);
    // Row 0 is the header, so member i stands in row i + 1.
    QCOMPARE(rows.size(), nMembers + 1);
    // Nine fixed columns and the one custom property that QueryProperties answers.
    QCOMPARE(rows.at(0).size(), 10);
    QCOMPARE(rows.at(0).at(9), QStringLiteral("Badge-No"));
    // Without members the folder may be missing or empty; entryList gives an empty list for both,
    // so the count of 0 still holds.
    QCOMPARE(QDir(dir.filePath("Image")).entryList(QDir::Files).size(), nMembers);
    // Checks the end of the last, partly filled block: with 70 members the last row must be M69.
    if (nMembers > 0)
        QCOMPARE(rows.last().at(0), QStringLiteral("M%1").arg(nMembers - 1));
}

void tst_FaceMemberFiles::exportStopAfterFirstBlock()
{
    QTemporaryDir dir;
    FakeExport thread;
    thread.bStopAfterFirst = true;
    for (int i = 0; i < 70; ++i)
        thread.lstMembers << Member(i + 1, QStringLiteral("M%1").arg(i), QStringLiteral("p%1.jpg").arg(i));
    const QString strFile = dir.filePath("out.csv");
    QCOMPARE(RunExport(thread, strFile), int(SuperExportThread::EXPORT_STOPPED));
    // Two more blocks were waiting at 32 and 64, so a single start shows that the stop was obeyed
    // at once. The block already fetched must not be left behind as a partial file.
    QCOMPARE(thread.lstStarts, QList<quint32>{0});
    QVERIFY(!QFile::exists(strFile));
}

void tst_FaceMemberFiles::exportFailures_data()
{
    QTest::addColumn<int>("nFailFirst");
    QTest::addColumn<int>("nFailAt");
    QTest::addColumn<int>("nResult");
    QTest::addColumn<QList<quint32>>("lstStarts");
    // A request gets one more try: the first answer fails, the second brings block 0, and the
    // export goes on as usual.
    QTest::newRow("first request fails once, retried")
        << 1 << -1 << int(SuperExportThread::EXPORT_SUCCEEDED) << QList<quint32>{0, 0, 32, 64};
    QTest::newRow("first request fails twice") << 2 << -1 << int(SuperExportThread::EXPORT_FAILED)
                                               << QList<quint32>{0, 0};
    // The first block has already been fetched when start 32 fails twice. The export then ends
    // without asking for start 64, and the test below expects no file despite that first block.
    QTest::newRow("second block fails twice, loop ends")
        << 0 << 32 << int(SuperExportThread::EXPORT_FAILED) << QList<quint32>{0, 32, 32};
}

void tst_FaceMemberFiles::exportFailures()
{
    QFETCH(int, nFailFirst);
    QFETCH(int, nFailAt);
    QFETCH(int, nResult);
    QFETCH(QList<quint32>, lstStarts);
    QTemporaryDir dir;
    FakeExport thread;
    thread.nFailFirst = nFailFirst;
    thread.nFailAt = nFailAt;
    for (int i = 0; i < 70; ++i)
        thread.lstMembers << Member(i + 1, QStringLiteral("M%1").arg(i), QStringLiteral("p%1.jpg").arg(i));
    // The signal is overloaded, so qOverload picks the form that carries a number.
    QSignalSpy spyErr(&thread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg));
    const QString strFile = dir.filePath("out.csv");
    QCOMPARE(RunExport(thread, strFile), nResult);
    QCOMPARE(thread.lstStarts, lstStarts);
    QCOMPARE(QFile::exists(strFile), nResult == int(SuperExportThread::EXPORT_SUCCEEDED));
    // A failure is shown once, not once for each failed request, and a retry that succeeds shows
    // nothing.
    QCOMPARE(spyErr.count(), nResult == int(SuperExportThread::EXPORT_FAILED) ? 1 : 0);
}

void tst_FaceMemberFiles::exportUnopenableFile()
{
    QTemporaryDir dir;
    FakeExport thread;
    thread.lstMembers << Member(1, QStringLiteral("A"), QStringLiteral("a.jpg"));
    // Neither folder in this path exists. The export does not create them but ends as failed.
    const QString strFile = dir.filePath("missing/folder/out.csv");
    QCOMPARE(RunExport(thread, strFile), int(SuperExportThread::EXPORT_FAILED));
    QVERIFY(!QFile::exists(strFile));
}

void tst_FaceMemberFiles::exportPictureNames()
{
    QTemporaryDir dir;
    FakeExport thread;
    // Five cases: a first use of a name, the same name again, bytes without a name, a name with a
    // path in it, and a name without bytes. The third and the fifth get an empty picture cell and
    // no file, but their rows are still written.
    thread.lstMembers << Member(1, QStringLiteral("A"), QStringLiteral("same.jpg"), "first")
                      << Member(2, QStringLiteral("B"), QStringLiteral("same.jpg"), "second")
                      << Member(3, QStringLiteral("C"), QString(), "third")
                      << Member(4, QStringLiteral("D"), QStringLiteral("../../escape.jpg"), "fourth")
                      << Member(5, QStringLiteral("E"), QStringLiteral("none.jpg"), QByteArray());
    const QString strFile = dir.filePath("out.csv");
    QCOMPARE(RunExport(thread, strFile), int(SuperExportThread::EXPORT_SUCCEEDED));
    const QList<QStringList> rows = test_csv::ProgramRows(strFile);
    QCOMPARE(rows.size(), 6);
    // The path in the cell is compared with the platform's own separator.
    const QString sep = QDir::separator();
    QCOMPARE(rows.at(1).at(8), "Image" + sep + "same.jpg");
    QCOMPARE(rows.at(2).at(8), "Image" + sep + "same_2.jpg");
    QCOMPARE(rows.at(3).at(8), QString());
    QCOMPARE(rows.at(4).at(8), "Image" + sep + "escape.jpg");
    QCOMPARE(rows.at(5).at(8), QString());
    // A file that cannot be opened gives empty bytes. The expected contents are not empty, so a
    // missing picture fails the comparison.
    auto content = [&](const QString& strName) {
        QFile f(dir.filePath("Image/" + strName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QCOMPARE(content("same.jpg"), QByteArray("first"));
    QCOMPARE(content("same_2.jpg"), QByteArray("second"));
    QCOMPARE(content("escape.jpg"), QByteArray("fourth"));
    // From the Image folder, "../../escape.jpg" would land beside the temporary folder, which is
    // just where this looks. The export keeps only the last part of the name.
    QVERIFY(!QFile::exists(QDir(dir.path()).absoluteFilePath("../escape.jpg")));
    // Members 1, 2 and 4 have a file; members 3 and 5 have none.
    QCOMPARE(QDir(dir.filePath("Image")).entryList(QDir::Files).size(), 3);
}

void tst_FaceMemberFiles::exportFieldsQuotedAndNeutral()
{
    QTemporaryDir dir;
    FakeExport thread;
    // The comma in the name forces quotes round the cell; otherwise it would split into two
    // columns.
    CFaceInfo face = Member(9, QStringLiteral("Li, Wei"), QStringLiteral("p.jpg"));
    // A spreadsheet takes a cell that begins with an equals sign as a formula. The export puts an
    // apostrophe before it, and likewise before the custom value -5 with its leading minus.
    face.m_strCity = "=cmd|' /C calc'!A0";
    face.m_mapCustomValue[1] = "-5";
    thread.lstMembers << face << Member(10, QStringLiteral("王小明"), QStringLiteral("照片.jpg"));
    const QString strFile = dir.filePath("out.csv");
    QCOMPARE(RunExport(thread, strFile), int(SuperExportThread::EXPORT_SUCCEEDED));
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The UTF-8 byte order mark comes first; spreadsheet programs use it to recognise the
    // encoding, which matters for the Chinese name in the second row.
    QVERIFY(data.startsWith("\xEF\xBB\xBF"));
    // The date as stored; the ID number between three double quotes each side.
    QVERIFY(data.contains("\"Li, Wei\",Male,19800101,,,'=cmd|' /C calc'!A0,Passport,\"\"\"E9\"\"\",Image/p.jpg,'-5\r\n"));
    const QList<QStringList> rows = test_csv::ProgramRows(strFile);
    // ProgramRows gives the cells as the program reads them: the quotes round the name and the
    // apostrophe before the city are gone again.
    QCOMPARE(rows.at(1).at(0), QStringLiteral("Li, Wei"));
    QCOMPARE(rows.at(1).at(5), QStringLiteral("=cmd|' /C calc'!A0"));
    QCOMPARE(rows.at(1).at(2), QStringLiteral("19800101"));
    // One pair of quotes belongs to the value itself. In the file it appears as three quotes on
    // each side: one encloses the cell, and the other two are one doubled quote.
    QCOMPARE(rows.at(1).at(7), QStringLiteral("\"E9\""));
    QCOMPARE(rows.at(2).at(0), QStringLiteral("王小明"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Image/照片.jpg"))));
}

void tst_FaceMemberFiles::exportKeepsOwnerOnly()
{
    QTemporaryDir dir;
    FakeExport thread;
    thread.lstMembers << Member(1, QStringLiteral("A"), QStringLiteral("a.jpg"));
    const QString strFile = dir.filePath("sub/out.csv");
    // The folder must exist beforehand, since the export does not create missing folders above its
    // file.
    QVERIFY(QDir().mkpath(dir.filePath("sub")));
    QCOMPARE(RunExport(thread, strFile), int(SuperExportThread::EXPORT_SUCCEEDED));
    // A mask of every right outside the owner's. A single common bit makes the test fail, and it
    // is applied to the CSV file, the picture folder and a picture alike.
    const auto kGroupOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QVERIFY(!(QFile::permissions(strFile) & kGroupOther));
    QVERIFY(!(QFile::permissions(dir.filePath("sub/Image")) & kGroupOther));
    QVERIFY(!(QFile::permissions(dir.filePath("sub/Image/a.jpg")) & kGroupOther));
}

// ---------------------------------------------------------------------------

void tst_FaceMemberFiles::importCells_data()
{
    QTest::addColumn<QString>("strLine");
    QTest::addColumn<int>("nCode");
    QTest::addColumn<int>("nGender");
    QTest::addColumn<int>("nIdType");
    QTest::addColumn<QString>("strIdNo");
    // The cell is unpacked twice: the CSV reader turns three quotes on each side into one, and
    // ReadRow then removes that pair, leaving E123.
    QTest::newRow("export's quoted id") << "Li,Male,19800101,,,,Passport,\"\"\"E123\"\"\"," << 0 << 1 << 2 << "E123";
    // The longest number the dialogs take, in the export's quotes or bare.
    const QString strId32 = QStringLiteral("1234567890ABCDEFGHIJ123456789012");
    // The length is measured without the enclosing quotes: this cell has 34 characters after CSV
    // reading, but the number has the permitted 32.
    QTest::newRow("export's quoted id of 32 characters")
        << "Li,Male,19800101,,,,Passport,\"\"\"" + strId32 + "\"\"\"," << 0 << 1 << 2 << strId32;
    QTest::newRow("bare id of 32 characters") << "Li,Male,1980/01/01,,,,Passport," + strId32 + "," << 0 << 1 << 2
                                              << strId32;
    // The row is refused, yet the full number is kept in the face, because the list of failed rows
    // shows what was read.
    QTest::newRow("quoted id of 33 characters")
        << "Li,Male,19800101,,,,Passport,\"\"\"" + strId32 + "3\"\"\"," << int(ImportBackground::kLongIdNo) << 1 << 2
        << strId32 + "3";
    QTest::newRow("female") << "A,Female,,,,,ID Card,123," << 0 << 2 << 0 << "123";
    // Gender texts are matched with their case: "male" is not recognised and becomes 0,
    // unidentified. That does not refuse the row.
    QTest::newRow("lower-case male") << "A,male,,,,,Driver's License,X1," << 0 << 0 << 3 << "X1";
    // Hyphens and blanks are dropped from ID numbers, so "A7-90 4" is stored as A7904.
    QTest::newRow("gender header text") << "A,Gender (Unidentified Male Female),,,,,Other,A7-90 4," << 0 << 1 << 99
                                        << "A7904";
    // The stored form: capitals and half width; letters and digits of
    // other scripts stay for the service's key.
    QTest::newRow("full-width id") << QString::fromUtf8("A,Male,,,,,Other,\xef\xbc\xa8\xef\xbc\xb1\xef\xbc\x90"
                                                        "\xef\xbc\x90\xef\xbc\x90\xef\xbc\x91,")
                                   << 0 << 1 << 99 << "HQ0001";
    QTest::newRow("lower-case id") << "A,Male,,,,,Other,hq0001," << 0 << 1 << 99 << "HQ0001";
    QTest::newRow("cyrillic letter and arabic-indic digit")
        << QString::fromUtf8("A,Male,,,,,Other,H\xd0\x9a-\xd9\xa1,") << 0 << 1 << 99
        << QString::fromUtf8("H\xd0\x9a\xd9\xa1");
    QTest::newRow("empty id") << "A,Male,,,,,Passport,," << 2106 << 1 << 2 << "";
    QTest::newRow("id of blanks") << "A,Male,,,,,Passport,   ," << 2106 << 1 << 2 << "";
    // The six quotes are an enclosing pair and two doubled quotes. The value is thus two quotes,
    // and nothing is left of the number once they are removed.
    QTest::newRow("id of quotes only") << "A,Male,,,,,Passport,\"\"\"\"\"\"," << 2106 << 1 << 2 << "";
    // The row ends before the ID number. A missing cell is treated like an empty one and gives the
    // same code, 2106.
    QTest::newRow("seven fields") << "A,Male,,,,,Passport" << 2106 << 1 << 2 << "";
    // The picture cell may be missing altogether. An empty gender becomes 0 and an empty ID type
    // 99, and neither refuses the row.
    QTest::newRow("eight fields, no picture") << "A,,,,,,,Z9" << 0 << 0 << 99 << "Z9";
    // The ID number stands after the date in the row but is still filled in: a bad cell does not
    // end the reading of the others.
    QTest::newRow("bad date") << "A,Male,5.1.1990,,,,Passport,E1," << int(ImportBackground::kBadDate) << 1 << 2
                              << "E1";
    // Refused with its own reason, not the service's bare "Failed.".
    QTest::newRow("empty name") << ",Male,,,,,Passport,E2," << int(ImportBackground::kEmptyName) << 1 << 2 << "E2";
    QTest::newRow("name of blanks") << "   ,Male,,,,,Passport,E3," << int(ImportBackground::kEmptyName) << 1 << 2
                                    << "E3";
    // Names as long as the member dialog takes, no longer.
    QTest::newRow("name of 64 characters") << QString(64, QLatin1Char('N')) + ",Male,,,,,Passport,E4," << 0 << 1 << 2
                                           << "E4";
    // Blanks at the ends are removed before the length is taken: the cell has 68 characters, the
    // name 64. Characters are counted, not bytes; each of these takes three bytes in UTF-8.
    QTest::newRow("64 characters within blanks")
        << "  " + QString(64, QChar(0x674e)) + "  ,Male,,,,,Passport,E5," << 0 << 1 << 2 << "E5";
    QTest::newRow("name of 65 characters") << QString(65, QLatin1Char('N')) + ",Male,,,,,Passport,E6,"
                                           << int(ImportBackground::kLongName) << 1 << 2 << "E6";
    QTest::newRow("name of 10240 characters") << QString(10240, QLatin1Char('N')) + ",Male,,,,,Passport,E7,"
                                              << int(ImportBackground::kLongName) << 1 << 2 << "E7";
}

void tst_FaceMemberFiles::importCells()
{
    QFETCH(QString, strLine);
    QFETCH(int, nCode);
    QFETCH(int, nGender);
    QFETCH(int, nIdType);
    QFETCH(QString, strIdNo);
    QTemporaryDir dir;
    CFaceInfo face;
    // ReadRow needs no worker object, so the cell rules are tested without a file or a run. The
    // empty braces stand for no custom properties.
    QCOMPARE(ImportBackground::ReadRow(CsvReader::SplitRecord(strLine), dir.path(), {}, face), nCode);
    // The fields are compared for refused rows as well, since the failed list is built from them.
    QCOMPARE(face.m_nGender, nGender);
    QCOMPARE(face.m_nIdType, nIdType);
    QCOMPARE(QString::fromStdString(face.m_strIdNo), strIdNo);
    // isNull is stricter than isEmpty: with no picture named, the bytes must not have been set at
    // all.
    QVERIFY(face.m_byPicData.isNull());
}

// Each refused row says why in words of its own.
void tst_FaceMemberFiles::importReasons_data()
{
    QTest::addColumn<int>("nCode");
    QTest::addColumn<QString>("strText");
    QTest::newRow("empty name") << int(ImportBackground::kEmptyName) << "The name must not be empty.";
    QTest::newRow("long name") << int(ImportBackground::kLongName) << "The name may have at most 64 characters.";
    QTest::newRow("picture outside") << int(MemberFiles::kPictureOutside)
                                     << "The picture lies outside the folder of the file to import.";
    // CodeText covers both the import's own codes and numbered ones such as 2145, so callers need
    // not tell them apart.
    QTest::newRow("picture missing") << 2145 << "Image not exist.";
}

void tst_FaceMemberFiles::importReasons()
{
    QFETCH(int, nCode);
    QFETCH(QString, strText);
    QCOMPARE(ImportBackground::CodeText(nCode), strText);
}

void tst_FaceMemberFiles::importDates_data()
{
    QTest::addColumn<QString>("strCell");
    QTest::addColumn<bool>("bOk");
    QTest::addColumn<QString>("strStored");
    // Month and day are padded to two digits, so 1990/1/5 and 1990/01/05 are stored alike.
    QTest::newRow("slashes") << "1990/1/5" << true << "19900105";
    QTest::newRow("hyphens") << "1990-01-05" << true << "19900105";
    QTest::newRow("digits") << "19900105" << true << "19900105";
    QTest::newRow("slashes, two digits") << "1990/01/05" << true << "19900105";
    // The birthday is optional: an empty cell is accepted and stored as empty, unlike an
    // unreadable one.
    QTest::newRow("empty") << "" << true << "";
    // Both separators must be the same character.
    QTest::newRow("mixed separators") << "1990/1-5" << false << "";
    // The form is right, but February has no 30th, so the date is checked against the calendar as
    // well.
    QTest::newRow("no such day") << "1990/2/30" << false << "";
    QTest::newRow("six digits") << "199015" << false << "";
    QTest::newRow("words") << "five May" << false << "";
}

void tst_FaceMemberFiles::importDates()
{
    QFETCH(QString, strCell);
    QFETCH(bool, bOk);
    QFETCH(QString, strStored);
    // Starts with a value that no case expects, so the test notices when the function leaves it
    // untouched. A refused date must clear it.
    std::string strOut = "x";
    QCOMPARE(ImportBackground::NormaliseDate(strCell, strOut), bOk);
    QCOMPARE(QString::fromStdString(strOut), strStored);
}

void tst_FaceMemberFiles::importPicturePaths_data()
{
    QTest::addColumn<QString>("strCell"); // %1 the CSV's folder, %2 a folder outside it
    QTest::addColumn<int>("nCode");
    QTest::newRow("relative inside") << "Image/a.jpg" << 0;
    // The suffix is compared without regard to case, but ".jpeg" further down is refused with 2127
    // although its content is a JPEG like the others.
    QTest::newRow("capital JPG") << "Image/b.JPG" << 0;
    QTest::newRow("absolute inside") << "%1/Image/a.jpg" << 0;
    // An absolute path may lead outside the CSV's folder, while a relative one may not, neither by
    // dot-dot nor through a link.
    QTest::newRow("absolute outside, picked by the operator") << "%2/out.jpg" << 0;
    QTest::newRow("missing") << "Image/none.jpg" << 2145;
    // Refused as lying outside, not as missing.
    QTest::newRow("dot-dot out of the folder") << "../outside/out.jpg" << int(MemberFiles::kPictureOutside);
    QTest::newRow("link out of the folder") << "link/out.jpg" << int(MemberFiles::kPictureOutside);
    QTest::newRow("jpeg suffix") << "Image/c.jpeg" << 2127;
    // 512 x 1024 = 524288 bytes is still accepted; the next case has 524289 and is refused.
    QTest::newRow("exactly 512 KiB") << "Image/limit.jpg" << 0;
    QTest::newRow("one byte over") << "Image/over.jpg" << 2099;
    // The largest accepted size. The next two cases exceed it by one pixel in one direction each,
    // so width and height are checked separately.
    QTest::newRow("1920 x 1080") << "Image/hd.jpg" << 0;
    QTest::newRow("1921 wide") << "Image/wide.jpg" << 2144;
    QTest::newRow("1081 high") << "Image/high.jpg" << 2144;
    // No width or height can be read from such bytes, so the pixel limits do not apply. The 512
    // KiB file above passes for the same reason, as it holds only the letter x.
    QTest::newRow("undecodable passes the size test") << "Image/junk.jpg" << 0;
    QTest::newRow("unreadable") << "Image/locked.jpg" << 2100;
    QTest::newRow("zero bytes") << "Image/zero.jpg" << 2100;
}

void tst_FaceMemberFiles::importPicturePaths()
{
    QFETCH(QString, strCell);
    QFETCH(int, nCode);
    QTemporaryDir root;
    // The CSV's folder and the outside folder are neighbours under one root, so
    // "../outside/out.jpg" really leads to an existing picture. Its refusal is thus about the
    // place and not about a missing file.
    const QString strCsvDir = root.filePath("csv");
    const QString strOutside = root.filePath("outside");
    QVERIFY(QDir().mkpath(strCsvDir + "/Image"));
    QVERIFY(QDir().mkpath(strOutside));
    QVERIFY(WriteJpeg(strCsvDir + "/Image/a.jpg", 40, 40));
    QVERIFY(WriteJpeg(strCsvDir + "/Image/b.JPG", 40, 40));
    QVERIFY(WriteJpeg(strCsvDir + "/Image/c.jpeg", 40, 40));
    QVERIFY(WriteJpeg(strOutside + "/out.jpg", 40, 40));
    QVERIFY(WriteJpeg(strCsvDir + "/Image/hd.jpg", 1920, 1080));
    QVERIFY(WriteJpeg(strCsvDir + "/Image/wide.jpg", 1921, 1080));
    QVERIFY(WriteJpeg(strCsvDir + "/Image/high.jpg", 1920, 1081));
    // Makes a link inside the CSV's folder to the outside one. The path "link/out.jpg" looks as if
    // it stayed inside, so the import has to follow the link to see where it ends.
    QVERIFY(QFile::link(strOutside, strCsvDir + "/link"));
    auto writeBytes = [](const QString& strPath, const QByteArray& by) {
        QFile f(strPath);
        return f.open(QIODevice::WriteOnly) && f.write(by) == by.size();
    };
    QVERIFY(writeBytes(strCsvDir + "/Image/limit.jpg", QByteArray(524288, 'x')));
    QVERIFY(writeBytes(strCsvDir + "/Image/over.jpg", QByteArray(524289, 'x')));
    QVERIFY(writeBytes(strCsvDir + "/Image/junk.jpg", "not a picture"));
    QVERIFY(writeBytes(strCsvDir + "/Image/zero.jpg", QByteArray()));
    QVERIFY(writeBytes(strCsvDir + "/Image/locked.jpg", "locked"));
    // Takes away every right, which has to come after the file has been written.
    QFile::setPermissions(strCsvDir + "/Image/locked.jpg", QFileDevice::Permissions());
    // The superuser can read a file without any rights, so this one case cannot be produced there;
    // the other rows of the table still run.
    if (QTest::currentDataTag() == QByteArray("unreadable") && ::geteuid() == 0)
        QSKIP("root reads any file");

    // The folders exist only now, under a random name, so the table holds %1 and %2 and they are
    // filled in here.
    QString strPic = strCell;
    strPic.replace("%1", strCsvDir).replace("%2", strOutside);
    CFaceInfo face;
    const QStringList lst{"A", "Male", "", "", "", "", "Passport", "E1", strPic};
    QCOMPARE(ImportBackground::ReadRow(lst, strCsvDir, {}, face), nCode);
    if (nCode == 0) {
        QVERIFY(!face.m_byPicData.isEmpty());
        // Only the file name is kept: "Image/a.jpg" gives a.jpg, without the folder.
        QCOMPARE(face.m_strPicName, QFileInfo(strPic).fileName());
    }
}

void tst_FaceMemberFiles::importCustomColumns()
{
    std::list<CCustomProperty> lstProperty;
    // Makes properties 10, 20 and 30, with the second one disabled.
    for (int i = 1; i <= 3; ++i) {
        CCustomProperty prop;
        prop.m_lPropertyId = i * 10;
        prop.m_nEnable = i == 2 ? 0 : 1;
        lstProperty.push_back(prop);
    }
    QTemporaryDir dir;
    CFaceInfo face;
    // The cells after the ninth belong to the properties by position, and a disabled one keeps its
    // place: "first" goes to 10, "second" is dropped with 20, and "third" goes to 30 without its
    // blanks. "beyond" has no property and is ignored.
    const QStringList lst{"A", "", "", "", "", "", "", "E1", "", "first", "second", " third ", "beyond"};
    QCOMPARE(ImportBackground::ReadRow(lst, dir.path(), lstProperty, face), 0);
    const std::map<qint64, std::string> expected{{10, "first"}, {30, "third"}};
    // Compares the whole map, so an entry for the disabled property or for the extra cell would
    // fail too.
    QVERIFY(face.m_mapCustomValue == expected);
}

void tst_FaceMemberFiles::importFileChecks_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("strNotice");
    QTest::addColumn<int>("nAdded");
    // The end of a run names what it added and refused.
    const QString strFinished = QStringLiteral("Import finished. %1 added, 0 refused.");
    QTest::newRow("empty file") << QByteArray() << "Empty file." << 0;
    // This header has a hyphen as well, but with no data row the file counts as empty before the
    // template is judged.
    QTest::newRow("header only, with hyphen") << QByteArray("Name-x,b\r\n") << "Empty file." << 0;
    QTest::newRow("hyphen in a template column")
        << QByteArray("Na-me,Gender,Date,Nat,Prov,City,Type,ID,Image\r\n") + Row("A", "E1").toUtf8()
        << "The template you are using does not match the client. Please download a new template and try again."
        << 0;
    // The hyphen stands in the tenth label. Only the nine fixed labels are bound to have none, so
    // custom property names such as Badge-No are allowed.
    QTest::newRow("hyphen in a custom label")
        << QByteArray(kHeader).replace("\r\n", ",Badge-No\r\n") + Row("A", "E1").toUtf8() << strFinished.arg(1) << 1;
    // Empty lines and a line of blanks and commas are neither added nor refused, so the notice
    // still counts 0 refused.
    QTest::newRow("blank lines skipped")
        << QByteArray(kHeader) + "\r\n" + Row("A", "E1").toUtf8() + "  ,  \r\n\n" + Row("B", "E2").toUtf8()
        << strFinished.arg(2) << 2;
    // Only the header's line end is changed and the row keeps its CR LF, so the file also mixes
    // the two kinds.
    QTest::newRow("with byte order mark, LF")
        << QByteArray("\xEF\xBB\xBF") + QByteArray(kHeader).replace("\r\n", "\n") + Row("C", "E3").toUtf8()
        << strFinished.arg(1) << 1;
    // As a spreadsheet saves "Unicode text": UTF-16, little-endian, with its mark.
    const QString strUtf16 = QString::fromUtf8(kHeader) + Row("D", "E4") + Row("E", "E5");
    // The length is given in bytes, two for each UTF-16 unit, because the text is full of zero
    // bytes that would end a C string.
    QTest::newRow("UTF-16 with byte order mark")
        << QByteArray("\xFF\xFE", 2)
               + QByteArray(reinterpret_cast<const char*>(strUtf16.utf16()), strUtf16.size() * 2)
        << strFinished.arg(2) << 2;
    // The same without its mark, as some programs save it.
    QTest::newRow("UTF-16 without byte order mark")
        << QByteArray(reinterpret_cast<const char*>(strUtf16.utf16()), strUtf16.size() * 2) << strFinished.arg(2) << 2;
    // The length 20 is given explicitly; without it the array would end at the first NUL byte.
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)
                              << "The file cannot be read: it is not CSV text in UTF-8 or UTF-16." << 0;
}

void tst_FaceMemberFiles::importFileChecks()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, strNotice);
    QFETCH(int, nAdded);
    QTemporaryDir dir;
    const QString strFile = dir.filePath("in.csv");
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    // Closed before the import opens the file by its path; until then the bytes may still sit in
    // the buffer.
    file.close();
    FakeImport worker;
    QSignalSpy spyMsg(&worker, &ImportBackground::show_error_msg);
    QSignalSpy spyProgress(&worker, &ImportBackground::set_progress);
    // Called directly and not through a thread, so every signal has been recorded by the time it
    // returns.
    worker.OnImportFile(strFile);
    QCOMPARE(spyMsg.count(), 1);
    QCOMPARE(spyMsg.at(0).at(0).toString(), strNotice);
    // Progress ends at 100 for a refused or empty file too, not only after a full run.
    QCOMPARE(spyProgress.last().at(0).toInt(), 100);
    QCOMPARE(worker.lstAdded.size(), nAdded);
    // Progress only when the percentage changes.
    for (int i = 1; i < spyProgress.count(); ++i)
        QVERIFY(spyProgress.at(i).at(0).toInt() != spyProgress.at(i - 1).at(0).toInt());
}

void tst_FaceMemberFiles::importLibraryFull()
{
    QTemporaryDir dir;
    QByteArray rows;
    for (int i = 1; i <= 6; ++i)
        rows += Row(QStringLiteral("N%1").arg(i), QStringLiteral("E%1").arg(i)).toUtf8();
    const QString strFile = WriteImport(dir, rows);
    QVERIFY(!strFile.isEmpty());
    FakeImport worker;
    // Rows 1 to 3 are added, row 4 meets the full library, and rows 5 and 6 must be listed without
    // being sent.
    worker.nFullAt = 4;
    QSignalSpy spyMsg(&worker, &ImportBackground::show_error_msg);
    QSignalSpy spyFailed(&worker, &ImportBackground::show_failed_rows);
    QSignalSpy spyProgress(&worker, &ImportBackground::set_progress);
    worker.OnImportFile(strFile);
    QCOMPARE(worker.lstAdded.size(), 3);
    QCOMPARE(spyMsg.count(), 1);
    // The row the library refused and those after it are all listed.
    QCOMPARE(spyMsg.at(0).at(0).toString(),
             TxtErrCode::GetInstance()->GetErrText(2105) + QStringLiteral(" 3 added, 3 refused."));
    QStringList lstFailed;
    // The failed rows may arrive in several signals, each with a list, so they are joined in the
    // order of arrival before comparing.
    for (const QList<QVariant>& args : spyFailed) {
        for (const FaceImportFailure& f : args.at(0).value<QList<FaceImportFailure>>())
            lstFailed << QString::fromStdString(f.oFace.m_strName + '/' + f.oFace.m_strBirthday + '/' + f.oFace.m_strIdNo)
                             + ": " + f.strError;
    }
    // Each with the fields read from its row.
    const QString strFull = TxtErrCode::GetInstance()->GetErrText(2105);
    QCOMPARE(lstFailed, (QStringList{"N4/19900105/E4: " + strFull, "N5/19900105/E5: " + strFull,
                                     "N6/19900105/E6: " + strFull}));
    // No row after the full one is sent.
    QCOMPARE(worker.nCalls, 4);
    // The run ended early because of the full library, but it still counts as finished, unlike a
    // run stopped by request.
    QCOMPARE(spyProgress.last().at(0).toInt(), 100);
}

// A name cell past the limit is a failed line with its reason; the lines
// after it are still added.
void tst_FaceMemberFiles::importLongNameListed()
{
    QTemporaryDir dir;
    const QString strFile = WriteImport(dir, Row(QStringLiteral("N1"), QStringLiteral("E1")).toUtf8()
                                        + Row(QString(10240, QLatin1Char('L')), QStringLiteral("E2")).toUtf8()
                                        + Row(QStringLiteral("N3"), QStringLiteral("E3")).toUtf8());
    QVERIFY(!strFile.isEmpty());
    FakeImport worker;
    QSignalSpy spyFailed(&worker, &ImportBackground::show_failed_rows);
    QSignalSpy spyMsg(&worker, &ImportBackground::show_error_msg);
    worker.OnImportFile(strFile);
    QCOMPARE(worker.lstAdded.size(), 2);
    // The second added member is N3, so the refused line between them was skipped and the order
    // kept.
    QCOMPARE(QString::fromStdString(worker.lstAdded.at(1).m_strName), QStringLiteral("N3"));
    QList<FaceImportFailure> failed;
    for (const QList<QVariant>& args : spyFailed)
        failed += args.at(0).value<QList<FaceImportFailure>>();
    QCOMPARE(failed.size(), 1);
    // The ID number stands behind the refused name and is still read, which lets the operator find
    // the line.
    QCOMPARE(QString::fromStdString(failed.at(0).oFace.m_strIdNo), QStringLiteral("E2"));
    QCOMPARE(failed.at(0).strError, QStringLiteral("The name may have at most 64 characters."));
    QCOMPARE(spyMsg.last().at(0).toString(), QStringLiteral("Import finished. 2 added, 1 refused."));
}

void tst_FaceMemberFiles::importStopBeforeNextRow()
{
    QTemporaryDir dir;
    QByteArray rows;
    for (int i = 1; i <= 6; ++i)
        rows += Row(QStringLiteral("N%1").arg(i), QStringLiteral("E%1").arg(i)).toUtf8();
    const QString strFile = WriteImport(dir, rows);
    QVERIFY(!strFile.isEmpty());
    FakeImport worker;
    // The stop is raised while row 2 is being added. That row is kept, and rows 3 to 6 are not
    // sent.
    worker.nStopAt = 2;
    QSignalSpy spyMsg(&worker, &ImportBackground::show_error_msg);
    QSignalSpy spyProgress(&worker, &ImportBackground::set_progress);
    worker.OnImportFile(strFile);
    QCOMPARE(worker.lstAdded.size(), 2);
    // A stopped run gives no closing notice, and its progress never reaches 100.
    QCOMPARE(spyMsg.count(), 0);
    for (const QList<QVariant>& args : spyProgress)
        QVERIFY(args.at(0).toInt() < 100);
    // The next run is not stopped by the old request.
    worker.nStopAt = -1;
    // Emptied because FakeImport takes its row numbers from the size of this list; the second run
    // then starts at row 1 again.
    worker.lstAdded.clear();
    worker.OnImportFile(strFile);
    QCOMPARE(worker.lstAdded.size(), 6);
}

void tst_FaceMemberFiles::importFailedCallReported()
{
    QTemporaryDir dir;
    const QString strFile =
        WriteImport(dir, Row("N1", "E1").toUtf8() + Row("N2", "E2").toUtf8() + Row("N3", "").toUtf8());
    QVERIFY(!strFile.isEmpty());
    FakeImport worker;
    // A failed call refuses its own row and the run goes on, whereas a full library ends the
    // sending.
    worker.nCallFailsAt = 2;
    QSignalSpy spyRows(&worker, &ImportBackground::show_failed_rows);
    QSignalSpy spyMsg(&worker, &ImportBackground::show_error_msg);
    worker.OnImportFile(strFile);
    QStringList lstReasons;
    for (const QList<QVariant>& args : spyRows) {
        for (const FaceImportFailure& f : args.at(0).value<QList<FaceImportFailure>>())
            lstReasons << QString::fromStdString(f.oFace.m_strName) + ": " + f.strError;
    }
    // The two reasons have different origins: N2 carries the code of the failed call, N3 the
    // import's own check for a missing ID number. They still come in the order of the file.
    QCOMPARE(lstReasons, QStringList({"N2: " + TxtErrCode::GetInstance()->GetErrText(1001),
                                      "N3: " + TxtErrCode::GetInstance()->GetErrText(2106)}));
    QCOMPARE(spyMsg.last().at(0).toString(), QStringLiteral("Import finished. 1 added, 2 refused."));
}

// A cell that cannot be read refuses its row, listed with the reason; the
// other rows are added.
void tst_FaceMemberFiles::importRefusedCells_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<int>("nAdded");
    // A string of one NUL character: the name expected in the list for a row that consists of
    // nothing else.
    const QString strNul(QChar(0));
    const QString strLongId = QStringLiteral("The ID number may have at most 32 characters.");
    // The array's length, 28 bytes, is written out so that the part after the NUL is not cut off.
    // The same goes for the 3 and the 34 below.
    QTest::newRow("NUL in the ID number")
        << QByteArray("N1,Male,,,,,Passport,E1\0X,\r\n", 28) + Row("N2", "E2").toUtf8()
        << QStringList{"N1: ID No.: the cell holds a NUL or another control character."} << 1;
    // A NUL is not a blank, so this line is not skipped like an empty one but listed as refused.
    QTest::newRow("a row of a NUL alone") << QByteArray("\0\r\n", 3) + Row("N2", "E2").toUtf8()
                                          << QStringList{strNul + ": Name: the cell holds a NUL or another control character."}
                                          << 1;
    QTest::newRow("NUL in a city") << QByteArray("N1,Male,,,,Bei\0jing,Passport,E1,\r\n", 34)
                                   << QStringList{"N1: City: the cell holds a NUL or another control character."} << 0;
    QTest::newRow("ID number of 32") << Row("N1", QString(32, QLatin1Char('7'))).toUtf8() << QStringList{} << 1;
    QTest::newRow("ID number of 33") << Row("N1", QString(33, QLatin1Char('7'))).toUtf8()
                                     << QStringList{"N1: " + strLongId} << 0;
    QTest::newRow("ID number of 10240 digits") << Row("N1", QString(10240, QLatin1Char('7'))).toUtf8() + Row("N2", "E2").toUtf8()
                                               << QStringList{"N1: " + strLongId} << 1;
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, so
    // the 1 would become part of it. The byte FF cannot occur in UTF-8 and shows as U+FFFD in the
    // listed name.
    QTest::newRow("bytes of no UTF-8") << QByteArray("N\xFF" "1,Male,,,,,Passport,E1,\r\n")
                                       << QStringList{QStringLiteral("N\uFFFD1: Name: the cell holds bytes that are not text.")}
                                       << 0;
}

void tst_FaceMemberFiles::importRefusedCells()
{
    QFETCH(QByteArray, rows);
    QFETCH(QStringList, failed);
    QFETCH(int, nAdded);
    QTemporaryDir dir;
    const QString strFile = WriteImport(dir, rows);
    QVERIFY(!strFile.isEmpty());
    FakeImport worker;
    QSignalSpy spyRows(&worker, &ImportBackground::show_failed_rows);
    QSignalSpy spyMsg(&worker, &ImportBackground::show_error_msg);
    worker.OnImportFile(strFile);
    QStringList lstReasons;
    for (const QList<QVariant>& args : spyRows) {
        for (const FaceImportFailure& f : args.at(0).value<QList<FaceImportFailure>>())
            lstReasons << QString::fromStdString(f.oFace.m_strName) + ": " + f.strError;
    }
    QCOMPARE(lstReasons, failed);
    QCOMPARE(worker.lstAdded.size(), nAdded);
    QCOMPARE(spyMsg.last().at(0).toString(),
             QStringLiteral("Import finished. %1 added, %2 refused.").arg(nAdded).arg(failed.size()));
}

// Damaged files: every data row is added or listed with its reason and the
// record read from it, in the failed table's texts (a row cut at an open
// quote with the fields as far as it was read).
void tst_FaceMemberFiles::importDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("crAlone");
    QTest::addColumn<int>("noResultAt");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<int>("nAdded");
    QTest::addColumn<int>("nRows");
    const QString strOpen = QStringLiteral("The quote opened on line %1 is not closed: the row ends at that line.");
    const QString strNoId = TxtErrCode::GetInstance()->GetErrText(2106);
    // What the failed table shows for a row with nothing but a name: gender, birthday, place, ID
    // type and ID number. The two blanks are the place, whose three empty parts are joined by
    // them.
    const QString strNone = QStringLiteral("/Unidentified//  /Other//");
    QTest::newRow("a stray quote in the first cell")
        << "\"N1,Male,1990/1/5,,,,Passport,E1,\r\n" + Row("N2", "E2").toUtf8() + Row("N3", "E3").toUtf8() << false
        << -1 << QStringList{"N1,Male,1990/1/5,,,,Passport,E1," + strNone + strOpen.arg(2)} << 2 << 3;
    // The cells before and at the open quote are kept: the name N2 and the gender Male. The fields
    // after them are empty.
    QTest::newRow("a stray quote in a later row")
        << Row("N1", "E1").toUtf8() + "N2,\"Male\r\n" + Row("N3", "E3").toUtf8() << false << -1
        << QStringList{"N2/Male//  /Other//" + strOpen.arg(3)} << 2 << 3;
    // Here the quote does close, so two lines form one row. It is refused because the line break
    // inside the name is a control character, and three rows are counted from four lines.
    QTest::newRow("a quoted cell over two lines, then lines counted on")
        << "\"N\r\n1\",Male,,,,,Passport,E1,\r\n" + Row("N2", "E2").toUtf8() + Row("N3", "").toUtf8() << false << -1
        << QStringList{"N\r\n1/Male//  /Passport/E1/Name: the cell holds a NUL or another control character.",
                       "N3/Male/19900105/  /Passport//" + strNoId}
        << 1 << 3;
    // Every line is added or listed: a lone quote too.
    QTest::newRow("a line of a lone quote")
        << Row("N1", "E1").toUtf8() + "\"\r\n" + Row("N3", "E3").toUtf8() << false << -1
        << QStringList{strNone + strOpen.arg(3)} << 2 << 3;
    // A quote that closes past the longest cell says so; the lines it spans
    // are rows of their own.
    const QString strLong(32768, QLatin1Char('x'));
    QTest::newRow("a quoted cell closed past the longest cell")
        << Row("N1", "E1").toUtf8() + "\"" + strLong.toUtf8() + "\r\ny\"\r\n" + Row("N4", "E4").toUtf8() << false
        << -1
        << QStringList{strLong + strNone
                           + QStringLiteral("The quoted cell that begins on line 3 is longer than 32767 characters: "
                                            "the row ends at that line."),
                       "y\"" + strNone + strNoId}
        << 2 << 4;
    QTest::newRow("lines ended by CR alone")
        << Row("N1", "E1").toUtf8() + Row("N2", "").toUtf8() + Row("N3", "E3").toUtf8() << true << -1
        << QStringList{"N2/Male/19900105/  /Passport//" + strNoId} << 2 << 3;
    // The names of the codes read, the date as stored (a refused one as
    // written), the place of three parts and the number as stored.
    QTest::newRow("the record's fields in their text form")
        << QByteArray("Bo,Unknown,5.1.1990,CN,,HZ,Card,\"\"\"E-1\"\"\",\r\nAnn,Female,1984-5-18,,,,,,\r\n") << false
        << -1
        << QStringList{"Bo/Unidentified/5.1.1990/CN  HZ/Other/E1/Invalid date of birth. Use yyyy/M/d, yyyy-M-d or "
                       "yyyyMMdd.",
                       "Ann/Female/19840518/  /Other//" + strNoId}
        << 0 << 2;
    // The call itself succeeds but names no result for the row. It must not pass as added, so it
    // is listed with the text of code 1, and the next row still goes in.
    QTest::newRow("a call that answers no item")
        << Row("N1", "E1").toUtf8() + Row("N2", "E2").toUtf8() + Row("N3", "E3").toUtf8() << false << 2
        << QStringList{"N2/Male/19900105/  /Passport/E2/" + TxtErrCode::GetInstance()->GetErrText(1)} << 2 << 3;
}

void tst_FaceMemberFiles::importDamagedFiles()
{
    QFETCH(QByteArray, rows);
    QFETCH(bool, crAlone);
    QFETCH(int, noResultAt);
    QFETCH(QStringList, failed);
    QFETCH(int, nAdded);
    QFETCH(int, nRows);
    QTemporaryDir dir;
    const QString strFile = dir.filePath("in.csv");
    {
        // The block closes the file before the import reads it.
        QFile file(strFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray data = kHeader + rows;
        // Changes the header's line end along with those of the rows, so no LF is left in the
        // file.
        if (crAlone)
            data.replace("\r\n", "\r");
        file.write(data);
    }
    FakeImport worker;
    worker.nNoResultAt = noResultAt;
    QSignalSpy spyRows(&worker, &ImportBackground::show_failed_rows);
    QSignalSpy spyMsg(&worker, &ImportBackground::show_error_msg);
    worker.OnImportFile(strFile);
    QStringList lstFailed;
    for (const QList<QVariant>& args : spyRows) {
        // Uses the dialog's own function, so the comparison covers the texts that the operator
        // sees in the failed table.
        for (const FaceImportFailure& f : args.at(0).value<QList<FaceImportFailure>>())
            lstFailed << FaceImportDlg::FailedRowTexts(f).join('/');
    }
    QCOMPARE(lstFailed, failed);
    // FakeImport leaves a blank entry for the unanswered row, which is not an added member and is
    // taken off.
    const int nStored = worker.lstAdded.size() - (noResultAt > 0 ? 1 : 0);
    QCOMPARE(nStored, nAdded);
    // The main rule of this test: added and listed rows together make up every data row, so no
    // line is lost silently.
    QCOMPARE(nStored + lstFailed.size(), nRows);
    QCOMPARE(spyMsg.last().at(0).toString(),
             QStringLiteral("Import finished. %1 added, %2 refused.").arg(nAdded).arg(failed.size()));
}

// An export read back gives the same members, whatever language wrote it
// and whatever language reads it; dates go out as the pages show them.
void tst_FaceMemberFiles::roundTripLanguages_data()
{
    QTest::addColumn<bool>("exportChinese");
    QTest::addColumn<bool>("importChinese");
    QTest::newRow("English to English") << false << false;
    QTest::newRow("Chinese to Chinese") << true << true;
    QTest::newRow("Chinese to English") << true << false;
    QTest::newRow("English to Chinese") << false << true;
}

void tst_FaceMemberFiles::roundTripLanguages()
{
    QFETCH(bool, exportChinese);
    QFETCH(bool, importChinese);
    QTemporaryDir dir;
    FakeExport thread;
    // The remainders 2, 3 and 4 mix names, genders and ID types differently, so eight members
    // cover every gender and each of the four types.
    for (int i = 0; i < 8; ++i) {
        CFaceInfo face = Member(i + 1, i % 2 ? QStringLiteral("王小明%1").arg(i) : QStringLiteral("Li, Wei %1").arg(i),
                                QStringLiteral("p%1.jpg").arg(i));
        face.m_nGender = i % 3;
        face.m_nIdType = FaceLibTexts::kIdTypes[i % 4];
        // The days run from 10 to 17 and so always have two digits. Member 3 has no birthday, to
        // check that an empty one stays empty.
        face.m_strBirthday = i == 3 ? std::string() : "198405" + std::to_string(10 + i);
        // The last one as long as the dialogs take.
        face.m_strIdNo = i == 7 ? std::string(32, '7') : "CJ2026000" + std::to_string(i);
        face.m_strNationality = "中国";
        // The leading hyphen gets an apostrophe in the file, which the import has to take off
        // again.
        face.m_strProvince = "-Zhejiang";
        face.m_strCity = "Hang zhou";
        thread.lstMembers << face;
    }
    const QString strFile = dir.filePath("members.csv");
    {
        // Lives only in this block, so the Chinese texts apply to the export alone and the import
        // below can run in the other language.
        std::unique_ptr<test_lang::Chinese> pChinese;
        if (exportChinese) {
            pChinese = std::make_unique<test_lang::Chinese>();
            QVERIFY(pChinese->Installed());
        }
        QCOMPARE(RunExport(thread, strFile), int(SuperExportThread::EXPORT_SUCCEEDED));
    }
    QCOMPARE(test_csv::ProgramRows(strFile).at(1).at(2), QStringLiteral("19840510"));
    // Row 8 is the last member, as row 0 is the header. One pair of quotes is still part of the
    // cell at this point; the import removes it.
    QCOMPARE(test_csv::ProgramRows(strFile).at(8).at(7), QStringLiteral("\"%1\"").arg(QString(32, QLatin1Char('7'))));
    // Kept until the end of the test, so the import and the comparisons run in the chosen
    // language.
    std::unique_ptr<test_lang::Chinese> pChinese;
    if (importChinese) {
        pChinese = std::make_unique<test_lang::Chinese>();
        QVERIFY(pChinese->Installed());
    }
    FakeImport worker;
    QSignalSpy spyRows(&worker, &ImportBackground::show_failed_rows);
    worker.OnImportFile(strFile);
    // No signal at all: a gender or ID type text in the other language must not refuse its row.
    QCOMPARE(spyRows.count(), 0);
    QCOMPARE(worker.lstAdded.size(), thread.lstMembers.size());
    // Compared by position, so the order of the rows must survive too. The face id is not
    // compared, because the file has no column for it.
    for (int i = 0; i < thread.lstMembers.size(); ++i) {
        const CFaceInfo& src = thread.lstMembers.at(i);
        const CFaceInfo& got = worker.lstAdded.at(i);
        QCOMPARE(QString::fromStdString(got.m_strName), QString::fromStdString(src.m_strName));
        QCOMPARE(got.m_nGender, src.m_nGender);
        QCOMPARE(got.m_strBirthday, src.m_strBirthday);
        QCOMPARE(got.m_nIdType, src.m_nIdType);
        QCOMPARE(got.m_strIdNo, src.m_strIdNo);
        QCOMPARE(QString::fromStdString(got.m_strNationality), QString::fromStdString(src.m_strNationality));
        QCOMPARE(got.m_strProvince, src.m_strProvince);
        QCOMPARE(got.m_strCity, src.m_strCity);
        // The bytes are compared whole: the picture is written, found again by its relative path
        // and read back unchanged.
        QCOMPARE(got.m_byPicData, src.m_byPicData);
    }
}

// ---------------------------------------------------------------------------

void tst_FaceMemberFiles::roundTripOnService()
{
    Site site;
    QCOMPARE(site.Start(), 0);
    const qint64 lLib = AddLib(QStringLiteral("RoundTrip"));
    QVERIFY(lLib > 1);
    QCOMPARE(svc_test::SeedFaceMembers(lLib, 40, 11), 0);

    QTemporaryDir dir;
    const QString strFile = dir.filePath("members.csv");
    {
        // Uses the real thread and its own queries. RunExport takes a FakeExport and cannot serve
        // here.
        ExportFaceInfoThread thread;
        CAlarmQueryCond cond;
        CAlarmQueryCondItem item;
        item.nKey = 24;
        item.strValue = std::to_string(lLib);
        cond.lstItem.push_back(item);
        // The query must be set before the start; its one condition carries the library's number
        // as text.
        thread.SetQuery(lLib, cond);
        QSignalSpy spy(&thread, &SuperExportThread::sig_exprotfinished);
        QVERIFY(thread.SetExportFile(strFile));
        thread.start();
        QVERIFY(thread.wait(30000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(3).toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
    }
    // 40 members and the header.
    QCOMPARE(test_csv::ProgramRows(strFile).size(), 41);

    QList<qint64> ids = MemberIds(lLib);
    QCOMPARE(ids.size(), 40);
    // Two members are deleted after the export, so the file still lists them while the library
    // does not.
    std::list<qint64> lstDel{ids.at(3), ids.at(17)};
    std::list<CBatchTaskResult> lstResult;
    QCOMPARE(Svc()->BatchFaceDelete(lLib, lstDel, lstResult), 0);
    QCOMPARE(MemberIds(lLib).size(), 38);

    ImportBackground worker(lLib);
    QSignalSpy spyRows(&worker, &ImportBackground::show_failed_rows);
    QSignalSpy spyMsg(&worker, &ImportBackground::show_error_msg);
    worker.OnImportFile(strFile);
    // Of the 40 rows in the file, 38 are still in the library and are refused; the two deleted
    // ones are added.
    QCOMPARE(spyMsg.last().at(0).toString(), QStringLiteral("Import finished. 2 added, 38 refused."));
    int nFailed = 0;
    for (const QList<QVariant>& args : spyRows) {
        for (const FaceImportFailure& f : args.at(0).value<QList<FaceImportFailure>>()) {
            // Each refusal must have this same reason, so a row that failed for some other cause,
            // such as its picture or date, would show up here.
            QCOMPARE(f.strError, TxtErrCode::GetInstance()->GetErrText(2107));
            ++nFailed;
        }
    }
    QCOMPARE(nFailed, 38);
    const QList<qint64> after = MemberIds(lLib);
    // 38 left over and 2 added again make 40, so the refused rows left no duplicates.
    QCOMPARE(after.size(), 40);
    // The two re-added members carry their pictures again.
    CFaceInfo face;
    QCOMPARE(Svc()->FaceGetMemberInfo(after.last(), face), 0);
    QVERIFY(!face.m_byPicData.isEmpty());
    site.Stop();
}

// Supplies main(), which makes the application object and runs the slots. The class with Q_OBJECT
// is declared in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(tst_FaceMemberFiles)
#include "tst_face_memberfiles.moc"
