// The operation log page on the demo service as the demo administrator
// (level 1): the user limit of the condition, paging with its clamps, the
// time check and the CSV export on its worker thread; control characters of
// names, stored before or after they were escaped, shown and exported
// escaped.
#include "tests/control_chars.h"
#include "oplog/log_export_thread.h"
#include "oplog/log_form.h"
#include "oplog/log_model.h"

#include "framework/csv_writer.h"
#include "framework/tableviewex.h"
#include "svc/oplog/oplog.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "widgets/inputs/customedit.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Only the name and the level are filled in, which is what the tests of UserRestriction() vary.
CUserBean user(const char* name, int level)
{
    CUserBean u;
    u.strUserName = name;
    u.nUserLevel = level;
    return u;
}

// Type and module are derived from the code by OpLog::Classify(), so a record cannot contradict
// its own code. The time is the same for all records made here, so a test that expects an order
// among them relies on the order in which they were added.
CLogBean record(const char* name, int code, const QString& p1, const QString& p2 = QString())
{
    CLogBean r;
    OpLog::Classify(code, r.nLogType, r.nLogModule);
    r.strUserName = name;
    r.nLogCode = code;
    r.strLogTime = "2025-02-01 10:00:00";
    r.strParam1 = p1.toStdString();
    r.strParam2 = p2.toStdString();
    return r;
}

using test_text::HasControl;

} // namespace

// The tests share one demo site and its log, and records added by one test stay for the next. The
// order of the slots therefore counts: exportedDescription adds records of "operator", one of them
// with code 84, and would upset the exact counts of pagesOfAQuery and exportWritesEveryRecord if
// it ran before them.
class tst_LogForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void userRestriction_data();
    void userRestriction();
    void pagesOfAQuery();
    void typedPageClamped();
    void timeSpanChecked();
    void exportWritesEveryRecord();
    void controlCharactersEscaped();
    void exportedDescription_data();
    void exportedDescription();

private:
    // The texts of op_log.column, as stored.
    QStringList StoredColumn(const char* column);
    // Filters on a user name and queries.
    void QueryUser(LogForm& form, const QString& strName);
    // Exports what the page found to a file of the name: the file's text
    // after its byte-order mark; false when the export or the file fails.
    bool Exported(LogForm& form, const QString& strName, QByteArray& data);

    // Holds the service's database as well as the exported files. As a member it outlives
    // cleanupTestCase, so the directory is removed only after the service has been dropped.
    QTemporaryDir m_oDir;
};

void tst_LogForm::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    std::list<CLogBean> lst;
    // 45 records make two full pages of 20 and a last one of 5, the numbers that pagesOfAQuery
    // expects.
    for (int i = 0; i < 45; ++i)
        lst.push_back(record("operator", 44, QString()));
    QCOMPARE(svc_test::AddOperationLogs(lst), 0);
    lst.clear();
    // The three texts cover a quoted formula, a comma together with quotes, and characters outside
    // ASCII. The list was cleared first, since the 45 records would otherwise be added twice.
    lst.push_back(record("operator", 84, QStringLiteral("=HYPERLINK(\"x\")")));
    lst.push_back(record("operator", 84, QStringLiteral("Hall, \"North\"")));
    lst.push_back(record("operator", 84, QStringLiteral("大厅 1")));
    QCOMPARE(svc_test::AddOperationLogs(lst), 0);
}

void tst_LogForm::cleanupTestCase()
{
    demo_service::Drop();
}

