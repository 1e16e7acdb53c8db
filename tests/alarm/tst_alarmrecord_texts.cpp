// The alarm texts and colours every part of the client shows.

#include "alarm/alarmrecord_form.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QThread>
#include <QtTest>

// Checks the static functions of AlarmRecordForm that turn alarm codes into texts and colours,
// without building the form. The larger tables are data driven: QTest runs a test once for each
// row of its _data() function, and QFETCH reads the columns by name, so names and types must agree
// in both places. For codes outside the known ones the log is captured as well, since the empty
// text has to come with one logged line.
class tst_AlarmRecordTexts : public QObject
{
    Q_OBJECT
private slots:
    void typeText_data();
    void typeText();
    void unknownTypesAreLogged_data();
    void unknownTypesAreLogged();
    void subTypeNames();
    void levels_data();
    void levels();
    void categoriesBellsAndStatus();
    void textsFromTwoThreads();
};

void tst_AlarmRecordTexts::typeText_data()
{
    QTest::addColumn<bool>("bShort");
    QTest::addColumn<int>("nType");
    QTest::addColumn<QString>("strText");
    QTest::newRow("501 short") << true << 501 << "Motion Detection";
    // The long form adds "Started" to the text of a beginning alarm. An ended one, as 502 below,
    // reads the same in both forms.
    QTest::newRow("501 long") << false << 501 << "Motion Detection Started";
    QTest::newRow("502 short") << true << 502 << "Motion Detection Ended";
    QTest::newRow("502 long") << false << 502 << "Motion Detection Ended";
    QTest::newRow("505 long") << false << 505 << "Video Lost Started";
    QTest::newRow("601 short") << true << 601 << "Alarm Input";
    QTest::newRow("906 long") << false << 906 << "Defocus Detection Started";
    // Different codes may share a text: 3 and 9 here, then 22 and 26, and 25 and 300.
    QTest::newRow("3") << false << 3 << "Disk Abnormal";
    QTest::newRow("9") << false << 9 << "Disk Abnormal";
    QTest::newRow("22") << false << 22 << "High Temperature";
    QTest::newRow("26") << false << 26 << "High Temperature";
    QTest::newRow("25") << false << 25 << "Illegal Access";
    QTest::newRow("300") << false << 300 << "Illegal Access";
    QTest::newRow("19") << true << 19 << "Device Offline";
    QTest::newRow("314") << false << 314 << "Server Fault Cleared";
    QTest::newRow("904") << false << 904 << "Intrusion Detection";
    QTest::newRow("927") << false << 927 << "Fire Detection Alarm";
    QTest::newRow("1200") << false << 1200 << "Manual Alarm";
}

void tst_AlarmRecordTexts::typeText()
{
    QFETCH(bool, bShort);
    QFETCH(int, nType);
    QFETCH(QString, strText);
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(bShort, nType, 0), strText);
}

void tst_AlarmRecordTexts::unknownTypesAreLogged_data()
{
    QTest::addColumn<int>("nType");
    // 1201 lies just past 1200, the highest code in the table above; 0 and -5 cover zero and a
    // negative code.
    for (int n : {20, 36, 0, 1201, 600, -5})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void tst_AlarmRecordTexts::unknownTypesAreLogged()
{
    QFETCH(int, nType);
    svc_test::StartLogCapture();
    const QString strText = AlarmRecordForm::GetAlarmTypeText(false, nType, 0);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    // The lines are copied and the capture is stopped before the first check, because a failing
    // QVERIFY leaves the function at once and would otherwise leave the capture running for the
    // next test.
    svc_test::StopLogCapture();
    QVERIFY(strText.isEmpty());
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().level, 4);
    QCOMPARE(lines.first().source, QStringLiteral("alarmrecord_form"));
    QCOMPARE(lines.first().text, QStringLiteral("Invalid alarm type [%1]").arg(nType));
}

void tst_AlarmRecordTexts::subTypeNames()
{
    // The service's name, untranslated; the fixed text for an unknown one.
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(false, 701, 3), QStringLiteral("Fire Alarm"));
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(false, 801, 100401), QStringLiteral("Door Forced Open"));
    // The subtypes -1 and 5000 have no name, so the fixed text of the main type is given: 701 and
    // 801 each have their own.
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(false, 701, -1), QStringLiteral("Alarm Control Panel"));
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(true, 801, 5000), QStringLiteral("Door Access Control"));
}

