// The vehicle member file: the template and export lines, the header and
// line reading with its photo rules, the import worker's run (refused
// lines, the library full, no result item, assignment), the export thread
// (windows, failures, photo names and modes) and an export read back.

#include "vehicle/lib/vehicle_exportmember.h"
#include "vehicle/lib/vehicle_importdlg.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/lib/vehicle_membercsv.h"
#include "vehicle/vehicle_form.h"

#include "framework/csv_cells.h"
#include "framework/csv_reader.h"
#include "framework/csv_writer.h"
#include "framework/member_files.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include "tests/chinese_texts.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using namespace VehicleMemberCsv;

// QVERIFY and QCOMPARE return from this helper alone, so on a failure the calling test is marked
// failed but still runs on. WriteOnly truncates, which lets every data row reuse one file name,
// and the QFile destructor closes the file before the caller hands the path to a reader.
void WriteFile(const QString& strPath, const QByteArray& ba)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(ba), qint64(ba.size()));
}

// The bytes are no real picture. The photo rows count on size and place being judged, not the
// content.
QByteArray Bytes(int n)
{
    return QByteArray(n, 'x');
}

// The five titles in export order, with the vehicle type column (index 3) left out. The tests use
// them both as a parsed header and, through CsvWriter::Line, as the first line of the files they
// write.
QStringList HeaderFields()
{
    return {VehicleLibForm::GetTemplateColName(COL_PLATE), VehicleLibForm::GetTemplateColName(COL_PLATE_COLOR), VehicleLibForm::GetTemplateColName(COL_PLATE_TYPE), VehicleLibForm::GetTemplateColName(COL_VEHICLE_COLOR),
            VehicleLibForm::GetTemplateColName(COL_IMAGE)};
}

// A worker whose adds are answered by a script of per-vehicle results.
class ScriptedImport : public VehicleImportBackground
{
public:
    using VehicleImportBackground::VehicleImportBackground;
    // Consumed from the front across calls, one entry per vehicle; once it is empty, each further
    // vehicle gets 0. A script shorter than the file therefore means that the rest are accepted.
    QList<int> lstScript;       // per vehicle: result code; -1: the call answers no item
    // Holds each vehicle sent and answered, including those the script refuses with a positive
    // code. A plate can thus stand both in a row's "added" list and in its "failed" list.
    QList<CVehicleInfo> lstAdded;
    QList<int> lstCalls;        // vehicles per call
    // Ids handed to accepted vehicles, counted up so that no two are equal.
    qint64 lNextId = 1000;

protected:
    // Plays the service for one request. It checks the numbering, takes one script entry per
    // vehicle and answers one result item each, which the worker has to match back to its line by
    // lIndex.
    int AddOne(std::list<CVehicleInfo>& lstInfo, std::list<CBatchTaskResult>& lstResult) override
    {
        // Recorded before anything can fail, so a request that is answered with an error is
        // counted too.
        lstCalls << int(lstInfo.size());
        int nIndex = 0;
        for (const CVehicleInfo& info : lstInfo) {
            // Positions 1 and up, as the request numbers them.
            if (info.nIndex != ++nIndex)
                return 2;
            const int nCode = lstScript.isEmpty() ? 0 : lstScript.takeFirst();
            // Drops the items already built for this request and fails the call, so the worker has
            // no per-vehicle result to go by. The row with script {-1} shows the effect: F1 takes
            // the -1, F2 is never looked at, and both are listed as "Failed.".
            if (nCode < 0) {
                lstResult.clear();
                return 1;
            }
            lstAdded << info;
            CBatchTaskResult res;
            // The service echoes lIndex with high bits the worker ignores.
            res.lIndex = (qint64(7) << 32) | info.nIndex;
            // A refused vehicle gets id 0, so a worker that assigned by id without looking at
            // nResult would pass on a useless id.
            res.lId = nCode == 0 ? lNextId++ : 0;
            res.nResult = nCode;
            lstResult.push_back(res);
        }
        return 0;
    }
};

// An export over a fixed member list, with windows that may fail.
class ListedExport : public ExportVehicleInfoThread
{
public:
    // The list's size goes to the base class as the member count, which sets how many windows are
    // asked: 70 members lead to starts 0, 32 and 64.
    ListedExport(const QString& strFile, const QList<CVehicleInfo>& lst)
        : ExportVehicleInfoThread(strFile, lst.size(), 7), m_lst(lst)
    {
    }
    // Start positions, counted from 0, of the windows that answer with an error.
    QList<int> lstFailStarts;
    // Filled while the export runs in its own thread. The tests read it after wait() has returned,
    // so it needs no lock.
    QList<quint32> lstAsked;

protected:
    // Answers the half-open range from nStart to nStart + nCount, cut at the end of the list: with
    // 70 members, start 64 and count 32 it gives positions 64 to 69, six vehicles. The start is
    // noted and the total set before a scripted failure, so a failed window still shows up in
    // lstAsked.
    int QueryWindow(const CAlarmQueryCond& cond, int& nTotal, std::list<CVehicleInfo>& lstMember) override
    {
        lstAsked << cond.nStart;
        nTotal = m_lst.size();
        if (lstFailStarts.contains(int(cond.nStart)))
            return 1;
        for (int i = int(cond.nStart); i < m_lst.size() && i < int(cond.nStart + cond.nCount); ++i)
            lstMember.push_back(m_lst.at(i));
        return 0;
    }

private:
    QList<CVehicleInfo> m_lst;
};

// Builds a member whose colour codes are those the readLine rows expect for Blue (4) and White
// (1). The plate is copied into a std::string, so callers may pass the short-lived pointer that
// qPrintable gives.
CVehicleInfo Vehicle(qint64 lId, const char* pszPlate, const QString& strPic = QString(),
                     const QByteArray& baPic = QByteArray())
{
    CVehicleInfo info;
    info.lMemberId = lId;
    info.strPlateNo = pszPlate;
    info.nPlateColor = 4;
    info.nPlateType = 1;
    // Has no column in the member file, so this value is lost in an export and no test compares it
    // after reading back.
    info.nVehicleType = 9;
    info.nVehicleColor = 1;
    info.strPicName = strPic;
    info.baPicData = baPic;
    return info;
}

} // namespace