void tst_LogForm::userRestriction_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("condition");
    const std::list<CUserBean> users{user("root", 0), user("admin", 1), user("boss", 1), user("o'neil", 2),
                                     user("operator", 2)};
    // An empty condition means no restriction at all.
    QTest::newRow("super administrator") << 0 << QString() << QString();
    // An operator sees only his own records. The quote in the name is doubled, as a literal in SQL
    // needs it.
    QTest::newRow("operator") << 2 << QString() << "fl_log_user = 'o''neil' ";
    // An administrator sees himself and the users of level 2; "root" and the other administrator
    // "boss" are left out of the list.
    QTest::newRow("administrator") << 1 << QString() << "fl_log_user IN ('admin','o''neil','operator') ";
    // A filter that is already there stays in front, and the user term is joined to it with AND.
    // The trailing blank is part of the expected text.
    QTest::newRow("administrator with a filter")
        << 1 << "fl_log_type= 1 " << "fl_log_type= 1 AND fl_log_user IN ('admin','o''neil','operator') ";
}

void tst_LogForm::userRestriction()
{
    QFETCH(int, level);
    QFETCH(QString, where);
    QFETCH(QString, condition);
    // Two users have level 1 and two have level 2, so the result shows who is left out as well as
    // who is let in.
    const std::list<CUserBean> users{user("root", 0), user("admin", 1), user("boss", 1), user("o'neil", 2),
                                     user("operator", 2)};
    const CUserBean me = user(level == 2 ? "o'neil" : level == 1 ? "admin" : "root", level);
    const QString text = LogForm::UserRestriction(me, users, where);
    QCOMPARE(text, condition);
    // The service takes what the page builds.
    unsigned count = 0;
    // Comparing texts does not show that the condition can be run, so it is also handed to the
    // service, the empty one included. The temporary from toUtf8() lives until the end of the full
    // expression, so the pointer holds during the call.
    QCOMPARE(CServiceManager::GetInstance()->LogQueryElement(text.toUtf8().constData(), &count), 0);
}

bool tst_LogForm::Exported(LogForm& form, const QString& strName, QByteArray& data)
{
    // Created before the export starts, so that the end of the worker thread cannot be missed.
    QSignalSpy spy(&form, &LogForm::sigExportFinished);
    const QString strFile = m_oDir.filePath(strName);
    // Evaluated from left to right: the export must start, then report within 10 seconds, and only
    // then is the result read, which must be 0.
    if (!form.ExportTo(strFile) || !spy.wait(10000) || spy.at(0).at(0).toInt() != 0)
        return false;
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    // The mark is required, not just tolerated. It is cut off afterwards so that callers can
    // compare from the header line on.
    if (!data.startsWith(CsvWriter::Bom()))
        return false;
    data.remove(0, CsvWriter::Bom().size());
    return true;
}

void tst_LogForm::QueryUser(LogForm& form, const QString& strName)
{
    // Sets only the user filter and then queries; filters the caller has set before stay in force
    // and narrow the result further.
    form.findChild<QCheckBox*>(QStringLiteral("userCheckBox"))->setChecked(true);
    form.findChild<CustomEdit*>(QStringLiteral("editUser"))->setText(strName);
    form.on_queryBtn_clicked();
}

void tst_LogForm::pagesOfAQuery()
{
    LogForm form;
    // The demo administrator sees the operators' records through the list term.
    QVERIFY(form.TotalCount() >= 48);
    form.findChild<QCheckBox*>(QStringLiteral("subjectCheckBox"))->setChecked(true);
    QComboBox* pType = form.findChild<QComboBox*>(QStringLiteral("cbxSubject"));
    // This subject keeps the 45 records with code 44 and drops the three with code 84 that
    // initTestCase added for the same user.
    pType->setCurrentIndex(2);
    QueryUser(form, QStringLiteral("operator"));
    QCOMPARE(form.TotalCount(), 45u);
    QCOMPARE(form.PageCount(), 3u);
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("pageLabel"))->text(), QStringLiteral("/3"));
    // The last page holds what is left after two full ones: 45 - 40 = 5.
    form.on_lastBtn_clicked();
    QCOMPARE(form.Records().size(), 5);
    // Pages count from 0, so 2 is the last of three, and a further step forward stays there.
    form.on_nextBtn_clicked();
    QCOMPARE(form.CurrentPage(), 2u);
    form.on_firstPageBtn_clicked();
    // Going back from page 0 must also stay; the page number is unsigned and would otherwise wrap
    // to a huge value.
    form.on_prevBtn_clicked();
    QCOMPARE(form.CurrentPage(), 0u);
    QCOMPARE(form.Records().size(), 20);
}