void tst_AlarmRecordTexts::levels_data()
{
    QTest::addColumn<int>("nLevel");
    QTest::addColumn<QString>("strText");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("nLogLines");
    // The shown number is one higher than the stored level: 0 reads "Level 1" and 4 reads "Level
    // 5".
    QTest::newRow("0") << 0 << "Level 1" << QColor(255, 0, 0) << 0;
    QTest::newRow("1") << 1 << "Level 2" << QColor(250, 66, 9) << 0;
    QTest::newRow("2") << 2 << "Level 3" << QColor(255, 120, 0) << 0;
    QTest::newRow("3") << 3 << "Level 4" << QColor(254, 173, 16) << 0;
    QTest::newRow("4") << 4 << "Level 5" << QColor(255, 206, 57) << 0;
    // -1 and 5 lie just outside the range 0 to 4 and give an empty text, white and one log line.
    QTest::newRow("-1") << -1 << "" << QColor(255, 255, 255) << 1;
    QTest::newRow("5") << 5 << "" << QColor(255, 255, 255) << 1;
}

void tst_AlarmRecordTexts::levels()
{
    QFETCH(int, nLevel);
    QFETCH(QString, strText);
    QFETCH(QColor, color);
    QFETCH(int, nLogLines);
    svc_test::StartLogCapture();
    QCOMPARE(AlarmRecordForm::GetAlarmLevelText(nLevel), strText);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // Called after the capture has stopped, so the counted lines come from GetAlarmLevelText()
    // alone.
    QCOMPARE(AlarmRecordForm::GetAlarmLevelColor(nLevel), color);
    QCOMPARE(lines.size(), nLogLines);
    // For a valid level the list is empty, and first() must not be called on an empty list.
    if (nLogLines)
        QCOMPARE(lines.first().text, QStringLiteral("Invalid alarm level [%1]").arg(nLevel));
}

void tst_AlarmRecordTexts::categoriesBellsAndStatus()
{
    QCOMPARE(AlarmRecordForm::GetAlarmCategoryText(5000), QStringLiteral("Device"));
    QCOMPARE(AlarmRecordForm::GetAlarmCategoryText(5005), QStringLiteral("Alarm Control Panel"));
    QCOMPARE(AlarmRecordForm::GetAlarmCategoryText(5008), QStringLiteral("Event"));
    // 4999 and 5009 are the neighbours of the first and last category, 5000 and 5008.
    QVERIFY(AlarmRecordForm::GetAlarmCategoryText(4999).isEmpty());
    QVERIFY(AlarmRecordForm::GetAlarmCategoryText(5009).isEmpty());
    QCOMPARE(AlarmRecordForm::GetEmergencyBellName(0), QStringLiteral("Seho Emergency Bell"));
    QCOMPARE(AlarmRecordForm::GetEmergencyBellName(1), QStringLiteral("Hitec Emergency Bell"));
    QVERIFY(AlarmRecordForm::GetEmergencyBellName(2).isEmpty());
    QCOMPARE(AlarmRecordForm::GetAlarmStatusText(true), QStringLiteral("Acknowledged"));
    QCOMPARE(AlarmRecordForm::GetAlarmStatusText(false), QStringLiteral("Not Acknowledged"));
}

void tst_AlarmRecordTexts::textsFromTwoThreads()
{
    // An export worker and the GUI thread ask at once: independent texts.
    QStringList lstWorker;
    QThread* pThread = QThread::create([&lstWorker] {
        for (int i = 0; i < 2000; ++i)
            lstWorker << AlarmRecordForm::GetAlarmTypeText(false, 501, 0);
    });
    pThread->start();
    QStringList lstGui;
    // Runs while the worker may still be busy. Each thread fills its own list, and lstWorker is
    // read only after wait() has returned, so the lists need no lock.
    for (int i = 0; i < 2000; ++i)
        lstGui << AlarmRecordForm::GetAlarmTypeText(true, 501, 0) + AlarmRecordForm::GetAlarmLevelText(i % 5);
    QVERIFY(pThread->wait(30000));
    delete pThread;
    QCOMPARE(lstWorker.count(QStringLiteral("Motion Detection Started")), 2000);
    // Entry 7 joins the short text with level 7 % 5 = 2, which reads "Level 3"; there is no space
    // between the two parts.
    QCOMPARE(lstGui.at(7), QStringLiteral("Motion DetectionLevel 3"));
}

QTEST_MAIN(tst_AlarmRecordTexts)
#include "tst_alarmrecord_texts.moc"
