// The operation log's descriptions: templates filled with the record's
// parameters, user levels, playback times and the result sentence.
#include "oplog/log_model.h"

#include "framework/txt_logstr.h"

#include <QDateTime>
#include <QLocale>
#include <QtTest>

namespace {

// Builds a record with a fixed user and time, so the expected texts can all start with "User
// admin" unless a test replaces the name. Leaving out the result gives 0, which the descriptions
// word as succeeded.
CLogBean rec(int type, int module, int code, const char* p1, const char* p2, int result = 0)
{
    CLogBean r;
    r.nLogType = type;
    r.nLogModule = module;
    r.nLogCode = code;
    r.strParam1 = p1;
    r.strParam2 = p2;
    r.nResult = result;
    r.strUserName = "admin";
    r.strLogTime = "2025-01-01 10:00:00";
    return r;
}

} // namespace

// Qt Test calls each private slot as a test in the order declared, except that description_data()
// is run first to supply the rows for description().
class tst_LogModel : public QObject
{
    Q_OBJECT
private slots:
    void description_data();
    void description();
    void playbackTimes();
    void fillTemplateIsOnePass();
    void exportDescription();
    void modelRowsAndSort();
};

// Type, module and code pick the template, p1 and p2 fill it, and result decides the closing
// sentence. The column names and types must match the QFETCH lines in description(), or the fetch
// aborts the test.
void tst_LogModel::description_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("user level 1") << 1 << 4 << 9 << "guard" << "1" << 0
                                  << "User admin add user(guard)(Administrator), operation result: succeeded";
    // A numeric level that has no name gives empty parentheses; the 7 itself is not shown.
    QTest::newRow("unknown level empty") << 1 << 4 << 9 << "guard" << "7" << 0
                                         << "User admin add user(guard)(), operation result: succeeded";
    // Not a number (a role name of an older line) as stored, not the super
    // administrator.
    QTest::newRow("older line's role name") << 1 << 4 << 9 << "guard" << "Night Auditors" << 0
                                            << "User admin add user(guard)(Night Auditors), operation result: succeeded";
    QTest::newRow("no level") << 1 << 4 << 10 << "guard,cook" << "" << 0
                              << "User admin delete user(guard,cook)(), operation result: succeeded";
    // The second parameter is translated as a user level only for certain records: here "on"
    // passes through untouched.
    QTest::newRow("system configuration filled")
        << 1 << 5 << 39 << "video" << "on" << 0
        << "User admin modify the system configuration items(video)(on), operation result: succeeded";
    // A nonzero result adds both the reason's text and, in parentheses, its number.
    QTest::newRow("failed with reason") << 1 << 2 << 79 << "enabled" << "Gate" << 5070
                                        << "User admin configure recording plan(enabled) of camera(Gate), operation "
                                           "result: failed, reason:you do not have permission(5070)";
    // The login template words the result itself, so no "operation result" sentence follows. 5013
    // is given both as the second parameter and as the result.
    QTest::newRow("login shows its template only") << 0 << 7 << 1 << "admin" << "5013" << 5013
                                                   << "User admin login, result: failed, cause: incorrect password (5013)";
    // This template names its second parameter first: "PTZ 1" lands in device[] although it is p1,
    // and the empty p2 leaves preset().
    QTest::newRow("missing parameter left empty") << 2 << 8 << 61 << "PTZ 1" << "" << 0
                                                  << "User admin set preset() for device[PTZ 1], operation result: "
                                                     "succeeded";
    // Without the time pieces the whole parameter is taken as the camera name. The blank left
    // after each "time:" is the one that separates date from time.
    QTest::newRow("code 45 not three pieces") << 2 << 0 << 45 << "Gate" << "" << 0
                                              << "User admin start playback(Gate)(start time: , end time: ), "
                                                 "operation result: succeeded";
}

void tst_LogModel::description()
{
    QFETCH(int, type);
    QFETCH(int, module);
    QFETCH(int, code);
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(int, result);
    QFETCH(QString, text);
    // The toUtf8() temporaries live until the end of the full expression, so the pointers stay
    // valid while rec() copies from them.
    QCOMPARE(LogModel::Description(
                 rec(type, module, code, p1.toUtf8().constData(), p2.toUtf8().constData(), result)),
             text);
}