void tst_LogForm::typedPageClamped()
{
    LogForm form;
    QueryUser(form, QStringLiteral("operator"));
    CustomEdit* pEdit = form.findChild<CustomEdit*>(QStringLiteral("pageEdit"));
    // The field counts pages from 1 and CurrentPage() from 0. A typed -4 becomes 1 in the field
    // and page 0; a typed 99 becomes the page count in the field and the page count less one
    // inside. The corrected number is written back to the field.
    pEdit->setText(QStringLiteral("-4"));
    form.setCurrentPage();
    QCOMPARE(pEdit->text(), QStringLiteral("1"));
    QCOMPARE(form.CurrentPage(), 0u);
    pEdit->setText(QStringLiteral("99"));
    form.setCurrentPage();
    QCOMPARE(pEdit->text(), QString::number(form.PageCount()));
    QCOMPARE(form.CurrentPage(), form.PageCount() - 1);
    // Nothing found: page 0, no wrap below it.
    QueryUser(form, QStringLiteral("nobody at all"));
    QCOMPARE(form.PageCount(), 0u);
    pEdit->setText(QStringLiteral("5"));
    form.setCurrentPage();
    QCOMPARE(pEdit->text(), QStringLiteral("0"));
    QCOMPARE(form.CurrentPage(), 0u);
    // The label keeps "/1" although PageCount() is 0 and the field shows 0.
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("pageLabel"))->text(), QStringLiteral("/1"));
    QVERIFY(form.Records().isEmpty());
}

void tst_LogForm::timeSpanChecked()
{
    // Constructed before the form, so a notice given while the page opens would show up in the
    // exact comparison below.
    test_notices::Notices notices;
    LogForm form;
    const quint32 before = form.TotalCount();
    form.findChild<QCheckBox*>(QStringLiteral("timeCheckBox"))->setChecked(true);
    // Start and end get the same moment, the edge of the rule: an equal time is refused too, not
    // only a later start.
    const QDateTime at(QDate(2025, 2, 1), QTime(10, 0));
    form.findChild<QDateTimeEdit*>(QStringLiteral("startTimeEdit"))->setDateTime(at);
    form.findChild<QDateTimeEdit*>(QStringLiteral("endTimeEdit"))->setDateTime(at);
    form.on_queryBtn_clicked();
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("The start time should be earlier than the end time.")});
    // A refused query leaves the earlier result in place.
    QCOMPARE(form.TotalCount(), before);
}

void tst_LogForm::exportWritesEveryRecord()
{
    LogForm form;
    form.findChild<QCheckBox*>(QStringLiteral("OpCheckBox"))->setChecked(true);
    // This operation together with the user "operator" leaves the three records with code 84 from
    // initTestCase.
    form.findChild<QComboBox*>(QStringLiteral("cbxOper"))->setCurrentIndex(9);
    QueryUser(form, QStringLiteral("operator"));
    QCOMPARE(form.TotalCount(), 3u);
    QByteArray data;
    QVERIFY(Exported(form, QStringLiteral("log.csv"), data));
    // The file ends with a line end, which would give an empty last part; skipping it leaves the
    // header and three records, four lines.
    const QStringList lines = QString::fromUtf8(data).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Log Time,Username,Log Description"));
    // Newest first, each description the filled template; quotes doubled,
    // commas quoted.
    QCOMPARE(lines[1], QStringLiteral("2025-02-01 10:00:00,operator,add video wall(大厅 1)"));
    QCOMPARE(lines[2], QStringLiteral("2025-02-01 10:00:00,operator,\"add video wall(Hall, \"\"North\"\")\""));
    // This description has no comma: the quotes alone are enough for the field to be quoted. It
    // begins with the words of the template, not with the equals sign of the parameter.
    QCOMPARE(lines[3], QStringLiteral("2025-02-01 10:00:00,operator,\"add video wall(=HYPERLINK(\"\"x\"\"))\""));
    // The header is not counted among the written records.
    QCOMPARE(form.ExportThread()->Written(), 3u);
}

