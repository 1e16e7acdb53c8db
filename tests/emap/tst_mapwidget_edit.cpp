// The map view's editing entries: the Add Map button of the empty view,
// Add Hot Zone up to the seventh layer, and Edit with one selected element
// opening the zone or the spot dialog.
#include "emap/mapgraphicsitem.h"
#include "emap/mappointedit.h"
#include "emap/mapwidget.h"
#include "emap/mapzoneedit.h"

#include "emap_test_util.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace emap_test;

// The tests share one pattern: a ModalAnswer is set up before the action that may open a dialog,
// notes what was shown and rejects it. Nothing is saved that way, and the checks run once the
// action has returned.
class tst_MapWidgetEdit : public QObject
{
    Q_OBJECT
private:
    Site* m_pSite = nullptr;
    qint64 m_lPic = -1;

    // The caller owns the view. An id of 0 or below skips goToSelfMap, which leaves the view
    // without a map for the Add Map button test.
    MapWidget* NewView(qint64 lMap)
    {
        auto* pView = new MapWidget();
        pView->resize(800, 600);
        pView->show();
        (void)QTest::qWaitForWindowExposed(pView);
        pView->SetReviewMode(false);
        pView->OnFilterMap();
        if (lMap > 0)
            pView->goToSelfMap(lMap);
        return pView;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        m_pSite = new Site();
        QVERIFY(m_pSite->IsOk());
        m_lPic = m_pSite->AddPicture(1200, 800);
        QVERIFY(m_lPic > 0);
    }
    void cleanupTestCase() { delete m_pSite; }

    // Qt Test runs slots in the order of declaration, so this one comes before the fixture has
    // added any map.
    void addMapButtonOfTheEmptyView()
    {
        QScopedPointer<MapWidget> pView(NewView(-1));
        QCOMPARE(pView->CurrentMap().lId, qint64(-1));
        QVERIFY(pView->AddMapButton()->isVisible());
        // The button belongs to editing: review mode hides it even though the view is still empty,
        // and leaving review mode is needed again before the click.
        pView->SetReviewMode(true);
        QVERIFY(!pView->AddMapButton()->isVisible());
        pView->SetReviewMode(false);
        QString strTitle;
        ModalAnswer oAnswer("MapZoneEdit", [&](QDialog* pDlg) {
            strTitle = static_cast<MapZoneEdit*>(pDlg)->TitleText();
            QVERIFY(static_cast<MapZoneEdit*>(pDlg)->IsAdd());
            pDlg->reject();
        });
        pView->AddMapButton()->click();
        QCOMPARE(oAnswer.Shown(), 1);
        QCOMPARE(strTitle, QStringLiteral("Add Map"));
    }

