#include "widgets/module_btn.h"

#include "svc/svc_testseam.h"

#include <QtTest>

class tst_ModuleBtn : public QObject
{
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void outsideTable_data();
    void outsideTable();
};

void tst_ModuleBtn::table_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("color");

    QTest::newRow("0 control panel") << 0 << "Control Panel" << "" << "transparent";
    QTest::newRow("1 live view") << 1 << "Live View" << "url(:/pic/control_panel/live.png)" << "#55a1f2";
    QTest::newRow("4 video wall") << 4 << "Video Wall" << "url(:/pic/control_panel/wall.png)" << "#9177f2";
    QTest::newRow("9 sequences") << 9 << "Sequence Resource" << "url(:/pic/control_panel/patrol.png)" << "#5ec1c3";
    QTest::newRow("15 lpr") << 15 << "LPR" << "url(:/pic/control_panel/bayonet.png)" << "#ffb34f";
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
    const int lines = svc_test::CapturedLog().size();
    svc_test::StopLogCapture();
    QCOMPARE(lines, 0);
}

void tst_ModuleBtn::outsideTable_data()
{
    QTest::addColumn<int>("button");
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
    for (const svc_test::LogLine& line : log) {
        QCOMPARE(line.level, 3);
        QCOMPARE(line.source, QStringLiteral("module_btn"));
        QCOMPARE(line.text, QStringLiteral("Invalid model btn [%1]").arg(button));
    }
}

QTEST_MAIN(tst_ModuleBtn)
#include "tst_module_btn.moc"
