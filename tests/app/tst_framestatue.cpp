// The status bar: the newest alarm with its level square and count badge,
// the login line, and the presses that ask for the latest alarms.

#include "app/frame/framestatue.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/session/beans_session.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "app_test_env.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Drives the status bar through its public calls and reads back the texts, colours and visibility
// it ends up with, while one demo service runs for the whole suite. Alarms go in either as a
// CAlarmBean pointer through ShowLatestAlarm or as a FrameStatueAlarm through ShowAlarm, and tests
// that need a bar build their own, so no alarm carries over. The reader for type texts is static
// on FrameStatue: it is set before the first test and taken away after the last. The session
// belongs to the service and outlives a bar, so tests that log in also log out.
class tst_FrameStatue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void latestAlarm_data();
    void latestAlarm();
    void nextAlarmReplacesAll();
    void nullNoticeChangesNothing();
    void loginClearsAlarmAndWritesLogin();
    void loginLineNamesModelAndVersion_data();
    void loginLineNamesModelAndVersion();
    void levels_data();
    void levels();
    void pressesAskForAlarms();
    void badgeIsPainted();

private:
    // A member, so the directory exists for as long as the service works in it; it is removed with
    // the test object, after cleanupTestCase has run.
    QTemporaryDir m_oDir;
};

void tst_FrameStatue::initTestCase()
{
    // A failure here ends initTestCase and Qt Test then skips all test functions, so the service
    // is not started on an unusable path.
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    // The text repeats both numbers, which lets a test see that type and sub type arrived unmixed:
    // type 3 with sub type 7 reads "Type 3.7".
    FrameStatue::SetTypeTextReader(
        [](int nType, qint64 lSub) { return QStringLiteral("Type %1.%2").arg(nType).arg(lSub); });
}

void tst_FrameStatue::cleanupTestCase()
{
    FrameStatue::SetTypeTextReader(nullptr);
    CServiceManager::GetInstance()->CleanupService();
}

void tst_FrameStatue::latestAlarm_data()
{
    QTest::addColumn<int>("nCount");
    QTest::addColumn<bool>("bBadge");
    QTest::addColumn<QString>("strBadge");
    // The badge writes counts up to 99 in full and anything above as "99+", so 100 and 99 are the
    // two sides of the limit.
    QTest::newRow("150: 99+") << 150 << true << QStringLiteral("99+");
    QTest::newRow("100: 99+") << 100 << true << QStringLiteral("99+");
    QTest::newRow("99") << 99 << true << QStringLiteral("99");
    QTest::newRow("1") << 1 << true << QStringLiteral("1");
    // A count of zero or less takes the whole alarm off the bar, not just the badge. The bBadge
    // column therefore also decides what is expected of the square, the level and the three texts.
    QTest::newRow("0: acknowledged") << 0 << false << QString();
    QTest::newRow("negative") << -3 << false << QString();
}

void tst_FrameStatue::latestAlarm()
{
    QFETCH(int, nCount);
    QFETCH(bool, bBadge);
    QFETCH(QString, strBadge);
    FrameStatue oBar;
    CAlarmBean oAlarm;
    oAlarm.nAlarmType = 3;
    oAlarm.nSubType = 7;
    // Levels count from 0 in the data and from 1 on screen, so 1 is shown as "Level 2".
    oAlarm.nLevel = 1;
    oAlarm.strAlarmTime = "2026-12-16 10:00:00";
    oAlarm.strSource = "Camera 1";
    oAlarm.nAlarmCount = nCount;
    oBar.ShowLatestAlarm(&oAlarm);
    QCOMPARE(oBar.IsBadgeShown(), bBadge);
    QCOMPARE(oBar.BadgeText(), strBadge);
    QCOMPARE(oBar.IsLevelSquareVisible(), bBadge);
    // The last one acknowledged: no level stays either.
    QCOMPARE(oBar.LevelLabelText(), bBadge ? QStringLiteral("Level 2") : QString());
    if (bBadge) {
        // The bar puts two blanks in front of the time, source and type texts, and the expected
        // strings include them.
        QCOMPARE(oBar.TimeText(), QStringLiteral("  2026-12-16 10:00:00"));
        QCOMPARE(oBar.SourceText(), QStringLiteral("  Camera 1"));
        QCOMPARE(oBar.TypeText(), QStringLiteral("  Type 3.7"));
        QCOMPARE(oBar.LevelColorShown(), QColor(250, 66, 9));
    } else {
        QCOMPARE(oBar.TimeText(), QString());
        QCOMPARE(oBar.SourceText(), QString());
        QCOMPARE(oBar.TypeText(), QString());
    }
}

