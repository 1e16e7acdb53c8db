/*
 * Checks the static lookups that turn a button number into a name, icon, colour, description,
 * action and page, and a page number into a title and button. The tables hold plain integers that
 * are cast to PAGE_BTN_E or TAB_PAGE_E, so numbers outside the valid range can be asked for as
 * well. Where logging matters, the calls run between StartLogCapture() and StopLogCapture(), and
 * the lines are copied out before the capture stops. Buttons and pages are numbered independently,
 * so the rows spell out both sides.
 */
#include "widgets/buttons/module_btn.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QtTest>

class tst_ModuleBtn : public QObject
{
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void outsideTable_data();
    void outsideTable();
    void descriptions_data();
    void descriptions();
    void pageTitles_data();
    void pageTitles();
    void buttonActions_data();
    void buttonActions();
    void pageButtons_data();
    void pageButtons();
};

void tst_ModuleBtn::table_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("color");

    // Button 0 has a name but no icon. That is a regular entry: table() expects no log line for
    // it, unlike the empty icon of an unknown button.
    QTest::newRow("0 control panel") << 0 << "Control Panel" << "" << "transparent";
    QTest::newRow("1 live view") << 1 << "Live View" << "url(:/pic/control_panel/live.png)" << "#55a1f2";
    QTest::newRow("4 video wall") << 4 << "Video Wall" << "url(:/pic/control_panel/wall.png)" << "#9177f2";
    QTest::newRow("9 sequences") << 9 << "Sequence Resource" << "url(:/pic/control_panel/patrol.png)" << "#5ec1c3";
    QTest::newRow("15 lpr") << 15 << "LPR" << "url(:/pic/control_panel/bayonet.png)" << "#ffb34f";
    // "transparent" is also the answer for an unknown button, so the colour alone cannot tell
    // whether a button exists.
    QTest::newRow("16 devices, no colour") << 16 << "Device Management" << "url(:/pic/control_panel/device.png)"
                                           << "transparent";
    QTest::newRow("22 mixed traffic") << 22 << "Mixed-Traffic Detection" << "url(:/pic/control_panel/mix.png)"
                                      << "#ffac69";
    QTest::newRow("25 environment") << 25 << "Environment Control" << "url(:/pic/control_panel/env_ctrl.png)"
                                    << "transparent";
}

void tst_ModuleBtn::table()
{
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QFETCH(QString, color);
    svc_test::StartLogCapture();
    const PAGE_BTN_E btn = static_cast<PAGE_BTN_E>(button);
    QCOMPARE(ModuleBtn::GetBtnText(btn), name);
    QCOMPARE(ModuleBtn::GetBtnIcon(btn), icon);
    QCOMPARE(ModuleBtn::GetBtnColor(btn), color);
    // The count is compared after the capture has stopped, because a failing QCOMPARE leaves the
    // slot at once and would skip the stop.
    const int lines = svc_test::CapturedLog().size();
    svc_test::StopLogCapture();
    QCOMPARE(lines, 0);
}

void tst_ModuleBtn::outsideTable_data()
{
    QTest::addColumn<int>("button");
    // 25 is the highest button with an entry, so 26 tests the upper edge and -1 the lower one.
    QTest::newRow("26") << 26;
    QTest::newRow("-1") << -1;
    QTest::newRow("1000") << 1000;
}

void tst_ModuleBtn::outsideTable()
{
    QFETCH(int, button);
    const PAGE_BTN_E btn = static_cast<PAGE_BTN_E>(button);
    svc_test::StartLogCapture();
    QVERIFY(ModuleBtn::GetBtnText(btn).isEmpty());
    QVERIFY(ModuleBtn::GetBtnIcon(btn).isEmpty());
    QCOMPARE(ModuleBtn::GetBtnColor(btn), QStringLiteral("transparent"));
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // Name and icon complain, the colour silently answers "transparent".
    QCOMPARE(log.size(), 2);
    // Both lines must carry the same text, for example "Invalid model btn [26]", so their order
    // does not matter.
    for (const svc_test::LogLine& line : log) {
        QCOMPARE(line.level, 3);
        QCOMPARE(line.source, QStringLiteral("module_btn"));
        QCOMPARE(line.text, QStringLiteral("Invalid model btn [%1]").arg(button));
    }
}

