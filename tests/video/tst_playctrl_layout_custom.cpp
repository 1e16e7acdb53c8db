// The layout picker's placement table of built-in layouts, its custom row
// (rebuilt from the service at each showing, with "Edit"), and that only
// custom layouts that still exist are handed out.

#include "video/playctrl_layout.h"

#include "svc/servicemanager.h"
#include "tests/demo_service.h"
#include "tests/shot_util.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(VIDEO_LAYOUT_E)

namespace {

// Stores the custom layouts: number -> rows, columns (all single cells);
// the other numbers become free slots.
void storeCustomLayouts(const QMap<int, QPair<int, int>>& mapLayouts)
{
    QList<CCustomLayout> lstLayout;
    // All eight slots are sent at each call, so nothing stored by an earlier test survives; a
    // number missing from the map goes out with its id alone.
    for (int n = 22; n <= 29; ++n) {
        CCustomLayout oLayout;
        oLayout.nId = static_cast<unsigned>(n);
        if (mapLayouts.contains(n)) {
            oLayout.nRows = mapLayouts.value(n).first;
            oLayout.nCols = mapLayouts.value(n).second;
            // One entry per cell: a 2 by 2 layout gets four, a 1 by 3 layout three.
            for (int i = 0; i < oLayout.nRows * oLayout.nCols; ++i)
                oLayout.lstElems << -1;
        }
        lstLayout << oLayout;
    }
    // A failure here returns from this helper only; the calling test runs on but is marked as
    // failed.
    QCOMPARE(CServiceManager::GetInstance()->CustomLayoutSetElement(lstLayout), 0);
}

QString cellsOf(PlayCtrlLayout& oPop)
{
    // Gives one "layout:row,column" entry per shown layout, in the order GetShownLayouts reports,
    // so a single string comparison checks the set, the order and the cells.
    auto* pGrid = qobject_cast<QGridLayout*>(oPop.layout());
    QStringList lst;
    for (int nLayout : oPop.GetShownLayouts()) {
        int r = 0, c = 0, rs = 0, cs = 0;
        pGrid->getItemPosition(pGrid->indexOf(oPop.GetLayoutButton(nLayout)), &r, &c, &rs, &cs);
        lst << QStringLiteral("%1:%2,%3").arg(nLayout).arg(r).arg(c);
    }
    return lst.join(QLatin1Char(' '));
}

// The expected text for the 18 default layouts, nine to a row, in the form cellsOf produces. With
// nStartRow 1, layout 11 (index 8) is at 1,8 and layout 12 (index 9) at 2,0.
QString defaultRows(int nStartRow)
{
    QStringList lst;
    const QList<int> lstDefault{0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int i = 0; i < lstDefault.size(); ++i)
        lst << QStringLiteral("%1:%2,%3").arg(lstDefault.at(i)).arg(nStartRow + i / 9).arg(i % 9);
    return lst.join(QLatin1Char(' '));
}

} // namespace

