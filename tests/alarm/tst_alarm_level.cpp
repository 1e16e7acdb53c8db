// The level widgets: the filter bar's levels and "Select All", the
// drop-down's text, and setChecked that runs no slot.

#include "alarm/alarm_levelcheck.h"
#include "alarm/alarm_levelcombobox.h"
#include "alarm/alarmrecord_level.h"
#include "widgets/buttons/customcheck.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// Sets the level widgets from code and reads their state back, with each slot making its own
// widget. Levels count from 0 in the calls, while the drop-down shows them from 1.
class tst_AlarmLevel : public QObject
{
    Q_OBJECT
private slots:
    void levelCheckShowsItsLevel()
    {
        AlarmLevelCheck oCheck(2);
        QSignalSpy spy(&oCheck, &AlarmLevelCheck::clicked);
        QVERIFY(!oCheck.isChecked());
        oCheck.setChecked(true);
        QVERIFY(oCheck.isChecked());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(oCheck.GetLevel(), 2);
        QVERIFY(oCheck.findChild<QFrame*>(QStringLiteral("frame"))->styleSheet().contains(
            QStringLiteral("rgb(255,120,0)")));
    }

    void filterBarLevels()
    {
        AlarmRecordLevel oBar;
        QSignalSpy spy(&oBar, &AlarmRecordLevel::sig_checkchange);
        // The starting "x" shows that the call really empties the string when all levels are
        // selected.
        QString strOut = QStringLiteral("x");
        QVERIFY(oBar.IsSelectAll());
        oBar.GetSelectedLevels(strOut);
        QVERIFY(strOut.isEmpty());
        oBar.LevelCheck(2)->setChecked(false);
        // setChecked emits no click, so the bar is told of the change by hand.
        oBar.OnSelectLevel();
        QVERIFY(!oBar.IsSelectAll());
        oBar.GetSelectedLevels(strOut);
        QCOMPARE(strOut, QStringLiteral("0,1,3,4"));
        for (int n = 0; n < 5; ++n)
            oBar.LevelCheck(n)->setChecked(false);
        oBar.OnSelectLevel();
        // No level selected gives an empty string just as all levels do; only IsSelectAll tells
        // the two apart.
        strOut.clear();
        oBar.GetSelectedLevels(strOut);
        QVERIFY(strOut.isEmpty());
        QVERIFY(!oBar.IsSelectAll());
        // Drops the signals of the steps above, so the count shows that Reset reports once, not
        // once per level.
        spy.clear();
        oBar.Reset();
        QCOMPARE(spy.count(), 1);
        QVERIFY(oBar.IsSelectAll());
        QVERIFY(oBar.LevelCheck(4)->isChecked());
    }

    void comboText()
    {
        AlarmLevelComboBox oCombo;
        QCOMPARE(oCombo.lineEdit()->text(), QStringLiteral("1; 2; 3; 4; 5; "));
        QList<int> lst;
        oCombo.GetCheckedLevels(lst);
        QCOMPARE(lst, (QList<int>{0, 1, 2, 3, 4}));
        oCombo.OncheckAll(false);
        QVERIFY(oCombo.lineEdit()->text().isEmpty());
        // The list still holds five levels from the call above, so this also checks that old
        // entries are cleared.
        oCombo.GetCheckedLevels(lst);
        QVERIFY(lst.isEmpty());
        QVERIFY(!oCombo.IsAllChecked());
        oCombo.OncheckAll(true);
        QVERIFY(oCombo.IsAllChecked());
    }
};

QTEST_MAIN(tst_AlarmLevel)
#include "tst_alarm_level.moc"