// Reads the database file through a connection of its own, past the service, because the service
// escapes texts as it reads them and would hide what is really stored.
QStringList tst_LogForm::StoredColumn(const char* column)
{
    const QString connection = QStringLiteral("log_form_read");
    QStringList out;
    {
        // The block ends the life of the database handle and the query before removeDatabase(),
        // which Qt requires: a connection still in use cannot be removed cleanly. If the file does
        // not open, the list stays empty.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_oDir.filePath(QStringLiteral("wallclient.db")));
        if (db.open()) {
            QSqlQuery q(db);
            // A column name cannot be bound as a value, so it is put into the text; the callers
            // pass fixed names only.
            q.exec(QStringLiteral("SELECT %1 FROM op_log WHERE code = 84 AND user_name LIKE 'admin%'")
                       .arg(QLatin1String(column)));
            while (q.next())
                out << q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return out;
}

// A line written now is stored escaped; one an older program stored raw is
// escaped as it is read: the table, the details (the table's texts) and the
// export carry neither raw.
void tst_LogForm::controlCharactersEscaped()
{
    // A tab and the Unicode line separator U+2028: one control character from the ASCII range and
    // one break far outside it.
    const QString tabbed = QStringLiteral("Tab\tCam") + QChar(0x2028) + QStringLiteral("x");
    QCOMPARE(svc_test::AddOperationLogs({record("admin", 84, tabbed, QStringLiteral("Esc\x1bGroup"))}), 0);
    // Without a stored row the loops below would check nothing and still pass.
    QVERIFY(!StoredColumn("param1").isEmpty());
    for (const char* column : {"param1", "param2", "user_name"}) {
        for (const QString& text : StoredColumn(column))
            QVERIFY2(!HasControl(text), column);
    }
    {
        // Writing straight into the table goes around the escaping that the service does when it
        // stores a line, which leaves a raw record for the reading side to deal with.
        const QString connection = QStringLiteral("log_form_write");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_oDir.filePath(QStringLiteral("wallclient.db")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO op_log (log_time, user_name, log_type, module, result, code,"
                                             " param1, param2, dev_name) VALUES ('2025-02-01 11:00:00', ?, 2, 9, 0,"
                                             " 84, ?, '', '')")));
            q.addBindValue(QStringLiteral("admin"));
            // Mixes an escape sequence, a line end, the control character 0x9b and two characters
            // that steer text direction. In the literal, \x1b ends at the bracket because that is
            // not a hex digit.
            q.addBindValue(QStringLiteral("Old\x1b[31mWall\r\n") + QChar(0x9b) + QChar(0x2066) + QChar(0x202e));
            QVERIFY(q.exec());
        }
        // Called outside the inner block, when the handle and the query are gone.
        QSqlDatabase::removeDatabase(connection);
    }

    LogForm form;
    form.findChild<QCheckBox*>(QStringLiteral("OpCheckBox"))->setChecked(true);
    form.findChild<QComboBox*>(QStringLiteral("cbxOper"))->setCurrentIndex(9);
    // The user filter is switched off, so the page shows whatever the logged-in administrator may
    // see, his own two records among them.
    form.findChild<QCheckBox*>(QStringLiteral("userCheckBox"))->setChecked(false);
    form.on_queryBtn_clicked();
    QStringList shown;
    const QAbstractItemModel* model = form.Table()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column)
            shown << model->index(row, column).data().toString();
    }
    // Joined into one text, so the checks need not know which row or column holds a record.
    const QString all = shown.join(QLatin1Char('|'));
    QVERIFY2(all.contains(QStringLiteral("Tab\\x09Cam\\u2028x")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("Old\\x1b[31mWall  \\x9b\\u2066\\u202e")), qPrintable(all));
    QVERIFY2(!HasControl(all), qPrintable(all));

    QByteArray data;
    QVERIFY(Exported(form, QStringLiteral("escaped.csv"), data));
    const QString text = QString::fromUtf8(data);
    QVERIFY2(text.contains(QStringLiteral("Old\\x1b[31mWall  \\x9b\\u2066\\u202e")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Tab\\x09Cam\\u2028x")), qPrintable(text));
    // The line ends of the file are control characters themselves, so the text is split at them
    // before each line is checked.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        QVERIFY2(!HasControl(line), qPrintable(line));
}

void tst_LogForm::exportedDescription_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("description");
    // The template with the first parameter, and the second when there is
    // one; the result, the level text and the playback times stay out.
    QTest::newRow("user level as stored") << 9 << "guard" << "1" << 0 << "add user(guard)(1)";
    // The result 5070 leaves no trace in the expected text; compare the login line at the end,
    // where the cause is written out.
    QTest::newRow("failed configuration") << 79 << "enabled" << "Gate" << 5070
                                          << "configure recording plan(enabled) of camera(Gate)";
    QTest::newRow("system configuration filled") << 39 << "video" << "on" << 0
                                                 << "modify the system configuration items(video)(on)";
    // The stored parameter goes in as it is, moments included, and the placeholders %2 to %5
    // remain in the text.
    QTest::newRow("playback moments as stored")
        << 45 << "Gate/s1700000000/e1700003600" << "" << 0
        << "start playback(Gate/s1700000000/e1700003600)(start time:%2 %3, end time:%4 %5)";
    // The template names %2 before %1. With an empty second parameter only %1 is replaced and %2
    // stays visible.
    QTest::newRow("only the first parameter") << 61 << "PTZ 1" << "" << 0 << "set preset(%2) for device[PTZ 1]";
    QTest::newRow("no parameter") << 9 << "" << "" << 0 << "add user(%1)(%2)";
    // A "%1" inside a parameter is plain text and must not be filled in again.
    QTest::newRow("parameter naming a placeholder") << 84 << "%1 hall" << "" << 0 << "add video wall(%1 hall)";
    QTest::newRow("login line") << 1 << "operator" << "5013" << 5013
                                << "User operator login, result: failed, cause: incorrect password (5013)";
}