void tst_FrameStatue::nextAlarmReplacesAll()
{
    FrameStatue oBar;
    FrameStatueAlarm a;
    a.nLevel = 0;
    a.strTime = QStringLiteral("10:00");
    a.strSource = QStringLiteral("Door 1");
    a.nType = 1;
    a.nCount = 5;
    oBar.ShowAlarm(a);
    // The second alarm differs from the first in every field the first one sets, so a part that
    // was not replaced would show its old value. Level 4 is the highest valid one and reads "Level
    // 5".
    FrameStatueAlarm b;
    b.nLevel = 4;
    b.strTime = QStringLiteral("11:00");
    b.strSource = QStringLiteral("Gate");
    b.nType = 2;
    b.lSubType = 9;
    b.nCount = 6;
    oBar.ShowAlarm(b);
    QCOMPARE(oBar.LevelLabelText(), QStringLiteral("Level 5"));
    QCOMPARE(oBar.TimeText(), QStringLiteral("  11:00"));
    QCOMPARE(oBar.SourceText(), QStringLiteral("  Gate"));
    QCOMPARE(oBar.TypeText(), QStringLiteral("  Type 2.9"));
    QCOMPARE(oBar.LevelColorShown(), QColor(255, 206, 57));
    QCOMPARE(oBar.BadgeText(), QStringLiteral("6"));
}

void tst_FrameStatue::nullNoticeChangesNothing()
{
    FrameStatue oBar;
    FrameStatueAlarm a;
    a.nCount = 2;
    a.strSource = QStringLiteral("Door 1");
    oBar.ShowAlarm(a);
    // A null pointer means no news and leaves the alarm standing, unlike a count of zero, which
    // clears it.
    oBar.ShowLatestAlarm(nullptr);
    QCOMPARE(oBar.SourceText(), QStringLiteral("  Door 1"));
    QCOMPARE(oBar.BadgeText(), QStringLiteral("2"));
}

void tst_FrameStatue::loginClearsAlarmAndWritesLogin()
{
    FrameStatue oBar;
    // Before InitStatus the labels are already there with empty values, which leaves five blanks
    // between them: one after the colon and four as separator.
    QCOMPARE(oBar.UserText(), QStringLiteral("Server Address:     Device Model:     Version: "));
    FrameStatueAlarm a;
    a.nCount = 2;
    a.strSource = QStringLiteral("Door 1");
    // An alarm has to be on the bar first, or the checks for a cleared bar below would pass
    // without InitStatus doing anything.
    oBar.ShowAlarm(a);
    QCOMPARE(app_test::LoginDemoAdmin(), 0);
    CUserBean oUser;
    CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    // The login must come before this call, because InitStatus writes the session's values as they
    // are at that moment.
    oBar.InitStatus();
    // The arg call with three values fills all places in one pass, so a percent sign inside a
    // value is not taken for another place.
    QCOMPARE(oBar.UserText(), QStringLiteral("Server Address: %1    Device Model: %2    Version: %3")
                                  .arg(QString::fromStdString(oUser.strServerIp),
                                       QString::fromStdString(oUser.strDevModel),
                                       QString::fromStdString(oUser.strDevVersion)));
    // Checks against a fixed address as well, since the comparison above would also hold if the
    // bean and the bar were both empty.
    QVERIFY(oBar.UserText().startsWith(QStringLiteral("Server Address: 127.0.0.1    ")));
    QCOMPARE(oBar.SourceText(), QString());
    QCOMPARE(oBar.LevelLabelText(), QString());
    QVERIFY(!oBar.IsBadgeShown());
    QVERIFY(!oBar.IsLevelSquareVisible());
    CServiceManager::GetInstance()->SessionLogout();
}

void tst_FrameStatue::loginLineNamesModelAndVersion_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("line");
    QTest::newRow("server") << false
                            << "Server Address: 127.0.0.1    Device Model: VMS-Server 3000    Version: V3.2.0";
    QTest::newRow("direct decoder") << true
                                    << "Server Address: 192.168.10.21    Device Model: DC-3016    Version: V2.1.0";
}

void tst_FrameStatue::loginLineNamesModelAndVersion()
{
    QFETCH(bool, direct);
    QFETCH(QString, line);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The two rows differ only in how the session begins: one logs in to a device itself, the
    // other to the demo server. The bar is then filled by the same call.
    if (direct)
        QCOMPARE(pSvc->SessionLogin("192.168.10.21", 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, "Decoder Hall A"), 0);
    else
        QCOMPARE(app_test::LoginDemoAdmin(), 0);
    FrameStatue oBar;
    oBar.InitStatus();
    QCOMPARE(oBar.UserText(), line);
    pSvc->SessionLogout();
}