    void addHotZoneUpToSevenLayers_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("opens");
        // Levels count from 0, so a zone added on level 5 lands on level 6, the seventh layer. On
        // level 6 it would become the eighth and is refused.
        QTest::newRow("level 5") << 5 << true;
        QTest::newRow("level 6") << 6 << false;
    }
    void addHotZoneUpToSevenLayers()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        qint64 lMap = m_pSite->AddMap(0, "Layer 0 " + std::to_string(level), m_lPic);
        // Each pass nests a map in the one before, so lMap ends as the deepest. For level 5 that
        // makes six maps, levels 0 to 5.
        for (int i = 1; i <= level; ++i)
            lMap = m_pSite->AddMap(lMap, "Layer " + std::to_string(i), m_lPic);
        QVERIFY(lMap > 0);
        QScopedPointer<MapWidget> pView(NewView(lMap));
        // Confirms that the view shows the deepest map, since the limit is tested against the
        // current one.
        QCOMPARE(pView->CurrentMap().nLevel, level);
        test_notices::Notices oNotices;
        CEmapPointBean oAsked;
        ModalAnswer oAnswer("MapZoneEdit", [&](QDialog* pDlg) {
            oAsked = static_cast<MapZoneEdit*>(pDlg)->Point();
            pDlg->reject();
        });
        pView->slotAddArea();
        // Gives a dialog time to turn up before the count is read, which matters most for the row
        // that expects none.
        test_wait::StaysStill(50);
        QCOMPARE(oAnswer.Shown(), opens ? 1 : 0);
        if (opens) {
            // The dialog opens with the current map as parent and bMap set, so what it adds is a
            // nested map and not a spot.
            QCOMPARE(oAsked.lParentId, lMap);
            QCOMPARE(oAsked.bMap, 1);
            QCOMPARE(oNotices.Count(), 0);
        } else {
            QCOMPARE(oNotices.Texts(), QStringList{"Up to seven layers of maps are allowed."});
        }
    }

    void editNeedsOneSelected_data()
    {
        // The value works as a bit mask: bit 1 selects the spot and bit 2 the zone, so 3 selects
        // both.
        QTest::addColumn<int>("selected"); // 0 none, 1 the spot, 2 the zone, 3 both
        QTest::addColumn<QString>("dialog");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("a spot") << 1 << "MapPointEdit";
        QTest::newRow("a hot zone") << 2 << "MapZoneEdit";
        QTest::newRow("two") << 3 << "";
    }
    void editNeedsOneSelected()
    {
        QFETCH(int, selected);
        QFETCH(QString, dialog);
        const qint64 lMap = m_pSite->AddMap(0, "Edit entries " + std::to_string(selected), m_lPic);
        const qint64 lSpot = m_pSite->AddSpot(lMap, Camera(1), 10, 10);
        // A hot zone is a map whose parent is another map, placed on the parent's picture at the
        // given point.
        const qint64 lZone = m_pSite->AddMap(lMap, "Zone on it", m_lPic, 100, 100);
        QVERIFY(lSpot > 0 && lZone > 0);
        QScopedPointer<MapWidget> pView(NewView(lMap));
        QVERIFY(pView->ItemOf(lSpot) && pView->ItemOf(lZone));
        pView->ItemOf(lSpot)->setSelected(selected & 1);
        pView->ItemOf(lZone)->setSelected(selected & 2);
        test_notices::Notices oNotices;
        QString strShown;
        qint64 lEdited = -1;
        // The common base class is named here so that either dialog is answered; a wrong one then
        // shows up in strShown instead of staying open.
        ModalAnswer oAnswer("DialogEx", [&](QDialog* pDlg) {
            strShown = QString::fromLatin1(pDlg->metaObject()->className());
            if (auto* pPoint = qobject_cast<MapPointEdit*>(pDlg))
                lEdited = pPoint->Point().lId;
            if (auto* pZone = qobject_cast<MapZoneEdit*>(pDlg))
                lEdited = pZone->Point().lId;
            pDlg->reject();
        });
        pView->onEdit();
        test_wait::StaysStill(50);
        QCOMPARE(strShown, dialog);
        if (dialog.isEmpty()) {
            // No selection and two selected elements end the same way, with one notice and no
            // dialog.
            QCOMPARE(oNotices.Texts(), QStringList{"Please select one hot zone or spot."});
        } else {
            // The class name alone would not show which element was opened, so the id is compared
            // as well.
            QCOMPARE(lEdited, selected == 1 ? lSpot : lZone);
            QCOMPARE(oNotices.Count(), 0);
        }
    }

    void itemMenuEdit_data()
    {
        QTest::addColumn<bool>("zone");
        QTest::newRow("spot") << false;
        QTest::newRow("hot zone") << true;
    }
    // Nothing is selected here, unlike in the test above: the menu belongs to one item, and its
    // Edit has to open that very item.
    void itemMenuEdit()
    {
        QFETCH(bool, zone);
        const qint64 lMap = m_pSite->AddMap(0, std::string("Menu edit ") + (zone ? "zone" : "spot"), m_lPic);
        const qint64 lId = zone ? m_pSite->AddMap(lMap, "Menu zone", m_lPic, 50, 50)
                                : m_pSite->AddSpot(lMap, Camera(2), 20, 20);
        QVERIFY(lId > 0);
        QScopedPointer<MapWidget> pView(NewView(lMap));
        MapGraphicsItem* pItem = pView->ItemOf(lId);
        QVERIFY(pItem);
        QList<QAction*> lstActions = pItem->EditMenu()->actions();
        // The count is checked first because the lines below reach into the list by index.
        QCOMPARE(lstActions.size(), 2);
        QCOMPARE(lstActions[0]->text(), QStringLiteral("Edit"));
        QCOMPARE(lstActions[1]->text(), QStringLiteral("Delete"));
        qint64 lEdited = -1;
        QString strClass;
        ModalAnswer oAnswer("DialogEx", [&](QDialog* pDlg) {
            strClass = QString::fromLatin1(pDlg->metaObject()->className());
            if (auto* pPoint = qobject_cast<MapPointEdit*>(pDlg))
                lEdited = pPoint->Point().lId;
            if (auto* pZone = qobject_cast<MapZoneEdit*>(pDlg))
                lEdited = pZone->Point().lId;
            pDlg->reject();
        });
        lstActions[0]->trigger();
        // Polls instead of checking once, so the dialog may also open from the event loop after
        // trigger() has returned.
        QTRY_COMPARE(oAnswer.Shown(), 1);
        QCOMPARE(strClass, zone ? QStringLiteral("MapZoneEdit") : QStringLiteral("MapPointEdit"));
        QCOMPARE(lEdited, lId);
    }
};

// The class sits in a .cpp file, so its moc output is included below; without it the Q_OBJECT code
// would not link.
QTEST_MAIN(tst_MapWidgetEdit)
#include "tst_mapwidget_edit.moc"