class tst_PlayCtrlLayoutCustom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<VIDEO_LAYOUT_E>("VIDEO_LAYOUT_E");
        QCOMPARE(m_oService.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanupTestCase() { m_oService.Stop(); }
    // The editor is static and so shared by all pickers. One test installs a lambda that refers to
    // its own locals, so it must be gone before the next test, also after a failure.
    void cleanup() { PlayCtrlLayout::SetCustomEditor(nullptr); }

    void defaultSetWithoutACall()
    {
        PlayCtrlLayout oPop(nullptr, false);
        QCOMPARE(cellsOf(oPop), defaultRows(0));
    }

    void placement_data()
    {
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<QString>("cells");     // in button order, M*N last
        QList<int> lstPlayback{0, 2, 3, 4};
        // 13 entries in all. The expected cells fit half the count, rounded up, as the number of
        // columns: seven here, so 10, the eighth entry, opens row 1.
        for (int n = 7; n <= 15; ++n)
            lstPlayback << n;
        QTest::newRow("playback: seven columns")
            << lstPlayback
            << "0:0,0 2:0,1 3:0,2 4:0,3 7:0,4 8:0,5 9:0,6 10:1,0 11:1,1 12:1,2 13:1,3 14:1,4 15:1,5";
        QList<int> lstWall{21, 0, 2, 3, 4};
        for (int n = 7; n <= 20; ++n)
            lstWall << n;
        // 21 does not count towards the width: the 18 others keep nine columns and start at row 1.
        // It is appended last because cellsOf follows button order, not row order.
        QTest::newRow("wall: M*N alone above") << lstWall << defaultRows(1) + QStringLiteral(" 21:0,0");
        QTest::newRow("only M*N") << QList<int>{21} << "21:0,0";
        QTest::newRow("nothing") << QList<int>() << "";
        QTest::newRow("order does not matter") << QList<int>{11, 3, 0} << "0:0,0 3:0,1 11:1,0";
        // 5 and 30 place nothing but widen the rows: five entries, three columns.
        QTest::newRow("5 and 30 count") << QList<int>{0, 5, 3, 30, 11} << "0:0,0 3:0,1 11:0,2";
    }
    void placement()
    {
        QFETCH(QList<int>, asked);
        QFETCH(QString, cells);
        PlayCtrlLayout oPop(nullptr, false);
        oPop.SetShownLayouts(asked);
        QCOMPARE(cellsOf(oPop), cells);
    }

    void customRowInServiceOrder()
    {
        storeCustomLayouts({{22, {2, 2}}, {24, {1, 3}}, {27, {3, 3}}});
        PlayCtrlLayout::SetCustomEditor([](QWidget*, int&) { return 0; });
        PlayCtrlLayout oPop(nullptr, true);
        oPop.show();
        QCOMPARE(oPop.GetShownCustomLayouts(), (QList<int>{22, 24, 27}));
        QVERIFY(oPop.GetCustomArea()->isVisibleTo(&oPop));
        QCOMPARE(oPop.CustomCell(oPop.GetEditButton()), qMakePair(0, 0));
        // "Edit" holds column 0, so the layouts start at column 1 and follow without gaps for free
        // slots: 24 is the second stored layout and gets column 2.
        QCOMPARE(oPop.CustomCell(oPop.GetLayoutButton(22)), qMakePair(0, 1));
        QCOMPARE(oPop.CustomCell(oPop.GetLayoutButton(24)), qMakePair(0, 2));
        QCOMPARE(oPop.CustomCell(oPop.GetLayoutButton(27)), qMakePair(0, 3));
        // The text is the number of cells, not the layout number: 1 by 3 gives 3, and 3 by 3 gives
        // 9.
        QCOMPARE(oPop.GetLayoutButton(24)->text(), QStringLiteral("3"));
        QCOMPARE(oPop.GetLayoutButton(27)->text(), QStringLiteral("9"));
        QCOMPARE(oPop.CustomCell(oPop.GetLayoutButton(23)), qMakePair(-1, -1));
        // Showing again rebuilds without a second "Edit".
        oPop.hide();
        // Frees 22 and 27 while the picker is hidden. The next show() has to pick this up, which
        // moves 24 from column 2 to column 1.
        storeCustomLayouts({{24, {1, 3}}});
        oPop.show();
        QCOMPARE(oPop.GetShownCustomLayouts(), QList<int>{24});
        QCOMPARE(oPop.findChildren<QPushButton*>(QStringLiteral("BtnCustomEdit")).size(), 1);
        QCOMPARE(oPop.CustomCell(oPop.GetLayoutButton(24)), qMakePair(0, 1));
    }

    // The caption of the custom row reads against the picker's own colours.
    void customCaptionReadable()
    {
        QVERIFY(shot_test::LoadAppStyleSheet());
        storeCustomLayouts({{22, {2, 2}}});
        PlayCtrlLayout::SetCustomEditor([](QWidget*, int&) { return 0; });
        PlayCtrlLayout oPop(nullptr, true);
        oPop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oPop));
        auto* pCaption = oPop.GetCustomArea()->findChild<QLabel*>(QStringLiteral("PopLabel"));
        QVERIFY(pCaption && pCaption->isVisible());
        const QImage oShot = oPop.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("layout_picker.png")));
        // The caption's rectangle in the pop-up's coordinates, which is where the grabbed image
        // has its origin.
        const QRect rcCaption(pCaption->mapTo(&oPop, QPoint(0, 0)), pCaption->size());
        const double dContrast = shot_test::TextContrast(oShot, rcCaption);
        // The style sheet belongs to the application, so it is taken off before the verdict; a
        // contrast failure then does not restyle the later tests.
        qApp->setStyleSheet(QString());
        QVERIFY2(dContrast >= 4.5, qPrintable(QString::number(dContrast)));
    }

    void customRowHidden()
    {
        // With all slots free and the editor removed by cleanup(), the row has nothing to offer.
        // The area still exists, as the picker was built with its custom part, but it stays
        // hidden.
        storeCustomLayouts({});
        PlayCtrlLayout oPop(nullptr, true);
        oPop.show();
        QVERIFY(oPop.GetShownCustomLayouts().isEmpty());
        QVERIFY(!oPop.GetCustomArea()->isVisibleTo(&oPop));
        storeCustomLayouts({{22, {2, 2}}});
        PlayCtrlLayout oPlain(nullptr, false);
        oPlain.show();
        QVERIFY(!oPlain.GetCustomArea());
        QVERIFY(!oPlain.GetLayoutButton(22));
    }

    // A layout deleted while the row shows it is not handed out.
    void deletedLayoutIsNotChosen()
    {
        storeCustomLayouts({{22, {2, 2}}, {23, {1, 2}}});
        PlayCtrlLayout oPop(nullptr, true);
        oPop.show();
        QSignalSpy oChosen(&oPop, &PlayCtrlLayout::OnClickLayout);
        // Frees 23 after the row was built, so its button is still there to click while the
        // service no longer has the layout.
        storeCustomLayouts({{22, {2, 2}}});
        QCOMPARE(PlayCtrlLayout::ExistingCustomLayout(23), -1);
        QCOMPARE(PlayCtrlLayout::ExistingCustomLayout(22), 22);
        // 11 is a built-in layout, so it gives -1 as well: the check answers for custom layouts
        // alone.
        QCOMPARE(PlayCtrlLayout::ExistingCustomLayout(11), -1);
        oPop.GetLayoutButton(23)->click();
        QCOMPARE(oChosen.count(), 0);
        QVERIFY(oPop.isHidden());
        oPop.show();
        oPop.GetLayoutButton(22)->click();
        QCOMPARE(oChosen.count(), 1);
        QCOMPARE(int(oChosen.at(0).at(0).value<VIDEO_LAYOUT_E>()), 22);
    }

    void editHandsBackExistingLayoutOnly_data()
    {
        // What the editor returns, what it writes to nCurrent, and the layout the picker should
        // then emit, with -1 for no signal.
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("emitted");
        QTest::newRow("accepted") << 1 << 22 << 22;
        QTest::newRow("accepted, current just deleted") << 1 << 23 << -1;
        QTest::newRow("cancelled") << 0 << 22 << -1;
    }
    void editHandsBackExistingLayoutOnly()
    {
        QFETCH(int, result);
        QFETCH(int, current);
        QFETCH(int, emitted);
        storeCustomLayouts({{22, {2, 2}}, {23, {1, 2}}});
        QWidget oOwner;
        QWidget* pSeenParent = nullptr;
        // Captures by reference are fine here because the picker calls the editor from within
        // click(), while the locals are alive.
        PlayCtrlLayout::SetCustomEditor([&](QWidget* pParent, int& nCurrent) {
            pSeenParent = pParent;
            // The editor deletes 23 while it is open.
            storeCustomLayouts({{22, {2, 2}}});
            nCurrent = current;
            return result;
        });
        PlayCtrlLayout oPop(&oOwner, true);
        oPop.show();
        QSignalSpy oChosen(&oPop, &PlayCtrlLayout::OnClickLayout);
        oPop.GetEditButton()->click();
        // The editor gets the picker's owner as its parent, not the picker, which is hidden by the
        // end of the click.
        QCOMPARE(pSeenParent, &oOwner);
        QVERIFY(oPop.isHidden());
        QCOMPARE(oChosen.count(), emitted < 0 ? 0 : 1);
        if (emitted >= 0)
            QCOMPARE(int(oChosen.at(0).at(0).value<VIDEO_LAYOUT_E>()), emitted);
    }

private:
    // One service for the whole run. What a test stores stays until the next storeCustomLayouts
    // call, so a test that depends on the custom layouts stores its own first.
    demo_service::Fixture m_oService;
};

QTEST_MAIN(tst_PlayCtrlLayoutCustom)
#include "tst_playctrl_layout_custom.moc"