void tst_ModuleBtn::descriptions_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<int>("logLines");

    // An empty description has two meanings: button 0 has none and stays silent, while 13, 20 and
    // 23 have none and log an error. The expected line count therefore needs its own column and
    // cannot be derived from the text.
    QTest::newRow("0 none, silently") << 0 << "" << 0;
    QTest::newRow("1 live view") << 1 << "View live video and manage live view." << 0;
    QTest::newRow("11 people counting") << 11 << "Count people that entered/left during a certain period." << 0;
    QTest::newRow("13 none, logged") << 13 << "" << 1;
    QTest::newRow("20 none, logged") << 20 << "" << 1;
    QTest::newRow("23 none, logged") << 23 << "" << 1;
    QTest::newRow("24 operator") << 24 << "Operator" << 0;
    QTest::newRow("25 the name") << 25 << "Environment Control" << 0;
    QTest::newRow("26 outside") << 26 << "" << 1;
}

void tst_ModuleBtn::descriptions()
{
    QFETCH(int, button);
    QFETCH(QString, desc);
    QFETCH(int, logLines);
    svc_test::StartLogCapture();
    // Asking first tells, without a log line, whether the text would log.
    QCOMPARE(ModuleBtn::HasBtnDesc(static_cast<PAGE_BTN_E>(button)), logLines == 0);
    // HasBtnDesc() ran within the same capture, so a line logged by it would push the count above
    // logLines. For button 13 it answers false, and the one expected line comes from this call.
    // For button 0 it answers true although the text is empty.
    QCOMPARE(ModuleBtn::GetBtnDesc(static_cast<PAGE_BTN_E>(button)), desc);
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    QCOMPARE(log.size(), logLines);
    for (const svc_test::LogLine& line : log) {
        QCOMPARE(line.level, 3);
        QCOMPARE(line.text, QStringLiteral("Invalid model btn [%1]").arg(button));
    }
}

void tst_ModuleBtn::pageTitles_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");

    QTest::newRow("0 home") << 0 << "Control Panel";
    // Several pages share the live view button, so the title carries a number to tell them apart:
    // page 3 reads "Live View(3)".
    QTest::newRow("1 live view") << 1 << "Live View(1)";
    QTest::newRow("3 live view") << 3 << "Live View(3)";
    QTest::newRow("8 screen control") << 8 << "Screen Control";
    QTest::newRow("14 people counting") << 14 << "People Counting";
    QTest::newRow("19 behaviour") << 19 << "Behavior Search";
    QTest::newRow("25 resource id") << 25 << "Resource ID";
    QTest::newRow("27 environment") << 27 << "Environment Control";
    QTest::newRow("15 alarm control panel") << 15 << "Alarm Control Panel";
    QTest::newRow("18 vehicle") << 18 << "LPR";
    QTest::newRow("24 mixed traffic") << 24 << "Mixed-Traffic Detection";
    QTest::newRow("28 outside") << 28 << "";
    QTest::newRow("-1 outside") << -1 << "";
}

void tst_ModuleBtn::pageTitles()
{
    QFETCH(int, page);
    QFETCH(QString, title);
    svc_test::StartLogCapture();
    // For pages an empty title does mean an unknown page, so one column drives the answer of
    // HasPageText(), the title and the log check.
    QCOMPARE(ModuleBtn::HasPageText(static_cast<TAB_PAGE_E>(page)), !title.isEmpty());
    QCOMPARE(ModuleBtn::GetPageText(static_cast<TAB_PAGE_E>(page)), title);
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    if (title.isEmpty()) {
        QCOMPARE(log.size(), 1);
        // Reading entry 0 depends on the size check above, which leaves the slot when the list is
        // empty; at() must not be called out of range.
        QCOMPARE(log.at(0).text, QStringLiteral("Invalid page [%1]").arg(page));
        QCOMPARE(log.at(0).level, 3);
    } else {
        QCOMPARE(log.size(), 0);
    }
}