void tst_LogForm::exportedDescription()
{
    QFETCH(int, code);
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(int, result);
    QFETCH(QString, description);
    // One record on a device of the row's own name, found by that name.
    const QString strDevice = QString::fromLatin1(QTest::currentDataTag());
    CLogBean oRecord = record("operator", code, p1, p2);
    oRecord.nResult = result;
    QCOMPARE(svc_test::AddOperationLogs({oRecord}, strDevice), 0);
    LogForm form;
    form.findChild<QCheckBox*>(QStringLiteral("devNameCheckBox"))->setChecked(true);
    form.findChild<CustomEdit*>(QStringLiteral("editDevName"))->setText(strDevice);
    QueryUser(form, QStringLiteral("operator"));
    QCOMPARE(form.TotalCount(), 1u);
    QByteArray data;
    QVERIFY(Exported(form, QStringLiteral("description.csv"), data));
    // Split at the line feed alone, so the carriage return stays at the end of each line and has
    // to be part of the expected text.
    const QList<QByteArray> lines = data.split('\n');
    QCOMPARE(lines.size(), 3); // the header, the record, nothing after its line end
    // The expected text passes through CsvWriter::Field(), so the rows can list plain
    // descriptions; the quoting itself is compared literally in exportWritesEveryRecord.
    QCOMPARE(lines[1], QByteArray("2025-02-01 10:00:00,operator,") + CsvWriter::Field(description).toUtf8() + '\r');
}

QTEST_MAIN(tst_LogForm)
#include "tst_log_form.moc"