void tst_LogModel::playbackTimes()
{
    // Built from local time and formatted back in local time below, so the test holds in any time
    // zone.
    const qint64 start = QDateTime(QDate(2025, 3, 4), QTime(8, 9, 10)).toSecsSinceEpoch();
    const qint64 end = start + 3600;
    // One parameter carries three pieces split by slashes: name, "s" plus start, "e" plus end, in
    // epoch seconds. On a machine set to UTC it reads Gate/s1741075750/e1741079350.
    const QByteArray p1 = QStringLiteral("Gate/s%1/e%2").arg(start).arg(end).toUtf8();
    const QLocale locale = QLocale::system();
    const QDateTime dtStart = QDateTime::fromSecsSinceEpoch(start), dtEnd = QDateTime::fromSecsSinceEpoch(end);
    // The expected text takes the short date and long time of the system locale, so it follows the
    // machine's settings instead of fixing one format.
    const QString expected = QStringLiteral("User admin start playback(Gate)(start time:%1 %2, end time:%3 %4), "
                                            "operation result: succeeded")
                                 .arg(locale.toString(dtStart.date(), QLocale::ShortFormat),
                                      locale.toString(dtStart.time(), QLocale::LongFormat),
                                      locale.toString(dtEnd.date(), QLocale::ShortFormat),
                                      locale.toString(dtEnd.time(), QLocale::LongFormat));
    QCOMPARE(LogModel::Description(rec(2, 0, 45, p1.constData(), "")), expected);
}

// Replacing one marker after another would turn a(%1)(%2) into a(%2)(%2) and then a(x)(x), losing
// the stored parameter.
void tst_LogModel::fillTemplateIsOnePass()
{
    // A parameter holding "%2" stays as it is.
    QCOMPARE(LogModel::FillTemplate(QStringLiteral("a(%1)(%2)"), {QStringLiteral("%2"), QStringLiteral("x")}),
             QStringLiteral("a(%2)(x)"));
    // The marker's number picks the argument, not its place in the text: %2 comes first here yet
    // takes "p".
    QCOMPARE(LogModel::FillTemplate(QStringLiteral("set preset(%2) for device[%1]"),
                                    {QStringLiteral("d"), QStringLiteral("p")}),
             QStringLiteral("set preset(p) for device[d]"));
    // Surplus arguments are dropped, not appended.
    QCOMPARE(LogModel::FillTemplate(QStringLiteral("no placeholder"), {QStringLiteral("x")}),
             QStringLiteral("no placeholder"));
    // Placeholders without an argument: empty, or kept.
    QCOMPARE(LogModel::FillTemplate(QStringLiteral("set preset(%2) for device[%1]"), {QStringLiteral("d")}),
             QStringLiteral("set preset() for device[d]"));
    QCOMPARE(LogModel::FillTemplate(QStringLiteral("set preset(%2) for device[%1]"), {QStringLiteral("d")}, true),
             QStringLiteral("set preset(%2) for device[d]"));
}

void tst_LogModel::exportDescription()
{
    // The template with the two parameters: no result sentence, the level
    // as its number.
    const CLogBean added = rec(1, 4, 9, "guard", "1");
    QCOMPARE(LogModel::ExportDescription(added), QStringLiteral("add user(guard)(1)"));
    QVERIFY(LogModel::ExportDescription(added) != LogModel::Description(added));
    // The failure code 5070 leaves no trace in the export.
    QCOMPARE(LogModel::ExportDescription(rec(2, 0, 44, "", "", 5070)), QStringLiteral("stop live view"));
    // A login line is its template alone, as on the page.
    const CLogBean login = rec(0, 7, 0, "admin", "");
    QCOMPARE(LogModel::ExportDescription(login), QStringLiteral("User admin login, result: succeeded"));
    QCOMPARE(LogModel::ExportDescription(login), LogModel::Description(login));
}

void tst_LogModel::modelRowsAndSort()
{
    // Stored in descending order of name, so the ascending sort has to swap them.
    QList<CLogBean> records{rec(0, 7, 0, "zed", ""), rec(0, 7, 0, "amy", "")};
    records[0].strUserName = "zed";
    records[1].strUserName = "amy";
    // The model works on the caller's list through a pointer, so the list must outlive it;
    // declared first, it is destroyed last.
    LogModel model(nullptr, &records);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    // A row past the end yields an invalid index, whose data is an empty QVariant.
    QCOMPARE(model.index(5, 0).data(), QVariant());
    // Sorting by column 1 orders by user name and rearranges the caller's list itself, which the
    // next check reads directly.
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(QString::fromStdString(records[0].strUserName), QStringLiteral("amy"));
    // Column 2 is the description, built with the record's own user name; row 0 now shows the
    // record that was second.
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("User amy login, result: succeeded"));
}

QTEST_MAIN(tst_LogModel)
#include "tst_log_model.moc"