void tst_FrameStatue::levels_data()
{
    QTest::addColumn<int>("nLevel");
    QTest::addColumn<QString>("strText");
    QTest::addColumn<QColor>("color");
    // Number of log lines the text lookup must write: none for a valid level, one for a level out
    // of range.
    QTest::addColumn<int>("nLogLines");
    QTest::newRow("0") << 0 << QStringLiteral("Level 1") << QColor(255, 0, 0) << 0;
    QTest::newRow("2") << 2 << QStringLiteral("Level 3") << QColor(255, 120, 0) << 0;
    QTest::newRow("3") << 3 << QStringLiteral("Level 4") << QColor(254, 173, 16) << 0;
    // 5 and -1 lie just outside the valid range of 0 to 4. Both give an empty text, white and a
    // log line that names the level.
    QTest::newRow("5: none") << 5 << QString() << QColor(255, 255, 255) << 1;
    QTest::newRow("-1: none") << -1 << QString() << QColor(255, 255, 255) << 1;
}

void tst_FrameStatue::levels()
{
    QFETCH(int, nLevel);
    QFETCH(QString, strText);
    QFETCH(QColor, color);
    QFETCH(int, nLogLines);
    // The capture covers LevelText alone. The lines are copied before it stops, and LevelColor is
    // called afterwards, so whatever that might log does not count here.
    svc_test::StartLogCapture();
    QCOMPARE(FrameStatue::LevelText(nLevel), strText);
    const QList<svc_test::LogLine> lst = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    QCOMPARE(lst.size(), nLogLines);
    // The size was compared just before and a mismatch returns, so lst[0] exists whenever a line
    // is expected.
    if (nLogLines)
        QCOMPARE(lst[0].text, QStringLiteral("Invalid alarm level [%1]").arg(nLevel));
    QCOMPARE(FrameStatue::LevelColor(nLevel), color);
}

void tst_FrameStatue::pressesAskForAlarms()
{
    FrameStatue oBar;
    oBar.resize(936, 35);
    FrameStatueAlarm a;
    a.nCount = 1;
    oBar.ShowAlarm(a);
    QSignalSpy spy(&oBar, &FrameStatue::sigShow_alarm_record);
    // A running total, so each widget must raise the signal exactly once. A press reported by both
    // a widget and its parent would already fail at the first one.
    int nExpected = 0;
    for (QWidget* p : oBar.AlarmWidgets()) {
        QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(spy.count(), ++nExpected);
    }
    // The bar itself and the login line are not part of the alarm.
    QTest::mousePress(&oBar, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
    // Without a position the press lands in the middle of the label.
    QTest::mousePress(oBar.findChild<QLabel*>(QStringLiteral("user")), Qt::LeftButton);
    QCOMPARE(spy.count(), nExpected);
}

void tst_FrameStatue::badgeIsPainted()
{
    FrameStatue oBar;
    oBar.resize(936, 35);
    oBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oBar));
    FrameStatueAlarm a;
    a.nCount = 150;
    oBar.ShowAlarm(a);
    QWidget* pAnchor = oBar.AlarmButton();
    // The anchor's position is used as a pixel of the grabbed bar: an anchor at (10, 5) gives the
    // point (36, 14).
    const QPoint pt = pAnchor->pos() + QPoint(22 + 4, 1 + 8); // inside the ellipse, left of the text
    QImage img = oBar.grab().toImage();
    // rgb() leaves transparency out, so only the colour itself is compared.
    QCOMPARE(img.pixelColor(pt).rgb(), QColor(Qt::red).rgb());
    // The level text and square start right of the badge and its divider.
    QApplication::processEvents();
    for (const char* pszName : {"lblevel", "widget"}) {
        QWidget* pPart = oBar.findChild<QWidget*>(QLatin1String(pszName));
        QVERIFY(pPart);
        // Both parts must begin more than 54 pixels to the right of the anchor's left edge. Events
        // are processed first so that a pending layout is done before x() is read.
        QVERIFY2(pPart->x() > pAnchor->x() + 54, pszName);
    }
    // The same pixel must lose its red once the count is zero, which shows that the red came from
    // the badge and not from the background.
    a.nCount = 0;
    oBar.ShowAlarm(a);
    img = oBar.grab().toImage();
    QVERIFY(img.pixelColor(pt).rgb() != QColor(Qt::red).rgb());
}

QTEST_MAIN(tst_FrameStatue)
#include "tst_framestatue.moc"
