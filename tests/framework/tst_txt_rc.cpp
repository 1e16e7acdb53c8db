/*
 * Tests the TxtRc helpers: fragments of SQL conditions, translated labels, icon paths, and small
 * widget and message functions. The condition helpers append to one string passed along from call
 * to call, so the tests check both single fragments and whole chains. A marking translator stays
 * installed for nearly the whole run and shows by its prefix which context a text was translated
 * in. initTestCase() also fixes the time zone and starts the service on a small site file, because
 * the time conditions and the channel icons depend on them; cleanupTestCase() undoes the service
 * setup.
 */
#include "framework/txt_rc.h"

#include "svc/device/beans_device.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <ctime>

namespace {

// Marks what it translates: "T:" for the "TxtRc" context, "Q:" for "QObject".
class MarkTranslator : public QTranslator
{
public:
    // The two prefixes tell the contexts apart: "Event" asked for in "TxtRc" becomes "T:Event",
    // while "Center" asked for in "QObject" becomes "Q:Center". Another context gets a null
    // QString, and Qt then uses the source text.
    QString translate(const char* pszContext, const char* pszSource, const char* /*pszDisambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(pszContext, "TxtRc") == 0)
            return QStringLiteral("T:") + QString::fromUtf8(pszSource);
        if (qstrcmp(pszContext, "QObject") == 0)
            return QStringLiteral("Q:") + QString::fromUtf8(pszSource);
        return QString();
    }
    // Needed because no catalogue is loaded: for a translator that calls itself empty,
    // installTranslator() returns false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

// A small site: an encoder, a device of kind 16 flagged as decoder, a recorder.
const char kSite[] = R"({
  "format": "wallclient-site", "version": 1, "name": "icons",
  "organisations": [ {"id": 1, "parent": 0, "name": "Root"} ],
  "devices": [
    {"id": 11, "org": 1, "name": "Encoder", "kind": 16, "channels": [ {"no": 1, "name": "In 1"} ]},
    {"id": 12, "org": 1, "name": "Decoding encoder", "kind": 16, "class": 1,
     "channels": [ {"no": 1, "name": "Out 1", "type": 1} ]},
    {"id": 13, "org": 1, "name": "NVR", "kind": 1, "channels": [ {"no": 1, "name": "Cam 1"} ]}
  ]
})";

// These ids must match the "id" values in kSite; 99 is left out there and stands for a device the
// service cannot find.
const qint64 kEncoder = 11;
const qint64 kDecodingEncoder = 12;
const qint64 kRecorder = 13;
const qint64 kUnknownDevice = 99;

} // namespace

class tst_TxtRc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void intConditions();
    void like_data();
    void like();
    void textCondition_data();
    void textCondition();
    void timeRange();
    void operationLogCondition();

    void texts_data();
    void texts();
    void translatedAtEachCall();
    void playSpeed_data();
    void playSpeed();
    void idTypeLogsUnknown();
    void signalSourceName_data();
    void signalSourceName();
    void fillManufacturers_data();
    void fillManufacturers();

    void resourceIcon_data();
    void resourceIcon();
    void deviceIcons_data();
    void deviceIcons();

    void rightsEnabled();
    void defaultButton();
    void crashMessage();

private:
    // As a member the directory outlives cleanupTestCase(), so the site file and data path exist
    // for as long as the service runs.
    QTemporaryDir m_dir;
    MarkTranslator m_translator;
};

void tst_TxtRc::initTestCase()
{
    // A zone east of UTC without daylight saving: converted times are known.
    qputenv("TZ", "XST-8");
    // Makes the C library read the changed TZ, before the first local time is converted. POSIX
    // counts the offset westwards, so "-8" means eight hours ahead of UTC: 07:30 local is 23:30
    // UTC on the day before.
    tzset();
    QCoreApplication::installTranslator(&m_translator);

    QVERIFY(m_dir.isValid());
    const QString strSite = m_dir.filePath(QStringLiteral("site.json"));
    QFile file(strSite);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kSite);
    // Closing flushes the buffer; the service opens the same file by its path further down and
    // must find it complete.
    file.close();
    // QTemporaryDir::path() has no slash at its end, so one is added.
    svc_test::SetDataPath(m_dir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(strSite);
    // Both paths must be set before the service starts. The icon tests pass only a device id and
    // expect an answer that depends on the kind given in the site file, so they need the service
    // running.
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
}

void tst_TxtRc::cleanupTestCase()
{
    // Taken down in the reverse order of the start: the service is stopped while its instance
    // still exists, then the instance is deleted, and only after that are the paths reset.
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
    QCoreApplication::removeTranslator(&m_translator);
}

// Follows one string through three calls. The first fragment goes in bare as "fl_log_type= 3 ";
// the later ones see a non-empty string and put "AND " in front. Each fragment ends in a blank,
// which separates it from the next. False as the first argument selects "!=", true "=".
void tst_TxtRc::intConditions()
{
    QString strWhere;
    TxtRc::AppendIntEqual(QStringLiteral("fl_log_type"), 3, strWhere);
    QCOMPARE(strWhere, QStringLiteral("fl_log_type= 3 "));
    TxtRc::AppendIntCondition(false, QStringLiteral("fl_log_result"), 0, strWhere);
    QCOMPARE(strWhere, QStringLiteral("fl_log_type= 3 AND fl_log_result!= 0 "));
    TxtRc::AppendIntCondition(true, QStringLiteral("fl_log_module"), -12, strWhere);
    QCOMPARE(strWhere, QStringLiteral("fl_log_type= 3 AND fl_log_result!= 0 AND fl_log_module= -12 "));
}

void tst_TxtRc::like_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("plain") << "admin" << R"(fl_log_user LIKE '%admin%' ESCAPE '\')";
    // A quote would end the SQL literal early, so it is doubled: o'brien becomes o''brien and
    // stays one value.
    QTest::newRow("quote doubled") << "o'brien" << R"(fl_log_user LIKE '%o''brien%' ESCAPE '\')";
    QTest::newRow("only quotes") << "''" << R"(fl_log_user LIKE '%''''%' ESCAPE '\')";
    // The keyword is meant literally, while % and _ are LIKE wildcards. They get a backslash,
    // which the ESCAPE clause declares; the outer % signs stay bare so that the keyword matches
    // anywhere in the column.
    QTest::newRow("percent escaped") << "a%b" << R"(fl_log_user LIKE '%a\%b%' ESCAPE '\')";
    QTest::newRow("underscore escaped") << "cam_1" << R"(fl_log_user LIKE '%cam\_1%' ESCAPE '\')";
    // The escape character itself is doubled. This must not happen after the wildcards are
    // escaped, or the backslash in a\%b would be doubled too and its % would act as a wildcard
    // again.
    QTest::newRow("backslash escaped") << R"(a\b)" << R"(fl_log_user LIKE '%a\\b%' ESCAPE '\')";
    // Left single, this backslash would escape the closing % and turn it into a literal character.
    QTest::newRow("trailing backslash") << R"(x\)" << R"(fl_log_user LIKE '%x\\%' ESCAPE '\')";
    QTest::newRow("escape then quote") << R"(\')" << R"(fl_log_user LIKE '%\\''%' ESCAPE '\')";
    // Traced piece by piece: % becomes \%, _ becomes \_, the backslash becomes two, and the quote
    // becomes two quotes.
    QTest::newRow("all specials") << R"(%_\')" << R"(fl_log_user LIKE '%\%\_\\''%' ESCAPE '\')";
    // An empty keyword leaves "%%", which matches every text that is not NULL.
    QTest::newRow("empty") << "" << R"(fl_log_user LIKE '%%' ESCAPE '\')";
    // Not a raw string, so each backslash is written twice here; the fragment itself holds one
    // before the underscore and one in the ESCAPE clause.
    QTest::newRow("chinese") << QStringLiteral("管理员_甲") << QStringLiteral("fl_log_user LIKE '%管理员\\_甲%' ESCAPE '\\'");
}

void tst_TxtRc::like()
{
    QFETCH(QString, keyword);
    QFETCH(QString, fragment);

    QString strWhere;
    TxtRc::AppendLike(QStringLiteral("fl_log_user"), keyword, strWhere);
    QCOMPARE(strWhere, fragment);

    // Between two fragments: "AND " before it, none of its own blank after it.
    strWhere = QStringLiteral("fl_log_type= 1 ");
    TxtRc::AppendLike(QStringLiteral("fl_log_user"), keyword, strWhere);
    // The LIKE fragment ends with a quote and no blank, so this call's "AND " follows the quote
    // directly.
    TxtRc::AppendIntEqual(QStringLiteral("fl_log_module"), 2, strWhere);
    QCOMPARE(strWhere, QStringLiteral("fl_log_type= 1 AND ") + fragment + QStringLiteral("AND fl_log_module= 2 "));
}

void tst_TxtRc::textCondition_data()
{
    QTest::addColumn<bool>("equal");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("equal") << true << "admin" << "fl_log_user = 'admin' ";
    QTest::newRow("not equal") << false << "admin" << "fl_log_user != 'admin' ";
    QTest::newRow("quote doubled") << true << "it's" << "fl_log_user = 'it''s' ";
    // Equality knows no wildcards, so %, _ and the backslash pass through unchanged. Escaping them
    // as for LIKE would compare with a different value.
    QTest::newRow("wildcards kept") << true << R"(a%b_c\d)" << R"(fl_log_user = 'a%b_c\d' )";
    // An empty value still gives a condition, one that asks for an empty column; it does not drop
    // the filter.
    QTest::newRow("empty") << true << "" << "fl_log_user = '' ";
    QTest::newRow("chinese") << false << QStringLiteral("操作员") << QStringLiteral("fl_log_user != '操作员' ");
}

void tst_TxtRc::textCondition()
{
    QFETCH(bool, equal);
    QFETCH(QString, value);
    QFETCH(QString, fragment);

    QString strWhere;
    TxtRc::AppendTextCondition(equal, QStringLiteral("fl_log_user"), value, strWhere);
    QCOMPARE(strWhere, fragment);
}

void tst_TxtRc::timeRange()
{
    // The times go in as local time and come out as UTC. 07:30 on 1 March minus eight hours is
    // 23:30 on 29 February, 2024 being a leap year; 23:59:59 becomes 15:59:59 on the same day.
    const QDateTime dtStart(QDate(2024, 3, 1), QTime(7, 30, 0));
    const QDateTime dtEnd(QDate(2024, 3, 1), QTime(23, 59, 59));
    QString strWhere;
    TxtRc::AppendTimeRange(QStringLiteral("fl_log_time"), dtStart, dtEnd, strWhere);
    QCOMPARE(strWhere, QStringLiteral("fl_log_time BETWEEN '2024-02-29 23:30:00' AND '2024-03-01 15:59:59' "));

    // Start and end on the same second give the same text twice.
    strWhere = QStringLiteral("fl_log_type= 1 ");
    // BETWEEN includes both ends, so a range of one second still matches entries of that second.
    TxtRc::AppendTimeRange(QStringLiteral("fl_log_time"), dtStart, dtStart, strWhere);
    QCOMPARE(strWhere,
             QStringLiteral("fl_log_type= 1 AND fl_log_time BETWEEN '2024-02-29 23:30:00' AND '2024-02-29 23:30:00' "));
}

// The filters of the operation log in the order its page appends them.
void tst_TxtRc::operationLogCondition()
{
    QString strWhere;
    TxtRc::AppendIntEqual(QStringLiteral("fl_log_type"), 3, strWhere);
    TxtRc::AppendIntEqual(QStringLiteral("fl_log_module"), 7, strWhere);
    // Needs both treatments at once: the quote is doubled and the % is escaped, which gives
    // ad''m\% between the outer wildcards.
    TxtRc::AppendLike(QStringLiteral("fl_log_user"), QStringLiteral("ad'm%"), strWhere);
    TxtRc::AppendIntCondition(true, QStringLiteral("fl_log_result"), 0, strWhere);
    TxtRc::AppendLike(QStringLiteral("fl_log_devname"), QStringLiteral("NVR_1"), strWhere);
    // Eight in the morning local time is exactly midnight UTC, so the dates stay the same and the
    // time turns to 00:00:00.
    TxtRc::AppendTimeRange(QStringLiteral("fl_log_time"), QDateTime(QDate(2024, 1, 2), QTime(8, 0, 0)),
                           QDateTime(QDate(2024, 1, 3), QTime(8, 0, 0)), strWhere);
    TxtRc::AppendTextCondition(true, QStringLiteral("fl_log_user"), QStringLiteral("op"), strWhere);
    QCOMPARE(strWhere, QStringLiteral("fl_log_type= 3 AND fl_log_module= 7 AND "
                                      "fl_log_user LIKE '%ad''m\\%%' ESCAPE '\\'AND fl_log_result= 0 AND "
                                      "fl_log_devname LIKE '%NVR\\_1%' ESCAPE '\\'AND "
                                      "fl_log_time BETWEEN '2024-01-02 00:00:00' AND '2024-01-03 00:00:00' AND "
                                      "fl_log_user = 'op' "));
}

// The texts are fetched while the rows are built. That works because initTestCase(), which
// installs the translator, runs before the first data function.
void tst_TxtRc::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("record 0") << TxtRc::RecordTypeText(0) << "T:Normal";
    QTest::newRow("record 1") << TxtRc::RecordTypeText(1) << "T:Event";
    QTest::newRow("record 10") << TxtRc::RecordTypeText(10) << "T:VCA";
    QTest::newRow("record 20") << TxtRc::RecordTypeText(20) << "T:All";
    // A record or storage type without a text gives an empty string, whereas an unknown ID type
    // reads "Other".
    QTest::newRow("record 2") << TxtRc::RecordTypeText(2) << "";
    QTest::newRow("record -1") << TxtRc::RecordTypeText(-1) << "";
    // The "Q:" mark shows that the storage texts are looked up in the "QObject" context, unlike
    // the record and ID texts. Moving them to another context would lose their translations.
    QTest::newRow("storage 1") << TxtRc::StorageSourceText(1) << "Q:Center";
    QTest::newRow("storage 2") << TxtRc::StorageSourceText(2) << "Q:Device";
    QTest::newRow("storage 3") << TxtRc::StorageSourceText(3) << "";
    QTest::newRow("storage 4") << TxtRc::StorageSourceText(4) << "Q:Backup";
    QTest::newRow("id 0") << TxtRc::IdTypeText(0) << "T:ID Card";
    QTest::newRow("id 2") << TxtRc::IdTypeText(2) << "T:Passport";
    QTest::newRow("id 3") << TxtRc::IdTypeText(3) << "T:Driver's License";
    QTest::newRow("id 99") << TxtRc::IdTypeText(99) << "T:Other";
}

void tst_TxtRc::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Collects both texts with the translator removed and compares them afterwards. If the texts were
// cached, one of the two calls to RecordTypeText(1) would give the wrong form.
void tst_TxtRc::translatedAtEachCall()
{
    QCoreApplication::removeTranslator(&m_translator);
    const QString strPlain = TxtRc::RecordTypeText(1);
    QWidget widget;
    TxtRc::SetRightsEnabled(&widget, false);
    const QString strTip = widget.toolTip();
    // Put back before the first comparison: a failing QCOMPARE leaves the function, and the later
    // tests would then run without the marks.
    QCoreApplication::installTranslator(&m_translator);
    QCOMPARE(strPlain, QStringLiteral("Event"));
    QCOMPARE(strTip, QStringLiteral("No Rights"));
    QCOMPARE(TxtRc::RecordTypeText(1), QStringLiteral("T:Event"));
}

// The tens and hundreds pick a series and the last digit a power of two. From 1 to 7 the speed is
// 2 to the power (code - 3): 1 gives 1/4, 3 gives 1, 7 gives 16. From 201 to 208 it is 2 to the
// power (code - 200): 205 gives 32. The series from 101 and 301 repeat these with a minus sign.
void tst_TxtRc::playSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << 1 << "1/4";
    QTest::newRow("2") << 2 << "1/2";
    QTest::newRow("3 normal") << 3 << "1";
    QTest::newRow("4") << 4 << "2";
    QTest::newRow("7") << 7 << "16";
    QTest::newRow("101") << 101 << "-1/4";
    QTest::newRow("103") << 103 << "-1";
    QTest::newRow("107") << 107 << "-16";
    QTest::newRow("201") << 201 << "2";
    QTest::newRow("205") << 205 << "32";
    QTest::newRow("208") << 208 << "256";
    QTest::newRow("301") << 301 << "-2";
    QTest::newRow("308") << 308 << "-256";
    // The numbers just outside a series give an empty text, so an unknown speed is not shown as
    // some neighbouring one.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("8") << 8 << "";
    QTest::newRow("100") << 100 << "";
    QTest::newRow("108") << 108 << "";
    QTest::newRow("200") << 200 << "";
    QTest::newRow("209") << 209 << "";
    QTest::newRow("309") << 309 << "";
    QTest::newRow("-3") << -3 << "";
}

void tst_TxtRc::playSpeed()
{
    QFETCH(int, speed);
    QFETCH(QString, text);
    // Never translated.
    QCOMPARE(TxtRc::PlaySpeedText(speed), text);
}

void tst_TxtRc::idTypeLogsUnknown()
{
    svc_test::StartLogCapture();
    const QString strKnown = TxtRc::IdTypeText(2);
    // Taken between the two calls, so that a line logged for the known type could not be mistaken
    // for the one expected from the unknown type.
    const QList<svc_test::LogLine> lstKnown = svc_test::CapturedLog();
    // Type 1 lies between the known types 0 and 2, so a mere range check would miss it.
    const QString strUnknown = TxtRc::IdTypeText(1);
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    // Capturing ends before the comparisons, because a failing one would leave the function and
    // keep the capture running for later tests.
    svc_test::StopLogCapture();

    QCOMPARE(strKnown, QStringLiteral("T:Passport"));
    QVERIFY(lstKnown.isEmpty());
    QCOMPARE(strUnknown, QStringLiteral("T:Other"));
    QCOMPARE(lstLog.size(), 1);
    QCOMPARE(lstLog.at(0).level, 3);
    QCOMPARE(lstLog.at(0).source, QStringLiteral("txt_rc"));
    QCOMPARE(lstLog.at(0).text, QStringLiteral("Invalid ID type [1]"));
}

void tst_TxtRc::signalSourceName_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // For ids 1 and 2 the text depends on the id alone; the stored name "x" is ignored.
    QTest::newRow("signal source") << qint64(1) << "x" << "T:Signal Source";
    QTest::newRow("ipc") << qint64(2) << "x" << "T:IPC";
    QTest::newRow("own name") << qint64(3) << QStringLiteral("大厅") << QStringLiteral("大厅");
    // The shift binds tighter than the |, so this is 4294967297, whose low 32 bits equal 1. Cut
    // down to an int it would be taken for the signal source; compared in full it keeps its own
    // name.
    QTest::newRow("high bits") << (qint64(1) << 32 | 1) << "Far" << "Far";
}

void tst_TxtRc::signalSourceName()
{
    QFETCH(qint64, id);
    QFETCH(QString, name);
    QFETCH(QString, text);
    COrgBean org;
    org.lOrgId = id;
    // toStdString() encodes as UTF-8, which is what the row with a Chinese name relies on.
    org.strName = name.toStdString();
    QCOMPARE(TxtRc::SignalSourceName(org), text);
}

void tst_TxtRc::fillManufacturers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("editable");

    QTest::newRow("first listed") << "TP-LINK" << "T:TP-LINK" << 0;
    QTest::newRow("RUISION") << "RUISION" << "T:RUISION" << 0;
    QTest::newRow("last listed") << "HIKVISION_NEW" << "T:HIKVISION_NEW" << 0;
    // Custom1 to Custom32 are translated like the listed makers, but their names stay editable.
    QTest::newRow("Custom1") << "Custom1" << "T:Custom1" << 1;
    QTest::newRow("Custom32") << "Custom32" << "T:Custom32" << 1;
    // Just past the numbered range, so the name comes back as it is. Custom0 and Custom01 check
    // the lower end and that a leading zero does not count as Custom1.
    QTest::newRow("Custom33") << "Custom33" << "Custom33" << 1;
    QTest::newRow("Custom0") << "Custom0" << "Custom0" << 1;
    QTest::newRow("Custom01") << "Custom01" << "Custom01" << 1;
    // Names are matched with case, so this is not the listed TP-LINK.
    QTest::newRow("lower case") << "tp-link" << "tp-link" << 1;
    QTest::newRow("utf-8") << QStringLiteral("自定义协议") << QStringLiteral("自定义协议") << 1;
    QTest::newRow("empty") << "" << "" << 1;
}

void tst_TxtRc::fillManufacturers()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, editable);
    CCustomProtocolInfo entry;
    entry.strName = name.toStdString();
    // Starts at 1 so that the 0 expected for listed makers can only come from the call.
    entry.bNameEditable = 1;
    QCOMPARE(TxtRc::FillManufacturers(entry), text);
    QCOMPARE(entry.bNameEditable, editable);
    // The display text is the return value; the stored name must not be replaced by its
    // translation.
    QCOMPARE(QString::fromStdString(entry.strName), name);
}

void tst_TxtRc::resourceIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("iface");
    QTest::addColumn<QByteArray>("flags"); // p ptz, f fisheye, m multi-lens, a camera audio
    QTest::addColumn<qint64>("device");
    QTest::addColumn<QString>("icon");

    // Local inputs (type 10): online when the state is not 0.
    QTest::newRow("bnc online") << 10 << 1 << 0 << 0 << QByteArray() << kRecorder << "BNC.png";
    // An offline BNC input shows the plain offline icon even when the signal state is 2. VGA below
    // has separate icons: state 1 gives not connected, 2 no signal and 0 offline.
    QTest::newRow("bnc no signal") << 10 << 0 << 2 << 0 << QByteArray() << kRecorder << "BNC_offline.png";
    QTest::newRow("vga not connected") << 10 << 0 << 1 << 1 << QByteArray() << kRecorder << "VGA_notconnected.png";
    QTest::newRow("vga no signal") << 10 << 0 << 2 << 1 << QByteArray() << kRecorder << "VGA_nosignal.png";
    QTest::newRow("vga offline") << 10 << 0 << 0 << 1 << QByteArray() << kRecorder << "VGA_offline.png";
    // The signal state matters only while the input is offline: here it is 1, yet the online icon
    // is expected.
    QTest::newRow("hdmi state 2 online") << 10 << 2 << 1 << 2 << QByteArray() << kRecorder << "HDMI.png";
    // The blank is part of the resource's file name, here and in the matching not-connected icon.
    // Tidying it only in this row would break the comparison.
    QTest::newRow("dvi-d no signal") << 10 << 0 << 2 << 3 << QByteArray() << kRecorder << "DVI_D_ nosignal.png";
    QTest::newRow("dvi-i not connected") << 10 << 0 << 1 << 4 << QByteArray() << kRecorder << "DVI_I_notconnected.png";
    QTest::newRow("dp not connected") << 10 << 0 << 1 << 5 << QByteArray() << kRecorder << "DP_offline.png";
    QTest::newRow("sdi online") << 10 << 1 << 0 << 6 << QByteArray() << kRecorder << "SDI.png";
    QTest::newRow("rj45 no signal") << 10 << 0 << 2 << 7 << QByteArray() << kRecorder << "RJ45_offline.png";
    // An interface type outside 0 to 7 is shown as DVI-D, below the range as well as above it.
    QTest::newRow("iface 9 as dvi-d") << 10 << 0 << 1 << 9 << QByteArray() << kRecorder << "DVI_D_ notconnected.png";
    QTest::newRow("iface -1 as dvi-d") << 10 << 1 << 0 << -1 << QByteArray() << kRecorder << "DVI_D.png";

    // Video channels: online only with state 1.
    QTest::newRow("ptz before fisheye") << 0 << 1 << 0 << 0 << QByteArray("pf") << kRecorder << "chn_video_ptz.png";
    // State 2 counts as offline for a video channel, although it is online for a local input.
    QTest::newRow("ptz state 2 offline") << 0 << 2 << 0 << 0 << QByteArray("p") << kRecorder << "chn_video_ptz_offline.png";
    // When several flags are set, PTZ comes first, then fisheye, then multi-lens.
    QTest::newRow("fisheye offline") << 0 << 0 << 0 << 0 << QByteArray("fm") << kRecorder << "chn_video_fishEye_offline.png";
    // The lens flag also wins over the encoder's HDMI icons, which are used when none of the three
    // flags is set.
    QTest::newRow("multi-lens") << 0 << 1 << 0 << 0 << QByteArray("m") << kEncoder << "chn_video_moreEye.png";
    QTest::newRow("encoder online") << 0 << 1 << 2 << 0 << QByteArray() << kEncoder << "HDMI.png";
    QTest::newRow("encoder not connected") << 0 << 0 << 1 << 0 << QByteArray() << kEncoder << "HDMI_notconnected.png";
    QTest::newRow("encoder no signal") << 0 << 0 << 2 << 0 << QByteArray() << kEncoder << "HDMI_nosignal.png";
    QTest::newRow("encoder offline") << 0 << 2 << 0 << 0 << QByteArray() << kEncoder << "HDMI_offline.png";
    // The same kind 16 as the encoder, but the site file gives it class 1, so its channel gets the
    // ordinary video icon.
    QTest::newRow("kind 16 decoder") << 0 << 1 << 0 << 0 << QByteArray() << kDecodingEncoder << "chn_video.png";
    QTest::newRow("recorder online") << 0 << 1 << 0 << 0 << QByteArray() << kRecorder << "chn_video.png";
    // The signal state 1 has no effect here; only encoder channels and local inputs tell it apart.
    QTest::newRow("recorder offline") << 0 << 0 << 1 << 0 << QByteArray() << kRecorder << "chn_video_offline.png";
    // A device the service does not know is treated like an ordinary one, so the channel still
    // gets an icon.
    QTest::newRow("unknown device") << 0 << 1 << 0 << 0 << QByteArray() << kUnknownDevice << "chn_video.png";

    // Other types.
    QTest::newRow("decoder output") << 1 << 1 << 0 << 0 << QByteArray() << kRecorder << "chn_dc.png";
    QTest::newRow("alarm in offline") << 2 << 0 << 0 << 0 << QByteArray() << kRecorder << "chn_switch_offline.png";
    QTest::newRow("alarm out") << 3 << 1 << 0 << 0 << QByteArray() << kRecorder << "chn_switch.png";
    QTest::newRow("camera audio") << 4 << 1 << 0 << 0 << QByteArray("a") << kRecorder << "chn_audio_cam.png";
    QTest::newRow("recorder audio off") << 4 << 0 << 0 << 0 << QByteArray() << kRecorder << "chn_audio_nvr_offline.png";
    QTest::newRow("alarm point") << 6 << 1 << 0 << 0 << QByteArray() << kRecorder << "chn_da_point.png";
    QTest::newRow("door offline") << 7 << 0 << 0 << 0 << QByteArray() << kRecorder << "chn_da_door_offline.png";
    QTest::newRow("ring") << 9 << 1 << 0 << 0 << QByteArray() << kRecorder << "chn_ring.png";
    // The PTZ flag is set but has no effect, because a type without icons is given an empty path.
    QTest::newRow("type 5") << 5 << 1 << 0 << 0 << QByteArray("p") << kRecorder << "";
    QTest::newRow("type 8") << 8 << 1 << 0 << 0 << QByteArray() << kRecorder << "";
    QTest::newRow("type 11") << 11 << 1 << 0 << 0 << QByteArray() << kRecorder << "";
    QTest::newRow("type -1") << -1 << 1 << 0 << 0 << QByteArray() << kRecorder << "";
}

void tst_TxtRc::resourceIcon()
{
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(int, signal);
    QFETCH(int, iface);
    QFETCH(QByteArray, flags);
    QFETCH(qint64, device);
    QFETCH(QString, icon);

    CChannelBean channel;
    // The channel id and nDevId both name the same device, so the test holds whichever of the two
    // leads to it.
    channel.lChnId = MakeChnId(1, device);
    channel.nDevId = device;
    channel.nChnType = type;
    channel.nStatus = status;
    channel.nSignalState = signal;
    channel.nInterfaceType = iface;
    channel.bPtz = flags.contains('p');
    channel.bFishEye = flags.contains('f');
    channel.bMultiLens = flags.contains('m');
    channel.bCameraAudio = flags.contains('a');
    // An empty name in a row means no path at all, so the folder prefix must not be added to it.
    const QString strExpected = icon.isEmpty() ? QString() : QStringLiteral(":/pic/tree_node/") + icon;
    QCOMPARE(TxtRc::ResourceIconPath(channel), strExpected);
    // Comparing strings would not notice a misspelt or missing picture, so the file is looked up
    // in the compiled-in resources as well.
    if (!strExpected.isEmpty())
        QVERIFY2(QFile::exists(strExpected), qPrintable(strExpected));
}

void tst_TxtRc::deviceIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("online");
    QTest::addColumn<QString>("offline");
    QTest::addColumn<QString>("switcher");

    QTest::newRow("gh") << 132 << "dev_gh_online.png" << "dev_gh_offline.png" << "dev_gh.png";
    QTest::newRow("kvm") << 136 << "dev_KVM_online.png" << "dev_KVM_offline.png" << "dev_KVM.png";
    // Kind 128 and kind 0 give the same three icons, so a kind without pictures of its own is
    // shown as a decoder.
    QTest::newRow("decoder 128") << 128 << "dev_dc_online.png" << "dev_dc_offline1.png" << "fulllogindev_dc.png";
    QTest::newRow("other") << 0 << "dev_dc_online.png" << "dev_dc_offline1.png" << "fulllogindev_dc.png";
}

void tst_TxtRc::deviceIcons()
{
    QFETCH(int, kind);
    QFETCH(QString, online);
    QFETCH(QString, offline);
    QFETCH(QString, switcher);
    const QString strDir = QStringLiteral(":/pic/tree_node/");
    QCOMPARE(TxtRc::LoginDevIcon(kind, true), strDir + online);
    QCOMPARE(TxtRc::LoginDevIcon(kind, false), strDir + offline);
    QCOMPARE(TxtRc::DevIcon(kind), strDir + switcher);
    // A wrong name could agree in the code and in the row, so the pictures themselves must exist
    // too.
    for (const QString& strFile : {online, offline, switcher})
        QVERIFY2(QFile::exists(strDir + strFile), qPrintable(strFile));
}

void tst_TxtRc::rightsEnabled()
{
    QWidget widget;
    TxtRc::SetRightsEnabled(&widget, false);
    QVERIFY(!widget.isEnabled());
    QCOMPARE(widget.toolTip(), QStringLiteral("T:No Rights"));
    // Enabling again has to clear the tooltip as well, or a usable widget would go on claiming
    // that the rights are missing.
    TxtRc::SetRightsEnabled(&widget, true);
    QVERIFY(widget.isEnabled());
    QVERIFY(widget.toolTip().isEmpty());
    TxtRc::SetRightsEnabled(nullptr, true); // no crash
}

void tst_TxtRc::defaultButton()
{
    QDialog dialog;
    QPushButton* pFirst = new QPushButton(QStringLiteral("first"), &dialog);
    QPushButton* pSecond = new QPushButton(QStringLiteral("second"), &dialog);
    // The first button starts as the default, so the test sees the role being taken away from it
    // and not just given to the second.
    pFirst->setDefault(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    TxtRc::SetDefaultButton(pSecond);
    QVERIFY(pSecond->isDefault());
    QVERIFY(!pFirst->isDefault());
    // Asks the dialog for its own focus child, which is known even while the window is not the
    // active one.
    QCOMPARE(dialog.focusWidget(), pSecond);

    // Enter presses the default button.
    QSignalSpy spy(pSecond, &QPushButton::clicked);
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The key goes to the dialog and not to the button, so the click can only come from QDialog's
    // handling of its default button.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    TxtRc::SetDefaultButton(nullptr); // no crash
}

void tst_TxtRc::crashMessage()
{
    // The marks show where each separately translated piece begins: the error notice, the request
    // to click OK and the path label. The path itself is appended without translation.
    QCOMPARE(TxtRc::CrashMessage(QStringLiteral("/data/dump/err.zip")),
             QStringLiteral("T:The program ran into an error during its last run. Error info has been collected and saved."
                            " T:Please click OK to continue.\n\nT:File path:\n/data/dump/err.zip"));
    // Without a path the message still ends with the label and its line break.
    QVERIFY(TxtRc::CrashMessage(QString()).endsWith(QStringLiteral("T:File path:\n")));
}

// Widgets, dialogs and key events need a full QApplication, which this macro creates before the
// tests run.
QTEST_MAIN(tst_TxtRc)
#include "tst_txt_rc.moc"