// The tests share one temporary folder, filled by initTestCase before any other slot runs. A slot
// with a "_data" partner runs once per row of it. The import tests call the worker directly in the
// test thread, while the export tests start the real thread and wait for it.
class tst_VehicleMemberCsv : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes QtTest skip the remaining tests, which all need this
        // folder.
        QVERIFY(m_dir.isValid());
        // mkpath also creates "csv", the folder the import files go to and against which relative
        // photo paths are resolved.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("csv/VehicleImage"))));
        // Exactly 2 * 1024 * 1024 bytes, the largest photo accepted; the next file is one byte
        // more and has to be refused.
        WriteFile(m_dir.filePath(QStringLiteral("csv/VehicleImage/two_mib.jpg")), Bytes(2097152));
        WriteFile(m_dir.filePath(QStringLiteral("csv/VehicleImage/over.jpg")), Bytes(2097153));
        // Lies one level above "csv", so a relative path from a CSV reaches it just by leaving the
        // CSV's folder.
        WriteFile(m_dir.filePath(QStringLiteral("secret.jpg")), Bytes(10));
        // Chinese names are read from the translation beside the program.
        test_lang::UseProgramFolder();
    }

    // Pins the titles and the order of the colour names. A name's position in the list is its
    // code: counted from 0, Blue is 4, Green is 8 and Other is 19. Moving a name would change what
    // existing files mean.
    void columnNames()
    {
        QCOMPARE(VehicleLibForm::GetTemplateColName(0), QStringLiteral("Plate No."));
        QCOMPARE(VehicleLibForm::GetTemplateColName(5), QStringLiteral("Image Path"));
        QCOMPARE(VehicleLibForm::GetTemplateColName(1),
                 QStringLiteral("Plate Color (Black White Gray Red Blue Yellow Orange Brown Green Purple Cyan Pink "
                                "Transparent Silvery White Dark Light No Color Yellow&Green Gradated Green Other)"));
        QVERIFY(VehicleLibForm::GetTemplateColName(3).startsWith(QStringLiteral("Vehicle Type (3-Wheel Vehicle Bus ")));
        QVERIFY(VehicleLibForm::GetTemplateColName(3).endsWith(QStringLiteral(" Other Unknown)")));
        // One past the last column, and the negative index below it, give an empty string and not
        // a neighbour's title.
        QCOMPARE(VehicleLibForm::GetTemplateColName(6), QString());
        QCOMPARE(VehicleLibForm::GetTemplateColName(-1), QString());
    }

    // The template is a byte order mark and a single header line, with a comma after the last
    // title as well.
    void templateLine()
    {
        const QByteArray ba = TemplateBytes();
        QVERIFY(ba.startsWith(CsvWriter::Bom()));
        const QByteArray line = ba.mid(CsvWriter::Bom().size());
        QCOMPARE(line.count("\r\n"), 1);
        QVERIFY(line.endsWith("Image Path,\r\n"));
        // Index 3, the vehicle type, is skipped here: the title exists but the member file has no
        // such column.
        const QString expected = VehicleLibForm::GetTemplateColName(0) + ',' + VehicleLibForm::GetTemplateColName(1) + ',' + VehicleLibForm::GetTemplateColName(2) + ',' + VehicleLibForm::GetTemplateColName(4) + ','
            + VehicleLibForm::GetTemplateColName(5) + ",\r\n";
        QCOMPARE(QString::fromUtf8(line), expected);
        // The template's header reads as a member file header.
        QVERIFY(ReadHeader(CsvReader::SplitRecord(QString::fromUtf8(line).trimmed())).IsValid());
    }

    // The expected positions index into the record's fields, with -1 for a column not found. Each
    // valid row has a plate title.
    void header_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("platePos");
        QTest::addColumn<int>("imagePos");
        QTest::newRow("export order") << HeaderFields() << true << 0 << 4;
        // Columns are found by title and not by place: the plate is third (2) and the image second
        // (1), while the unknown "Remarks" takes up position 0 without harm.
        QStringList reordered{QStringLiteral("Remarks"), VehicleLibForm::GetTemplateColName(COL_IMAGE), VehicleLibForm::GetTemplateColName(COL_PLATE)};
        QTest::newRow("other order, unknown column") << reordered << true << 2 << 1;
        // Titles in English or Chinese, whatever the display language.
        QTest::newRow("Chinese titles") << QStringList{QStringLiteral("车牌号"), QStringLiteral("图片路径")} << true
                                        << 0 << 1;
        // The text in brackets after a title need not match, so a file stays readable if the names
        // listed in its header differ.
        QTest::newRow("titles, other names listed")
            << QStringList{QStringLiteral("Plate No."), QStringLiteral("Image Path (a picture)")} << true << 0 << 1;
        QTest::newRow("another language") << QStringList{QStringLiteral("Kennzeichen"), QStringLiteral("Bildpfad")}
                                          << false << -1 << -1;
        // Titles are compared with their case: "plate no." is not "Plate No.".
        QTest::newRow("plate in another case") << QStringList{QStringLiteral("plate no.")} << false << -1 << -1;
        QTest::newRow("no header, a data line") << QStringList{QStringLiteral("ABC123"), QStringLiteral("Black")}
                                                << false << -1 << -1;
    }
    void header()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, valid);
        QFETCH(int, platePos);
        QFETCH(int, imagePos);
        // Positions are compared for invalid headers as well, so a refused header must leave both
        // at -1.
        const Header h = ReadHeader(fields);
        QCOMPARE(h.IsValid(), valid);
        QCOMPARE(h.nPos[COL_PLATE], platePos);
        QCOMPARE(h.nPos[COL_IMAGE], imagePos);
    }

    // Each row gives a line, the expected code and what the record holds afterwards. The record is
    // checked for refused lines too, because the failed table shows the vehicle as far as it was
    // read. A photoBytes of -1 means that no photo may be loaded.
    void readLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("plateColor");
        QTest::addColumn<int>("vehicleColor");
        QTest::addColumn<int>("photoBytes");
        // An empty colour cell matches no name: "Other" (19).
        QTest::newRow("whole line") << "ABC123,Blue,Small Vehicle Plate,White,,"
                                    << 0 << "ABC123" << 4 << 1 << -1;
        // A missing cell is not the same as an empty one: the colours keep the record's default 0
        // here, while the empty cells of "P1,,,," further down give 19.
        QTest::newRow("short: plate alone") << "ABC123" << 0 << "ABC123" << 0 << 0 << -1;
        QTest::newRow("long: extra fields ignored") << "ABC123,Red,Other,Green,,,x,y,z" << 0 << "ABC123" << 3 << 8
                                                    << -1;
        // The colours are still read after the plate is refused: Red gives 3 and Green gives 8.
        QTest::newRow("empty plate") << ",Red,Other,Green,," << int(kEmptyPlate) << "" << 3 << 8 << -1;
        // A plate of spaces counts as empty, yet the record keeps the two spaces as they stood.
        QTest::newRow("blank plate") << "  ,Red" << int(kEmptyPlate) << "  " << 3 << 0 << -1;
        QTest::newRow("comma in a quoted plate") << "\"AB,12\",Red" << 0 << "AB,12" << 3 << 0 << -1;
        QTest::newRow("quote in a quoted plate") << "\"AB\"\"12\",Red" << 0 << "AB\"12" << 3 << 0 << -1;
        // A colour or type of none of the names is refused, not read as "Other".
        QTest::newRow("unknown plate colour") << "ABC,red,,purple" << int(kUnknownPlateColor) << "ABC" << 0 << 0
                                              << -1;
        QTest::newRow("unknown vehicle colour") << "ABC,Blue,,Plaid" << int(kUnknownVehicleColor) << "ABC" << 4 << 0
                                                << -1;
        // The plate type is the reason reported, but White behind it still arrives as 1.
        QTest::newRow("unknown plate type") << "ABC,Blue,Armoured,White" << int(kUnknownPlateType) << "ABC" << 4 << 1
                                            << -1;
        QTest::newRow("\"Other\" named") << "ABC,Other,Other,Other" << 0 << "ABC" << 19 << 19 << -1;
        QTest::newRow("photo of 2,097,152 bytes") << "P1,,,,VehicleImage/two_mib.jpg" << 0 << "P1" << 19 << 19
                                                  << 2097152;
        // A path written with Windows separators finds the same file on each platform.
        QTest::newRow("photo, backslash path") << "P1,,,,VehicleImage\\two_mib.jpg" << 0 << "P1" << 19 << 19
                                               << 2097152;
        // The size limit is inclusive: 2,097,152 bytes pass and one more gives 2099, without any
        // photo bytes in the record.
        QTest::newRow("photo of 2,097,153 bytes") << "P2,,,,VehicleImage/over.jpg" << 2099 << "P2" << 19 << 19 << -1;
        QTest::newRow("photo missing") << "P3,,,,VehicleImage/none.jpg" << 2145 << "P3" << 19 << 19 << -1;
        // A file outside the CSV's folder is refused as such, not as missing.
        QTest::newRow("photo outside the folder") << "P4,,,,../secret.jpg" << int(MemberFiles::kPictureOutside)
                                                  << "P4" << 19 << 19 << -1;
        // Goes into VehicleImage and then up twice, which ends beside "csv". A check that looked
        // just at how the path begins would miss it, so the resolved place has to count.
        QTest::newRow("photo outside through the folder")
            << "P4,,,,VehicleImage/../../secret.jpg" << int(MemberFiles::kPictureOutside) << "P4" << 19 << 19 << -1;
        // When the file does not exist, the missing-photo code wins over the outside one.
        QTest::newRow("photo outside, missing") << "P4,,,,../none.jpg" << 2145 << "P4" << 19 << 19 << -1;
        // Codes, and names in either language whatever the current one.
        QTest::newRow("codes") << "ABC123,4,1,13" << 0 << "ABC123" << 4 << 13 << -1;
        // There are twenty colour names, codes 0 to 19, so 20 is the first number refused.
        QTest::newRow("code past the table") << "ABC123,20" << int(kUnknownPlateColor) << "ABC123" << 0 << 0 << -1;
        QTest::newRow("Chinese names") << QString::fromUtf8("京A12345,蓝色,小型汽车号牌,白色") << 0
                                       << QString::fromUtf8("京A12345") << 4 << 1 << -1;
        // A cell that cannot be read refuses its line; nothing is cut.
        QTest::newRow("NUL in the plate") << QString::fromUtf8("NUL\0X,Blue", 10)
                                          << CsvCells::Code(COL_PLATE, CsvCells::kControl)
                                          << QString::fromUtf8("NUL\0X", 5) << 4 << 0 << -1;
        QTest::newRow("NUL in a colour") << QString::fromUtf8("ABC,Bl\0ue", 9)
                                         << CsvCells::Code(COL_PLATE_COLOR, CsvCells::kControl) << "ABC" << 0 << 0
                                         << -1;
        QTest::newRow("plate of 14") << "ABCDEFGHIJKLMN,Red" << 0 << "ABCDEFGHIJKLMN" << 3 << 0 << -1;
        // One character over the limit of 14 is refused, and the plate stays in the record at full
        // length so the user can recognise the line.
        QTest::newRow("plate of 15") << "ABCDEFGHIJKLMNO,Red" << int(kLongPlate) << "ABCDEFGHIJKLMNO" << 3 << 0 << -1;
    }
    void readLine()
    {
        QFETCH(QString, line);
        QFETCH(int, code);
        QFETCH(QString, plate);
        QFETCH(int, plateColor);
        QFETCH(int, vehicleColor);
        QFETCH(int, photoBytes);
        CVehicleInfo info;
        // Relative photo paths start from this folder, the one initTestCase filled.
        const int nGot = ReadLine(ReadHeader(HeaderFields()), CsvReader::SplitRecord(line),
                                  m_dir.filePath(QStringLiteral("csv")), info);
        QCOMPARE(nGot, code);
        QCOMPARE(QString::fromStdString(info.strPlateNo), plate);
        QCOMPARE(info.nPlateColor, plateColor);
        QCOMPARE(info.nVehicleColor, vehicleColor);
        if (photoBytes < 0) {
            // isNull is stricter than isEmpty: the field must not have been assigned at all, not
            // even an empty array.
            QVERIFY(info.baPicData.isNull());
        } else {
            QCOMPARE(info.baPicData.size(), photoBytes);
            // The record keeps the bare file name, without the folder and whichever separator the
            // cell used.
            QCOMPARE(info.strPicName, QStringLiteral("two_mib.jpg"));
        }
    }

    // The folder rule holds for relative paths. The file refused above as "../secret.jpg" is read
    // when the cell gives its full path.
    void absolutePhotoAsGiven()
    {
        CVehicleInfo info;
        const QString strAbs = m_dir.filePath(QStringLiteral("secret.jpg"));
        QCOMPARE(ReadLine(ReadHeader(HeaderFields()), {QStringLiteral("P5"), {}, {}, {}, strAbs},
                          m_dir.filePath(QStringLiteral("csv")), info),
                 0);
        QCOMPARE(info.baPicData.size(), 10);
        QCOMPARE(info.strPicName, QStringLiteral("secret.jpg"));
    }

    // "added" lists the plates sent and answered, "failed" holds "plate|reason" in the order
    // reported, "notices" the messages about the whole run, and "assigned" the vehicles passed on
    // to the library.
    void importRun_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("assigned");
        const QByteArray head = CsvWriter::Bom() + CsvWriter::Line(HeaderFields());
        using S = QStringList;
        using L = QList<int>;
        // The blank line is neither added nor refused, so the summary counts three.
        QTest::newRow("three lines, a blank one skipped")
            << head + "A1,Blue,,White,\r\n\r\nA2,Red,,,\r\nA3\r\n" << L{} << qint64(7) << S{"A1", "A2", "A3"} << S{}
            << S{"Import finished. 3 added, 0 refused."} << 3;
        // The header alone decides the layout: two columns are enough, and neither the byte order
        // mark nor CRLF is needed.
        QTest::newRow("old form: LF, no mark, unquoted")
            << QByteArray("Plate No.,Image Path\nB1,\nB2,\n") << L{} << qint64(7) << S{"B1", "B2"} << S{}
            << S{"Import finished. 2 added, 0 refused."} << 2;
        // The three bad lines are refused before a request is made, so they do not appear in
        // "added" and use up no script entry. The line without a plate is listed with nothing
        // before the bar.
        QTest::newRow("refused lines listed, the rest added")
            << head + "C1\r\n,Red\r\nC3,,,,VehicleImage/over.jpg\r\nC4,,,,../secret.jpg\r\nC5\r\n" << L{}
            << qint64(7) << S{"C1", "C5"}
            << S{"|The vehicle plate number must not be empty.", "C3|The image size exceeded the upper limit.",
                 "C4|The picture lies outside the folder of the file to import."}
            << S{"Import finished. 2 added, 3 refused."} << 2;
        // D2 was sent and then refused, so it stands in both lists but is not assigned.
        QTest::newRow("a line the service refuses") << head + "D1\r\nD2\r\n" << L{0, 2127} << qint64(7)
                                                    << S{"D1", "D2"}
                                                    << S{"D2|Invalid image format. Only JPG is allowed."}
                                                    << S{"Import finished. 1 added, 1 refused."} << 1;
        QTest::newRow("plates the service refuses")
            << head + "D1\r\nD2\r\n\"D\"\"3\"\r\n" << L{0, 7, 2} << qint64(7) << S{"D1", "D2", "D\"3"}
            << S{"D2|The plate number already exists in this library.",
                 "D\"3|Invalid plate number: at most 14 characters, without quotes, separators, formula signs or control characters."}
            << S{"Import finished. 1 added, 2 refused."} << 1;
        // K2 has an empty plate type, which is accepted, so the reason reported is its vehicle
        // colour.
        QTest::newRow("a colour the template does not name")
            << head + "K1,Plaid\r\nK2,Blue,,Plaid\r\n" << L{} << qint64(7) << S{}
            << S{"K1|Unknown plate color: use a name of the template's header.",
                 "K2|Unknown vehicle color: use a name of the template's header."}
            << S{"Import finished. 0 added, 2 refused."} << 0;
        // The full library is reported once for the run, ahead of the summary, although both E3
        // and E4 are listed with it.
        QTest::newRow("library full at line 3")
            << head + "E1\r\nE2\r\nE3\r\nE4\r\n" << L{0, 0, 2105, 2105} << qint64(7)
            << S{"E1", "E2", "E3", "E4"}
            << S{"E3|No more members allowed in this library.", "E4|No more members allowed in this library."}
            << S{"No more members allowed in this library.", "Import finished. 2 added, 2 refused."} << 2;
        // One failed request refuses each line in it, and the run still ends with its summary.
        QTest::newRow("no result item: Failed.") << head + "F1\r\nF2\r\n" << L{-1} << qint64(7) << S{}
                                                 << S{"F1|Failed.", "F2|Failed."} << S{"Import finished. 0 added, 2 refused."} << 0;
        // Library 1 is the root here: the vehicle is added, but no assignment signal may follow.
        QTest::newRow("into the root: no assignment") << head + "G1\r\n" << L{} << qint64(1) << S{"G1"} << S{}
                                                      << S{"Import finished. 1 added, 0 refused."} << 0;
        // With an unreadable header the notice stands alone: no summary, no line listed and no
        // request.
        QTest::newRow("unknown header: nothing added")
            << QByteArray("Kennzeichen,Farbe\r\nH1,Rot\r\n") << L{} << qint64(7) << S{} << S{}
            << S{"Please select a valid file."} << 0;
        QTest::newRow("header only") << head << L{} << qint64(7) << S{} << S{} << S{"Empty file."} << 0;
        // Built from a QChar, since a NUL inside a plain C string literal would end the string
        // when it is converted.
        const QString strNul(QChar(0));
        const QString strControl = QStringLiteral("Plate No.: the cell holds a NUL or another control character.");
        // 16 bytes: 10 for "NUL\0X,Blue", 2 for CRLF, 2 for "B2" and 2 for the last CRLF. Without
        // the length the array would stop after "NUL".
        QTest::newRow("a NUL in a plate") << head + QByteArray("NUL\0X,Blue\r\nB2\r\n", 16) << L{} << qint64(7)
                                          << S{"B2"} << S{"NUL" + strNul + "X|" + strControl}
                                          << S{"Import finished. 1 added, 1 refused."} << 1;
        // A line holding just a NUL is not a blank line: it must be refused and counted, not
        // skipped.
        QTest::newRow("a line of a NUL alone") << head + QByteArray("\0\r\nB2\r\n", 7) << L{} << qint64(7)
                                               << S{"B2"} << S{strNul + "|" + strControl} << S{"Import finished. 1 added, 1 refused."}
                                               << 1;
        // Both plates are listed whole, the one of 10,240 characters too; nothing is shortened for
        // the message.
        QTest::newRow("a plate longer than the field takes")
            << head + "ABCDEFGHIJKLMNO\r\n" + QByteArray(10240, '7') + "\r\nB3\r\n" << L{} << qint64(7) << S{"B3"}
            << S{"ABCDEFGHIJKLMNO|The plate number may have at most 14 characters.",
                 QString(10240, QLatin1Char('7')) + "|The plate number may have at most 14 characters."}
            << S{"Import finished. 1 added, 2 refused."} << 1;
        // The text is handed over as raw 16-bit units in the machine's byte order, two bytes each,
        // so the reader has to recognise the encoding from the bytes alone. The Chinese character
        // shows that the upper byte is kept.
        const QString strUtf16 = QString::fromUtf8(CsvWriter::Line(HeaderFields())) + QString::fromUtf8("京A1,Blue\r\nU2\r\n");
        QTest::newRow("UTF-16 without byte order mark")
            << QByteArray(reinterpret_cast<const char*>(strUtf16.utf16()), 2 * strUtf16.size()) << L{} << qint64(7)
            << S{QString::fromUtf8("京A1"), "U2"} << S{} << S{"Import finished. 2 added, 0 refused."} << 2;
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20) << L{} << qint64(7)
                                  << S{} << S{} << S{"The file cannot be read: it is not CSV text in UTF-8 or UTF-16."} << 0;
        // No bytes at all and a header without data lines give the same notice.
        QTest::newRow("zero bytes") << QByteArray() << L{} << qint64(7) << S{} << S{} << S{"Empty file."} << 0;
    }
    // Runs the worker in the test thread. Its signals arrive as direct calls, so all lists are
    // complete when OnImportFile returns and no event loop is needed.
    void importRun()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, script);
        QFETCH(qint64, lib);
        QFETCH(QStringList, added);
        QFETCH(QStringList, failed);
        QFETCH(QStringList, notices);
        QFETCH(int, assigned);
        const QString strFile = m_dir.filePath(QStringLiteral("csv/import.csv"));
        WriteFile(strFile, file);
        ScriptedImport worker(lib);
        worker.lstScript = script;
        QStringList lstFailed, lstNotices;
        QList<int> lstProgress;
        int nAssigned = 0;
        // Two signals share the name show_error_msg: with a vehicle it is a refused line, with a
        // text alone it is a notice about the run. qOverload picks one of them.
        connect(&worker, qOverload<CVehicleInfo, QString>(&VehicleImportBackground::show_error_msg), this,
                [&](CVehicleInfo info, QString str) {
                    // A refused line is reported without its photo bytes. In a lambda QVERIFY
                    // leaves just the lambda, so on a failure the row is missing from lstFailed as
                    // well.
                    QVERIFY(info.baPicData.isNull());
                    lstFailed << QString::fromStdString(info.strPlateNo) + '|' + str;
                });
        connect(&worker, qOverload<QString>(&VehicleImportBackground::show_error_msg), this,
                [&](QString str) { lstNotices << str; });
        connect(&worker, &VehicleImportBackground::set_progress, this, [&](int n) { lstProgress << n; });
        // The lists arrive by non-const reference, which works because the call is direct. The
        // signal may come several times in a run, so the sizes are added up.
        connect(&worker, &VehicleImportBackground::sig_BatchWipeIn, this,
                [&](QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib) {
                    QCOMPARE(lstLib, QList<COMMON_ID>{lib});
                    nAssigned += lstVehicle.size();
                });
        worker.OnImportFile(strFile);
        QStringList lstAdded;
        for (const CVehicleInfo& info : worker.lstAdded)
            lstAdded << QString::fromStdString(info.strPlateNo);
        QCOMPARE(lstAdded, added);
        QCOMPARE(lstFailed, failed);
        QCOMPARE(lstNotices, notices);
        QCOMPARE(nAssigned, assigned);
        // Holds for each ending, also the ones that add nothing: progress is reported at least
        // once, never falls, and reaches 100 exactly once, as the last value. With a single report
        // the loop has nothing to check.
        QVERIFY(!lstProgress.isEmpty());
        QCOMPARE(lstProgress.last(), 100);
        for (int i = 0; i + 1 < lstProgress.size(); ++i)
            QVERIFY(lstProgress.at(i) < 100 && lstProgress.at(i) <= lstProgress.at(i + 1));
    }

    // An export read back gives the same records, whatever language wrote
    // it and whatever language reads it. (The member file has no vehicle
    // type column.)
    void roundTrip_data()
    {
        // All four pairs of languages for writing and reading, so neither side may depend on the
        // current translation to recognise a title or a name.
        QTest::addColumn<bool>("exportChinese");
        QTest::addColumn<bool>("importChinese");
        QTest::newRow("English to English") << false << false;
        QTest::newRow("Chinese to Chinese") << true << true;
        QTest::newRow("Chinese to English") << true << false;
        QTest::newRow("English to Chinese") << false << true;
    }
    void roundTrip()
    {
        QFETCH(bool, exportChinese);
        QFETCH(bool, importChinese);
        // A folder of its own for each row, so photos of an earlier row cannot be picked up by
        // mistake.
        QTemporaryDir dir;
        QList<CVehicleInfo> lst;
        // Every colour and plate type at least once.
        for (int i = 0; i < 46; ++i) {
            CVehicleInfo info = Vehicle(300 + i, qPrintable(QString::fromUtf8("京A%1").arg(10000 + i)));
            info.nPlateColor = i % 20;
            info.nPlateType = i % 23;
            info.nVehicleColor = (i * 7) % 20;
            // Ten of the vehicles have a photo, each with its own name and bytes, so a photo
            // attached to the wrong line shows up.
            if (i % 5 == 0) {
                info.strPicName = QStringLiteral("car%1.jpg").arg(i);
                info.baPicData = QByteArray("photo ") + QByteArray::number(i);
            }
            lst << info;
        }
        const QString strFile = dir.filePath(QStringLiteral("Vehicle Info.csv"));
        {
            // Lives until the end of this block, past the export's wait(). The import below then
            // starts with a language choice of its own.
            std::unique_ptr<test_lang::Chinese> pChinese;
            if (exportChinese) {
                pChinese = std::make_unique<test_lang::Chinese>();
                QVERIFY(pChinese->Installed());
            }
            ListedExport exp(strFile, lst);
            // QSignalSpy records in the emitting thread, so the count is right after wait()
            // without running an event loop.
            QSignalSpy ok(&exp, &ExportVehicleInfoThread::sigExportSuccess);
            exp.start();
            QVERIFY(exp.wait(10000));
            QCOMPARE(ok.size(), 1);
        }
        std::unique_ptr<test_lang::Chinese> pChinese;
        if (importChinese) {
            pChinese = std::make_unique<test_lang::Chinese>();
            QVERIFY(pChinese->Installed());
        }
        ScriptedImport worker(7);
        QStringList lstFailed;
        connect(&worker, qOverload<CVehicleInfo, QString>(&VehicleImportBackground::show_error_msg), this,
                [&](CVehicleInfo info, QString str) { lstFailed << QString::fromStdString(info.strPlateNo) + '|' + str; });
        worker.OnImportFile(strFile);
        // Checked first: a refused line would shift the positions and make the comparison below
        // hard to read.
        QCOMPARE(lstFailed, QStringList());
        QCOMPARE(worker.lstAdded.size(), lst.size());
        for (int i = 0; i < lst.size(); ++i) {
            const CVehicleInfo& got = worker.lstAdded.at(i);
            const CVehicleInfo& src = lst.at(i);
            QCOMPARE(QString::fromStdString(got.strPlateNo), QString::fromStdString(src.strPlateNo));
            QCOMPARE(got.nPlateColor, src.nPlateColor);
            QCOMPARE(got.nPlateType, src.nPlateType);
            QCOMPARE(got.nVehicleColor, src.nVehicleColor);
            QCOMPARE(got.baPicData, src.baPicData);
            QCOMPARE(got.strPicName, src.strPicName);
        }
    }

    // Also covers an assignment that gathers vehicles from more than one request.
    void importBatches()
    {
        // 70 lines and the library full in the second request: the third is
        // never sent, and every vehicle added is assigned.
        const QString strFile = m_dir.filePath(QStringLiteral("csv/batches.csv"));
        QByteArray ba = CsvWriter::Line(HeaderFields());
        for (int i = 0; i < 70; ++i)
            ba += QStringLiteral("B%1\r\n").arg(i).toUtf8();
        WriteFile(strFile, ba);
        ScriptedImport worker(7);
        // Two requests of 32. The first is accepted whole, and the second has 8 accepted (32 to
        // 39) and 24 refused with 2105, so 32 + 8 = 40 are assigned. A third request would find
        // the script empty, be accepted and raise both figures.
        for (int i = 0; i < 64; ++i)
            worker.lstScript << (i < 40 ? 0 : 2105);
        int nAssigned = 0;
        connect(&worker, &VehicleImportBackground::sig_BatchWipeIn, this,
                [&](QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>&) { nAssigned += lstVehicle.size(); });
        worker.OnImportFile(strFile);
        QCOMPARE(worker.lstCalls, (QList<int>{int(VehicleImportBackground::kAddBatch),
                                              int(VehicleImportBackground::kAddBatch)}));
        QCOMPARE(nAssigned, 40);
    }

    // A refused line after a full request is listed after that request's
    // own refusals, as the file orders them; not at all once the library is
    // full.
    void importOrder_data()
    {
        // The script has 39 entries for 40 lines, because the line without a plate is not sent.
        // From there on, script positions and line names differ by one.
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QList<int>>("calls");
        QTest::addColumn<int>("assigned");
        QList<int> refused, full;
        for (int i = 0; i < 39; ++i) {
            // Entry 5 belongs to K5, but entry 35 belongs to K36, since there is no K33. 39 sent
            // less 2 refused gives the 37 assigned.
            refused << (i == 5 || i == 35 ? 2127 : 0);
            // Ten are accepted and the other 22 of the first request meet the full library, so the
            // 7 vehicles left over must not be sent.
            full << (i < 10 ? 0 : 2105);
        }
        const QString strFormat = QStringLiteral("Invalid image format. Only JPG is allowed.");
        QTest::newRow("refusals in file order")
            << refused << QStringList{"K5|" + strFormat, "|The vehicle plate number must not be empty.", "K36|" + strFormat}
            << QList<int>{int(VehicleImportBackground::kAddBatch), 7} << 37;
        // The lines after the full request are listed too: none is left out.
        const QString strFull = QStringLiteral("No more members allowed in this library.");
        QStringList lstFull;
        // K10 to K31 are the refusals of the request itself.
        for (int i = 10; i < 32; ++i)
            lstFull << QStringLiteral("K%1|").arg(i) + strFull;
        // Expected ahead of K32, although K32 stands before it in the file. With its own reason it
        // must not be listed as a victim of the full library.
        lstFull << "|The vehicle plate number must not be empty.";
        for (int i : {32, 34, 35, 36, 37, 38, 39})
            lstFull << QStringLiteral("K%1|").arg(i) + strFull;
        QTest::newRow("full in the first request") << full << lstFull
                                                   << QList<int>{int(VehicleImportBackground::kAddBatch)} << 10;
    }
    void importOrder()
    {
        QFETCH(QList<int>, script);
        QFETCH(QStringList, failed);
        QFETCH(QList<int>, calls);
        QFETCH(int, assigned);
        // 40 lines; the 34th has no plate.
        const QString strFile = m_dir.filePath(QStringLiteral("csv/order.csv"));
        QByteArray ba = CsvWriter::Line(HeaderFields());
        // K0 to K31 fill the first request; the line at 33 has a colour but no plate, and so falls
        // among the lines for the second one.
        for (int i = 0; i < 40; ++i)
            ba += (i == 33 ? QStringLiteral(",Red\r\n") : QStringLiteral("K%1\r\n").arg(i)).toUtf8();
        WriteFile(strFile, ba);
        ScriptedImport worker(7);
        worker.lstScript = script;
        QStringList lstFailed;
        int nAssigned = 0;
        connect(&worker, qOverload<CVehicleInfo, QString>(&VehicleImportBackground::show_error_msg), this,
                [&](CVehicleInfo info, QString str) { lstFailed << QString::fromStdString(info.strPlateNo) + '|' + str; });
        connect(&worker, &VehicleImportBackground::sig_BatchWipeIn, this,
                [&](QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>&) { nAssigned += lstVehicle.size(); });
        worker.OnImportFile(strFile);
        QCOMPARE(lstFailed, failed);
        QCOMPARE(worker.lstCalls, calls);
        QCOMPARE(nAssigned, assigned);
    }

    // Damaged files: every data line is added or listed with its reason and
    // the vehicle read from it, in the failed table's texts (a line cut at an
    // open quote with the fields as far as it was read; a cell refused, and
    // the vehicle type the file has no column for, at the record's default).
    void damagedFiles_data()
    {
        // "failed" holds the texts of the failed table joined by slashes, and "rows" is the number
        // of data rows expected, so a row that is lost or counted twice is noticed.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<int>("rows");
        const QByteArray head = CsvWriter::Bom() + CsvWriter::Line(HeaderFields());
        using S = QStringList;
        const QString strOpen = QStringLiteral("The quote opened on line %1 is not closed: the row ends at that line.");
        const QString strInvalid = QStringLiteral(
            "Invalid plate number: at most 14 characters, without quotes, separators, formula signs or control "
            "characters.");
        // Plate, plate colour and vehicle colour; plate and vehicle type the
        // defaults.
        const auto row = [](const QString& strPlate, const QString& strPlateColor, const QString& strColor) {
            return strPlate + '/' + strPlateColor + "/Large Vehicle Plate/3-Wheel Vehicle/" + strColor + '/';
        };
        // The text up to the line's end, comma included, becomes the plate "A1,Blue". A2 and A3
        // must be read normally and not be swallowed by the open quote.
        QTest::newRow("a stray quote in the first cell")
            << head + "\"A1,Blue\r\nA2,Red\r\nA3\r\n" << S{row("A1,Blue", "Black", "Black") + strOpen.arg(2)}
            << S{"A2", "A3"} << 3;
        // What was read before the line ended is kept: Blue shows as the plate colour.
        QTest::newRow("a stray quote in a later cell")
            << head + "B1,\"Blue\r\nB2\r\n" << S{row("B1", "Blue", "Black") + strOpen.arg(2)} << S{"B2"} << 2;
        // The quote is still open at the end of the file, with no line end behind it; the row is
        // reported all the same.
        QTest::newRow("a stray quote on the last line")
            << head + "B1\r\n\"B2" << S{row("B2", "Black", "Black") + strOpen.arg(3)} << S{"B1"} << 2;
        // The quote does close here, so both lines are one row, refused for the line break inside
        // the plate. The rows after it are read as usual, which makes four.
        QTest::newRow("a quoted cell over two lines, then lines counted on")
            << head + "\"C\r\n1\",Blue\r\nC2\r\n,Red\r\nC5\r\n"
            << S{row("C\r\n1", "Blue", "Black") + "Plate No.: the cell holds a NUL or another control character.",
                 row("", "Red", "Black") + "The vehicle plate number must not be empty."}
            << S{"C2", "C5"} << 4;
        QTest::newRow("lines ended by CR alone")
            << QByteArray("Plate No.,Plate Color\rD1,Blue\rD2,Plaid\rD3\r")
            << S{row("D2", "Black", "Black") + "Unknown plate color: use a name of the template's header."}
            << S{"D1", "D3"} << 3;
        // Shows how much of a refused record survives. E1 keeps the defaults after its unknown
        // colour, E2 keeps the plate colour and type it had, and E3 fails at the open quote in its
        // last cell but shows all four cells before it.
        QTest::newRow("the record's fields in their text form")
            << head + "E1,Plaid\r\nE2,Blue,Police Vehicle Plate,Plaid\r\nE3,Blue,,Red,\"\r\n"
            << S{row("E1", "Black", "Black") + "Unknown plate color: use a name of the template's header.",
                 "E2/Blue/Police Vehicle Plate/3-Wheel Vehicle/Black/"
                 "Unknown vehicle color: use a name of the template's header.",
                 // An empty plate type reads as "Other".
                 "E3/Blue/Other/3-Wheel Vehicle/Red/" + strOpen.arg(4)}
            << S{} << 3;
        // Every line is added or listed: a lone quote too.
        QTest::newRow("a line of a lone quote")
            << head + "F1\r\n\"\r\nF3\r\n" << S{row("", "Black", "Black") + strOpen.arg(3)} << S{"F1", "F3"} << 3;
        // A quote that closes past the longest cell says so; the lines it
        // spans are rows of their own.
        const QString strLong(32768, QLatin1Char('x'));
        QTest::newRow("a quoted cell closed past the longest cell")
            << head + "G1\r\n\"" + strLong.toUtf8() + "\r\ny\"\r\nG4\r\n"
            << S{row(strLong, "Black", "Black")
                 + QStringLiteral("The quoted cell that begins on line 3 is longer than 32767 characters: the row "
                                  "ends at that line.")}
            << S{"G1", "y\"", "G4"} << 4;
        // A leading apostrophe is taken off before the check, so '+1+1 is refused as +1+1. A space
        // before the sign does not hide it either. A sign further in, as in A-1, is allowed.
        QTest::newRow("plates that begin as formulas")
            << head + "'+1+1\r\n@SUM(A1)\r\n'-5\r\n =1\r\nA-1\r\nA+1\r\n"
            << S{row("+1+1", "Black", "Black") + strInvalid, row("@SUM(A1)", "Black", "Black") + strInvalid,
                 row("-5", "Black", "Black") + strInvalid, row(" =1", "Black", "Black") + strInvalid}
            << S{"A-1", "A+1"} << 6;
    }
    // Like importRun, but compares the whole table row of each refused line and not just its
    // plate.
    void damagedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, failed);
        QFETCH(QStringList, added);
        QFETCH(int, rows);
        const QString strFile = m_dir.filePath(QStringLiteral("csv/damaged.csv"));
        WriteFile(strFile, file);
        ScriptedImport worker(7);
        QStringList lstFailed, lstNotices;
        connect(&worker, qOverload<CVehicleInfo, QString>(&VehicleImportBackground::show_error_msg), this,
                [&](CVehicleInfo info, QString str) {
                    // The dialog's own function builds the texts, so the test sees what the user
                    // would see in the table.
                    lstFailed << VehicleImportDlg::FailedRowTexts(info, str).join('/');
                });
        connect(&worker, qOverload<QString>(&VehicleImportBackground::show_error_msg), this,
                [&](QString str) { lstNotices << str; });
        worker.OnImportFile(strFile);
        QStringList lstAdded;
        for (const CVehicleInfo& info : worker.lstAdded)
            lstAdded << QString::fromStdString(info.strPlateNo);
        QCOMPARE(lstFailed, failed);
        QCOMPARE(lstAdded, added);
        QCOMPARE(lstAdded.size() + lstFailed.size(), rows);
        // Exactly one notice may come, the summary, and its two counts must match the lines really
        // reported.
        QCOMPARE(lstNotices, QStringList{QStringLiteral("Import finished. %1 added, %2 refused.")
                                             .arg(lstAdded.size())
                                             .arg(lstFailed.size())});
    }

    // If the stop request outlived its run, the next import would end at once without adding
    // anything.
    void importStops()
    {
        const QString strFile = m_dir.filePath(QStringLiteral("csv/stop.csv"));
        WriteFile(strFile, CsvWriter::Line(HeaderFields()) + "S1\r\nS2\r\n");
        ScriptedImport worker(7);
        QSignalSpy notices(&worker, qOverload<QString>(&VehicleImportBackground::show_error_msg));
        worker.OnStopImport();
        worker.OnImportFile(strFile);
        // A stop left from before the run does not stop it.
        QCOMPARE(worker.lstAdded.size(), 2);
        QCOMPARE(notices.size(), 1);
    }

    void exportWrites()
    {
        const QString strFile = m_dir.filePath(QStringLiteral("out1/Vehicle Info.csv"));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out1"))));
        QList<CVehicleInfo> lst;
        // 70 members need three windows: two full ones of 32 and a last one of 6.
        for (int i = 0; i < 70; ++i)
            lst << Vehicle(100 + i, qPrintable(QStringLiteral("N%1").arg(i)));
        // Four special cases: a plate that begins like a formula, a plate with a comma and a photo
        // name already used, a photo name with a path in it, and a photo name that leaves no file
        // name at all.
        lst[1] = Vehicle(101, "-1+2", QStringLiteral("car.jpg"), "one");
        lst[2] = Vehicle(102, "AB,C", QStringLiteral("car.jpg"), "two");
        lst[3] = Vehicle(103, "UP", QStringLiteral("../up.jpg"), "three");
        lst[4] = Vehicle(104, "DOT", QStringLiteral(".."), "four");
        ListedExport exp(strFile, lst);
        QSignalSpy ok(&exp, &ExportVehicleInfoThread::sigExportSuccess);
        exp.start();
        QVERIFY(exp.wait(10000));
        QCOMPARE(ok.size(), 1);
        // Windows of 32, each position asked once.
        QCOMPARE(exp.lstAsked, (QList<quint32>{0, 32, 64}));
        QFile file(strFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The export holds personal records, so neither the group nor others may read it.
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        const QByteArray baAll = file.readAll();
        QVERIFY(baAll.startsWith(CsvWriter::Bom()));
        // One header and 70 lines. No plate here contains a line break, so the count equals the
        // number of rows.
        QCOMPARE(baAll.count("\r\n"), 71);
        const QString strPhotos = m_dir.filePath(QStringLiteral("out1/VehicleImage"));
        // The second car.jpg gets the member id (102) in its name and does not replace the first,
        // "../up.jpg" is cut to its last part, and ".." writes no file.
        QCOMPARE(QDir(strPhotos).entryList(QDir::Files, QDir::Name),
                 (QStringList{"car.jpg", "car_102.jpg", "up.jpg"}));
        QFile photo(strPhotos + "/car_102.jpg");
        QVERIFY(photo.open(QIODevice::ReadOnly));
        QCOMPARE(photo.readAll(), QByteArray("two"));
        // The place "../up.jpg" would lead to from the CSV's folder must stay empty.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("up.jpg"))));

        // Read back: the plates, codes and photos as exported.
        file.seek(0);
        CsvReader reader(&file);
        QStringList lstField;
        QVERIFY(reader.ReadRecord(lstField));
        const Header h = ReadHeader(lstField);
        QVERIFY(h.IsValid());
        const int nHeaderFields = lstField.size();
        QCOMPARE(nHeaderFields, 5);
        int n = 0;
        while (reader.ReadRecord(lstField)) {
            // Every line has the header's fields, no more.
            QCOMPARE(lstField.size(), nHeaderFields);
            CVehicleInfo info;
            // n counts the records read, so each line is compared with the member at the same
            // place; the export must keep the order of the list.
            const CVehicleInfo& src = lst.at(n++);
            // A plate that begins as a formula comes back as written, and
            // an import refuses it.
            const bool bFormula = src.strPlateNo.front() == '-';
            // The plate "-1+2" is refused but still filled in, so the comparisons below hold for
            // that line too.
            QCOMPARE(ReadLine(h, lstField, m_dir.filePath(QStringLiteral("out1")), info),
                     bFormula ? int(SVC_ERR_INVALID_PARAM) : 0);
            QCOMPARE(info.strPlateNo, src.strPlateNo);
            QCOMPARE(info.nPlateColor, src.nPlateColor);
            QCOMPARE(info.nPlateType, src.nPlateType);
            QCOMPARE(info.nVehicleColor, src.nVehicleColor);
            // Member 104 had no photo written. The formula line has one in the export, but a
            // refused line does not load it.
            if (src.lMemberId == 104 || bFormula)
                QVERIFY(info.baPicData.isNull());
            else
                QCOMPARE(info.baPicData, src.baPicData);
        }
        // Without this check an export cut short would pass, as the loop compares just the lines
        // it finds.
        QCOMPARE(n, 70);
    }

    // One failed window spoils the whole export: a file with missing members must not look like a
    // complete one.
    void exportFailedWindow()
    {
        const QString strFile = m_dir.filePath(QStringLiteral("out2/Vehicle Info.csv"));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out2"))));
        QList<CVehicleInfo> lst;
        for (int i = 0; i < 40; ++i)
            lst << Vehicle(200 + i, "W");
        ListedExport exp(strFile, lst);
        // The first of two windows fails, so the test also sees that the second is still asked.
        exp.lstFailStarts = {0};
        QSignalSpy ok(&exp, &ExportVehicleInfoThread::sigExportSuccess);
        QSignalSpy fail(&exp, &ExportVehicleInfoThread::sigExportFail);
        exp.start();
        QVERIFY(exp.wait(10000));
        // The failed window is not asked again; the export fails at the end
        // and leaves no file.
        QCOMPARE(exp.lstAsked, (QList<quint32>{0, 32}));
        QCOMPARE(ok.size(), 0);
        QCOMPARE(fail.size(), 1);
        QCOMPARE(exp.FailedWindows(), 1);
        QVERIFY(!QFileInfo::exists(strFile));
    }

    // A name typed without ".csv" gets it; the notice names that file.
    void exportNameWithoutExtension()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out3"))));
        ListedExport exp(m_dir.filePath(QStringLiteral("out3/members")), {Vehicle(1, "X1")});
        QSignalSpy ok(&exp, &ExportVehicleInfoThread::sigExportSuccess);
        exp.start();
        QVERIFY(exp.wait(10000));
        QCOMPARE(ok.size(), 1);
        const QString strFile = m_dir.filePath(QStringLiteral("out3/members.csv"));
        // The signal's first argument is the path really written, with the ending added.
        QCOMPARE(ok.at(0).at(0).toString(), strFile);
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("out3/members"))));
        QFile file(strFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(CsvWriter::Bom()));
    }

    // The export does not create missing folders, which is why the other export tests make theirs
    // first. It must end with one failure signal and not hang or stay silent.
    void exportUnwritable()
    {
        ListedExport exp(m_dir.filePath(QStringLiteral("no/such/folder/x.csv")), {Vehicle(1, "X")});
        QSignalSpy fail(&exp, &ExportVehicleInfoThread::sigExportFail);
        exp.start();
        QVERIFY(exp.wait(10000));
        QCOMPARE(fail.size(), 1);
    }

private:
    // Deleted with its contents when the test object goes. Tests that write into it use separate
    // file or folder names, so they do not disturb each other.
    QTemporaryDir m_dir;
};

// Supplies main() and runs the private slots in the order of their declaration. The class with
// Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(tst_VehicleMemberCsv)
#include "tst_vehicle_membercsv.moc"
