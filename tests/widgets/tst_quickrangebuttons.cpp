// The quick range buttons: a click checks that one alone and names its
// days; Check(0) clears them all.

#include "widgets/time/quickrangebuttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

class tst_QuickRangeButtons : public QObject
{
    Q_OBJECT

private slots:
    void clickChecksOne_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("today") << 1;
        QTest::newRow("last 7 days") << 7;
        QTest::newRow("last 30 days") << 30;
    }
    void clickChecksOne()
    {
        QFETCH(int, days);
        QWidget w;
        auto* pLayout = new QHBoxLayout(&w);
        QuickRangeButtons ranges(&w, pLayout);
        QCOMPARE(pLayout->count(), 3);
        QSignalSpy chosen(&ranges, &QuickRangeButtons::chosen);
        // Another one was checked before.
        ranges.Check(days == 1 ? 30 : 1);
        ranges.Button(days)->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toInt(), days);
        for (int other : {1, 7, 30})
            QCOMPARE(ranges.Button(other)->isChecked(), other == days);
        // A second click keeps it checked rather than toggling it off.
        ranges.Button(days)->click();
        QVERIFY(ranges.Button(days)->isChecked());
        ranges.Check(0);
        for (int other : {1, 7, 30})
            QVERIFY(!ranges.Button(other)->isChecked());
    }
    void unknownRange()
    {
        QWidget w;
        QuickRangeButtons ranges(&w, new QHBoxLayout(&w));
        QVERIFY(!ranges.Button(3));
        QCOMPARE(ranges.Button(7)->text(), QStringLiteral("Last 7 days"));
        QCOMPARE(ranges.Button(7)->objectName(), QStringLiteral("QuickSearchBtn"));
    }
};

QTEST_MAIN(tst_QuickRangeButtons)
#include "tst_quickrangebuttons.moc"
