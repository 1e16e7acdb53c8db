// The layout chooser bar: each of the four buttons announces its layout once
// per click; the layout button opens the picker above itself and closes it.

#include "live/view/view_layout.h"

#include "tests/demo_service.h"
#include "video/playctrl_layout.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Drives one ViewLayout bar per test while a single demo service runs for the whole class. The
// data-driven test clicks one layout button twice and collects what OnClickLayout carries. The
// other test shows the bar on screen and compares the picker's position with that of the layout
// button.
class tst_ViewLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(m_oService.Start(), 0); }
    void cleanupTestCase() { m_oService.Stop(); }

    void buttonsAnnounce_data()
    {
        QTest::addColumn<int>("layout");
        // The value is a layout id, not a window count: four windows is id 3 and nine is id 11.
        QTest::newRow("one") << 0;
        QTest::newRow("four") << 3;
        QTest::newRow("nine") << 11;
        QTest::newRow("sixteen") << 15;
    }
    void buttonsAnnounce()
    {
        QFETCH(int, layout);
        ViewLayout oBar;
        QList<int> lstSeen;
        connect(&oBar, &ViewLayout::OnClickLayout, this, [&lstSeen](VIDEO_LAYOUT_E e) { lstSeen << int(e); });
        QPushButton* pBtn = oBar.Button(layout);
        QVERIFY(pBtn);
        pBtn->click();
        pBtn->click();
        QCOMPARE(lstSeen, (QList<int>{layout, layout}));
    }

    void layoutButtonTogglesThePickerAboveIt()
    {
        ViewLayout oBar;
        oBar.resize(606, 42);
        oBar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oBar));
        QSignalSpy spy(&oBar, &ViewLayout::OnClickLayout);
        PlayCtrlLayout* pPicker = oBar.GetLayoutPicker();
        QVERIFY(!pPicker->isVisible());
        oBar.LayoutButton()->click();
        QVERIFY(pPicker->isVisible());
        const QPoint pt = oBar.LayoutButton()->mapToGlobal(QPoint(0, 0));
        // With the button's top left corner at (400, 500) and a picker 200 high, the picker must
        // sit at (285, 295).
        QCOMPARE(pPicker->pos(), QPoint(pt.x() - 115, pt.y() - pPicker->height() - 5));
        oBar.LayoutButton()->click();
        QVERIFY(!pPicker->isVisible());
        // Opening and closing the picker chooses no layout, so no announcement may come from it.
        QCOMPARE(spy.count(), 0);
    }

private:
    demo_service::Fixture m_oService;
};

QTEST_MAIN(tst_ViewLayout)
#include "tst_view_layout.moc"