void tst_ModuleBtn::buttonActions_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("page");

    // The columns are declared as int and QtTest insists on the exact column type, so the enum
    // values are converted before they go into a row.
    const int none = ModuleBtn::ActionNone, page = ModuleBtn::ActionPage;
    QTest::newRow("0 home") << 0 << page << 0;
    // TAB_PAGE_COUNT stands for "no single page". It is expected for live view, which has several
    // pages, for the dialog button, which has none, and for an unknown button.
    QTest::newRow("1 live view in turn") << 1 << int(ModuleBtn::ActionLive) << int(TAB_PAGE_COUNT);
    QTest::newRow("2 playback") << 2 << page << 5;
    QTest::newRow("4 video wall") << 4 << page << 7;
    QTest::newRow("5 view") << 5 << page << 9;
    QTest::newRow("8 client configuration dialog") << 8 << int(ModuleBtn::ActionDialog) << int(TAB_PAGE_COUNT);
    QTest::newRow("9 sequences") << 9 << page << 12;
    QTest::newRow("11 people counting") << 11 << page << 14;
    QTest::newRow("16 devices") << 16 << page << 20;
    // No fixed offset links the two numberings: button 20 opens page 8, while button 12 opens page
    // 15.
    QTest::newRow("20 screen control") << 20 << page << 8;
    QTest::newRow("21 behaviour") << 21 << page << 19;
    QTest::newRow("23 resource id") << 23 << page << 25;
    QTest::newRow("25 environment") << 25 << page << 27;
    QTest::newRow("12 alarm control panel") << 12 << page << 15;
    QTest::newRow("14 face recognition") << 14 << page << 17;
    QTest::newRow("15 vehicle") << 15 << page << 18;
    QTest::newRow("22 mixed traffic") << 22 << page << 24;
    QTest::newRow("26 outside") << 26 << none << int(TAB_PAGE_COUNT);
}

void tst_ModuleBtn::buttonActions()
{
    QFETCH(int, button);
    QFETCH(int, action);
    QFETCH(int, page);
    QCOMPARE(int(ModuleBtn::GetBtnAction(static_cast<PAGE_BTN_E>(button))), action);
    QCOMPARE(int(ModuleBtn::GetBtnPage(static_cast<PAGE_BTN_E>(button))), page);
}

void tst_ModuleBtn::pageButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("button");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("2 live") << 2 << 1;
    QTest::newRow("4 live") << 4 << 1;
    QTest::newRow("8 screen control") << 8 << 20;
    QTest::newRow("13 audio") << 13 << 10;
    QTest::newRow("15 alarm control panel") << 15 << 12;
    QTest::newRow("17 face recognition") << 17 << 14;
    QTest::newRow("18 vehicle") << 18 << 15;
    QTest::newRow("19 behaviour") << 19 << 21;
    QTest::newRow("24 mixed traffic") << 24 << 22;
    QTest::newRow("26 operator") << 26 << 24;
    QTest::newRow("27 environment") << 27 << 25;
    // -1 reports that no button belongs to the page. 0 could not serve for this, as it is the home
    // button.
    QTest::newRow("28 outside") << 28 << -1;
}

void tst_ModuleBtn::pageButtons()
{
    QFETCH(int, page);
    QFETCH(int, button);
    // The way back is tested for buttons above 1. That leaves out -1, which is no button, and 1,
    // which serves several pages and so cannot name one. Example: page 8 gives button 20, and
    // button 20 gives page 8 again.
    QCOMPARE(ModuleBtn::GetPageBtn(static_cast<TAB_PAGE_E>(page)), button);
    // Every page button with an action leads back to its page.
    if (button > 1 && ModuleBtn::GetBtnAction(static_cast<PAGE_BTN_E>(button)) == ModuleBtn::ActionPage)
        QCOMPARE(int(ModuleBtn::GetBtnPage(static_cast<PAGE_BTN_E>(button))), page);
}

QTEST_MAIN(tst_ModuleBtn)
#include "tst_module_btn.moc"
