// The view editor and its window cells: drops of cameras, sequences and
// checked channels, closing a window, the bound marks by whole channel ids,
// the batch fill, the layout switch, the stream and name checks before a
// save, and a failed save that keeps the dialog open.

#include "live/view/viewconfig_dlg.h"
#include "live/view/viewconfig_pane.h"
#include "live/view/viewconfig_panel.h"

#include "video/layout_manager.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Tests a lone ViewConfigPane with hand-made drag events, and a whole ViewConfigDlg by dropping on
// its panes, switching layouts and clicking OK. A lone pane is judged by its bind_res, del_res and
// batch_add signals; in the dialog the effects are read back from the panes, the channel panel's
// marks and the views the service has stored. One demo service with an admin login serves the
// whole class, so a view saved by one test is still stored when the next runs. For that reason
// each test that saves uses a view name of its own.
Q_DECLARE_METATYPE(CViewRes)

namespace {

// Cameras of one device share the second argument, so kA1, kA2 and kA3 differ only in the first.
const CHN_ID kA1 = MakeChnId(1, 101);   // "A Entrance"
const CHN_ID kA2 = MakeChnId(2, 101);   // "A Lobby"
const CHN_ID kA3 = MakeChnId(3, 101);
const CHN_ID kB1 = MakeChnId(1, 102);
const CHN_ID kB2 = MakeChnId(2, 102);
const CHN_ID kGone = MakeChnId(9, 909); // no such channel

// Sends a drag-enter and, when accepted, the drop of a tree drag.
bool dropOn(QWidget* pTarget, int nType, int nNodeType, const QVariant& id, const QList<qint64>& lstIds = {})
{
    // The drag's content travels as dynamic properties of the mime object, not as mime formats.
    // Both events point to this one object, so it has to outlive them.
    QMimeData oMime;
    oMime.setProperty("type", nType);
    oMime.setProperty("lNodeType", nNodeType);
    oMime.setProperty("id", id);
    oMime.setProperty("idList", QVariant::fromValue(lstIds));
    const QPoint pt(5, 5);
    QDragEnterEvent oEnter(pt, Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &oEnter);
    // A widget that refuses the enter event gets no drop in a real drag, so none is sent here. The
    // result therefore tells whether the enter was accepted, not what the drop did.
    if (!oEnter.isAccepted())
        return false;
    QDropEvent oDrop(pt, Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &oDrop);
    return true;
}

bool dropCamera(QWidget* pTarget, CHN_ID lChnId)
{
    return dropOn(pTarget, 1002, 3, QVariant(qint64(lChnId)));
}

// Counting shows a view that was stored twice as well as one that was not stored at all.
int storedViewsNamed(const std::string& strName)
{
    std::list<CViewBean> lst;
    CServiceManager::GetInstance()->ViewQueryElement(lst, 1);
    int n = 0;
    for (const CViewBean& v : lst)
        n += v.strName == strName ? 1 : 0;
    return n;
}

} // namespace

class tst_ViewConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy keeps signal arguments as QVariants, so CViewRes must be a known meta type
        // before a test can read one back with value<CViewRes>().
        qRegisterMetaType<CViewRes>("CViewRes");
        QCOMPARE(m_oService.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanupTestCase() { m_oService.Stop(); }

    void dragAcceptance_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("camera") << 1002 << 3 << true;
        QTest::newRow("sequence") << 1002 << 13 << true;
        // The next two rows share drag type 1002 with the camera row, so only the node type can
        // cause the refusal.
        QTest::newRow("organisation") << 1002 << 0 << false;
        QTest::newRow("device") << 1002 << 2 << false;
        QTest::newRow("checked channels") << 1004 << 29 << true;
        // Node type 3 is accepted under 1002, so here the refusal comes from the drag type alone.
        QTest::newRow("other drag") << 1003 << 3 << false;
    }
    void dragAcceptance()
    {
        QFETCH(int, type);
        QFETCH(int, nodeType);
        QFETCH(bool, accepted);
        ViewConfigPane oPane;
        // The pane has to pass this number on as the last argument of batch_add, which tells the
        // receiver where to start filling.
        oPane.SetIndex(5);
        QList<CHN_ID> lstBatch;
        int nStream = -1;
        int nIndex = -1;
        // The list comes as a non-const reference, so it is copied while the signal is being
        // handled.
        connect(&oPane, &ViewConfigPane::batch_add, this, [&](QList<CHN_ID>& lst, int s, int i) {
            lstBatch = lst;
            nStream = s;
            nIndex = i;
        });
        // Each row sends both a single id and a list of two. The else branch below thus also shows
        // that a camera or sequence drop ignores the list.
        QCOMPARE(dropOn(&oPane, type, nodeType, QVariant(qint64(kA1)), {kA1, kA2}), accepted);
        if (accepted && type == 1004) {
            QCOMPARE(lstBatch, (QList<CHN_ID>{kA1, kA2}));
            QCOMPARE(nStream, 10);
            QCOMPARE(nIndex, 5);
        } else {
            QVERIFY(lstBatch.isEmpty());
        }
    }

    void cameraDroppedOnEmptyThenBoundWindow()
    {
        ViewConfigPane oPane;
        oPane.resize(300, 200);
        QSignalSpy spyBind(&oPane, &ViewConfigPane::bind_res);
        QSignalSpy spyDel(&oPane, &ViewConfigPane::del_res);
        QVERIFY(dropCamera(&oPane, kA1));
        // Nothing was bound before, so the first drop gives up nothing and only bind_res is sent.
        QCOMPARE(spyDel.count(), 0);
        QCOMPARE(spyBind.count(), 1);
        CViewRes oRes = oPane.GetRes();
        QCOMPARE(oRes.nResType, 0);
        QCOMPARE(oRes.oChnRes.lChnId, kA1);
        QCOMPARE(oRes.oChnRes.nStream, 10);
        QCOMPARE(oRes.oChnRes.nPreset, 0);
        QCOMPARE(oPane.Caption(), QStringLiteral("Live: A Entrance"));
        QVERIFY(oPane.IsBound() && oPane.IsSelected());
        QVERIFY(dropCamera(&oPane, kA2));
        QCOMPARE(spyDel.count(), 1);
        // The argument must be the camera that left, kA1, although the pane already holds kA2 when
        // this is read.
        QCOMPARE(spyDel.first().first().value<CViewRes>().oChnRes.lChnId, kA1);
        QCOMPARE(spyBind.count(), 2);
    }

    // A sequence replaces a camera: the channel fields are cleared, so no
    // stale camera is checked or stored with the window.
    void sequenceDropClearsChannelFields()
    {
        ViewConfigPane oPane;
        QVERIFY(dropCamera(&oPane, kA1));
        QVERIFY(dropOn(&oPane, 1002, 13, QVariant(qint64(1))));
        const CViewRes oRes = oPane.GetRes();
        QCOMPARE(oRes.nResType, 1);
        QCOMPARE(oRes.nPatrolId, qint64(1));
        // Channel id 0 is the empty value; kA1 from the first drop must not survive next to the
        // sequence.
        QCOMPARE(oRes.oChnRes.lChnId, CHN_ID(0));
        QCOMPARE(oPane.Caption(), QStringLiteral("Sequence: Entrance Tour"));
    }

    void closeEmptiesTheWindow()
    {
        ViewConfigPane oPane;
        oPane.show();
        QVERIFY(dropCamera(&oPane, kA1));
        // The spies are made after the drop, so its own bind_res is not counted below.
        QSignalSpy spyBind(&oPane, &ViewConfigPane::bind_res);
        QSignalSpy spyDel(&oPane, &ViewConfigPane::del_res);
        oPane.OnClose();
        QCOMPARE(spyDel.count(), 1);
        // Closing sends two signals: del_res for the camera that goes, and bind_res with channel
        // id 0 for the window that is now empty.
        QCOMPARE(spyBind.count(), 1);
        QCOMPARE(spyBind.first().at(1).value<CViewRes>().oChnRes.lChnId, CHN_ID(0));
        QVERIFY(!oPane.IsBound());
        QVERIFY(oPane.Caption().isEmpty());
        QVERIFY(oPane.styleSheet().contains(QStringLiteral("#292929")));
        QVERIFY(oPane.styleSheet().contains(QStringLiteral("#FF9933")));
    }

    void longCaptionElidedInTheMiddle()
    {
        ViewConfigPane oPane;
        // At 60 pixels the caption does not fit. The label then shows a shortened text with an
        // ellipsis (U+2026), while the tooltip keeps the full caption.
        oPane.resize(60, 60);
        QVERIFY(dropCamera(&oPane, kA1));
        QCOMPARE(oPane.CaptionLabel()->toolTip(), QStringLiteral("Live: A Entrance"));
        QVERIFY(oPane.CaptionLabel()->text() != oPane.CaptionLabel()->toolTip());
        QVERIFY(oPane.CaptionLabel()->text().contains(QChar(0x2026)));
    }

    // Two cameras of one device are two marks: each window's camera keeps
    // its own bound icon until its windows give it up.
    void marksAreWholeChannelIds()
    {
        ViewConfigDlg oDlg(nullptr);
        oDlg.OnSetLayout(static_cast<VIDEO_LAYOUT_E>(3));
        ViewConfigPanel* pChn = oDlg.ChannelPanel();
        QVERIFY(dropCamera(oDlg.Pane(0), kA1));
        QVERIFY(pChn->IsMarked(kA1));
        QVERIFY(!pChn->IsMarked(kA2));
        QVERIFY(dropCamera(oDlg.Pane(1), kA2));
        QVERIFY(dropCamera(oDlg.Pane(2), kA2));
        // Marks are counted per window: kA2 sits in windows 1 and 2, so it has two.
        QCOMPARE(pChn->MarkCount(kA2), 2);
        // The tree shows the marks after its coalesced rebuild.
        auto overlays = [pChn](CHN_ID lChnId) {
            // The item is looked up on each call because a rebuild may replace it. A camera that
            // is not in the tree gives "missing", so it can't pass for one that has no overlay,
            // which gives an empty list.
            TreeItem* pItem = pChn->GetModel()->FindItem(QVariant(qint64(lChnId)), TREE_NODE_CAMERA);
            return pItem ? pItem->GetOverlayIcons() : QStringList{QStringLiteral("missing")};
        };
        const QStringList lstBound{QStringLiteral(":/pic/status/res_bind.png")};
        QTRY_COMPARE(overlays(kA1), lstBound);
        QTRY_COMPARE(overlays(kA2), lstBound);
        QCOMPARE(overlays(kA3), QStringList());
        oDlg.Pane(0)->OnClose();
        // Read without waiting: the panel's marks change at once, and only the tree's icons lag
        // behind until the rebuild.
        QVERIFY(!pChn->IsMarked(kA1));
        oDlg.Pane(1)->OnClose();
        // Closing window 1 takes the count of kA2 from 2 to 1, since window 2 still shows it, so
        // the mark stays.
        QVERIFY(pChn->IsMarked(kA2));
        // The last drop was on window 2, so window 1 can be current only because closing it
        // selected it.
        QCOMPARE(oDlg.CurrentPane(), oDlg.Pane(1));
    }

    // Five channels from window 2 of a four-window layout fill windows 2
    // and 3; the rest are dropped, the old marks go, window 2 stays current.
    void batchFillStopsAtTheLayout()
    {
        ViewConfigDlg oDlg(nullptr);
        oDlg.OnSetLayout(static_cast<VIDEO_LAYOUT_E>(3));
        ViewConfigPanel* pChn = oDlg.ChannelPanel();
        // kB2 is put in window 3 so that the batch overwrites it. It is also the fifth channel of
        // the batch, past the last window, so its mark must go and not come back.
        QVERIFY(dropCamera(oDlg.Pane(3), kB2));
        QVERIFY(dropOn(oDlg.Pane(2), 1004, 29, QVariant(), {kA1, kA2, kA3, kB1, kB2}));
        QCOMPARE(oDlg.Pane(2)->GetRes().oChnRes.lChnId, kA1);
        QCOMPARE(oDlg.Pane(3)->GetRes().oChnRes.lChnId, kA2);
        QCOMPARE(oDlg.Pane(2)->GetRes().oChnRes.nStream, 10);
        // A window filled by a batch holds a camera only, and -1 means no sequence.
        QCOMPARE(oDlg.Pane(2)->GetRes().nPatrolId, qint64(-1));
        // Pane 4 exists even though this layout shows only windows 0 to 3, so an unlimited fill
        // would have reached it.
        QVERIFY(!oDlg.Pane(4)->IsBound());
        QVERIFY(!pChn->IsMarked(kB2));
        QVERIFY(!pChn->IsMarked(kA3));
        QVERIFY(pChn->IsMarked(kA1) && pChn->IsMarked(kA2));
        QCOMPARE(oDlg.CurrentPane(), oDlg.Pane(2));
    }

    void batchFillOfUnknownChannelUsesAutoStream()
    {
        ViewConfigDlg oDlg(nullptr);
        oDlg.OnSetLayout(static_cast<VIDEO_LAYOUT_E>(0));
        svc_test::StartLogCapture();
        QList<CHN_ID> lst{kGone};
        // The call asks for stream 0 at window 0. Since the channel can't be found, the window
        // must end up with stream 10 instead, and an entry must appear in the log.
        oDlg.OnDragAdd(lst, 0, 0);
        // The lines are copied before the capture is stopped, and the capture spans only the one
        // call under test.
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        svc_test::StopLogCapture();
        QCOMPARE(oDlg.Pane(0)->GetRes().oChnRes.nStream, 10);
        bool bLogged = false;
        for (const svc_test::LogLine& l : lstLog)
            bLogged = bLogged || (l.level == 4 && l.text == QStringLiteral("Unsupported encoding format"));
        QVERIFY(bLogged);
    }

    void layoutSwitchMovesCurrentAndSaveWrites64()
    {
        ViewConfigDlg oDlg(nullptr);
        oDlg.OnSetLayout(static_cast<VIDEO_LAYOUT_E>(15));
        QVERIFY(dropCamera(oDlg.Pane(10), kB1));
        QCOMPARE(oDlg.CurrentPane(), oDlg.Pane(10));
        // Window 10 lies outside a four-window layout, so it can't stay current and window 0 takes
        // over.
        oDlg.OnSetLayout(static_cast<VIDEO_LAYOUT_E>(3));
        QCOMPARE(oDlg.CurrentPane(), oDlg.Pane(0));
        // The smaller layout only hides the window; its camera stays bound in the pane.
        QVERIFY(oDlg.Pane(10)->IsBound());
        QVERIFY(dropCamera(oDlg.Pane(1), kA1));
        oDlg.OnSetLayout(static_cast<VIDEO_LAYOUT_E>(40));
        // Layout 40 is not accepted, and the layout set before it stays in force.
        QCOMPARE(oDlg.Layouts()->GetLayout(), 3);
        oDlg.NameEdit()->setText(QStringLiteral("Four of them"));
        oDlg.OkButton()->click();
        QCOMPARE(oDlg.result(), int(QDialog::Accepted));
        std::list<CViewBean> lst;
        CServiceManager::GetInstance()->ViewQueryElement(lst, 1);
        const auto it = std::find_if(lst.begin(), lst.end(), [](const CViewBean& v) { return v.strName == "Four of them"; });
        QVERIFY(it != lst.end());
        QCOMPARE(it->nKind, int(VIEW_KIND_CUSTOM));
        QCOMPARE(it->nLayout, 3);
        // A saved view has 64 entries whatever its layout, with the unused ones empty.
        QCOMPARE(int(it->mapRes.size()), 64);
        QCOMPARE(it->mapRes.at(1).oChnRes.lChnId, kA1);
        // Pane 10 still holds kB1, but it lies outside the saved layout of windows 0 to 3, so it
        // is stored as empty.
        QCOMPARE(it->mapRes.at(10).oChnRes.lChnId, CHN_ID(0));
    }

    // Only camera windows are checked: a sequence window with a stale
    // channel id saves; a camera without streams refuses, before the name.
    void streamCheckCoversCamerasOnly()
    {
        test_notices::Notices oNotices;
        ViewConfigDlg oDlg(nullptr);
        oDlg.OnSetLayout(static_cast<VIDEO_LAYOUT_E>(3));
        CViewRes oSeq;
        oSeq.nResType = 1;
        oSeq.nPatrolId = 1;
        // A sequence window with a channel id that doesn't exist: the check must go by nResType
        // and not by the id.
        oSeq.oChnRes.lChnId = kGone;
        oDlg.Pane(0)->SetRes(oSeq);
        CViewRes oCam;
        oCam.oChnRes.lChnId = kGone;
        oDlg.Pane(1)->SetRes(oCam);
        // The name is empty too at this point. A single notice, the one about streams, proves that
        // the stream check comes first and ends the save.
        oDlg.OkButton()->click();
        QTRY_COMPARE(oNotices.Texts(),
                     QStringList{QStringLiteral(
                         "At least one camera does not support any stream types. Please check camera settings.")});
        QCOMPARE(oDlg.result(), 0);
        // A default CViewRes empties the window, so the next OK gets as far as the name check.
        oDlg.Pane(1)->SetRes(CViewRes());
        oDlg.OkButton()->click();
        QTRY_COMPARE(oNotices.Texts().last(), QStringLiteral("Please enter the view name."));
        oDlg.NameEdit()->setText(QStringLiteral("Tour window"));
        oDlg.OkButton()->click();
        QCOMPARE(oDlg.result(), int(QDialog::Accepted));
        QCOMPARE(storedViewsNamed("Tour window"), 1);
    }

    // A refused add keeps the dialog and its entries; the next OK tries again.
    void failedAddStaysOpen()
    {
        test_notices::Notices oNotices;
        ViewConfigDlg oDlg(nullptr);
        QVERIFY(dropCamera(oDlg.Pane(0), kA1));
        // View 11 of the demo service already has this name, so the service refuses the add.
        oDlg.NameEdit()->setText(QStringLiteral("Lobby Overview"));
        oDlg.OkButton()->click();
        QCOMPARE(oDlg.result(), 0);
        QTRY_COMPARE(oNotices.Count(), 1);
        // The refused save must leave the windows as they were, so that a new name is all the
        // second OK needs.
        QCOMPARE(oDlg.Pane(0)->GetRes().oChnRes.lChnId, kA1);
        oDlg.NameEdit()->setText(QStringLiteral("Lobby Overview 2"));
        oDlg.OkButton()->click();
        QCOMPARE(oDlg.result(), int(QDialog::Accepted));
        QCOMPARE(storedViewsNamed("Lobby Overview 2"), 1);
    }

    // An opened view shows its windows; a channel the service no longer
    // links gets no mark.
    void openedViewShowsItsWindows()
    {
        CViewBean oView;
        QCOMPARE(CServiceManager::GetInstance()->ViewGetElement(11, oView), 0);
        CViewRes oGone;
        oGone.oChnRes.lChnId = kGone;
        // Only this local copy changes; the stored view keeps its window 2. The dialog is given
        // the copy's address, and a non-null view makes it edit rather than add.
        oView.mapRes[2] = oGone;
        ViewConfigDlg oDlg(&oView);
        QVERIFY(!oDlg.IsAdding());
        QCOMPARE(oDlg.NameEdit()->text(), QStringLiteral("Lobby Overview"));
        QCOMPARE(oDlg.Layouts()->GetLayout(), 3);
        QCOMPARE(oDlg.Pane(1)->GetRes().oChnRes.lChnId, kA2);
        QVERIFY(oDlg.ChannelPanel()->IsMarked(kA2));
        // The window still counts as bound with the lost channel, although the channel panel has
        // no mark for it.
        QVERIFY(oDlg.Pane(2)->IsBound());
        QVERIFY(!oDlg.ChannelPanel()->IsMarked(kGone));
        QCOMPARE(oDlg.Pane(3)->GetRes().nResType, 1);
    }

private:
    demo_service::Fixture m_oService;
};

QTEST_MAIN(tst_ViewConfigDlg)
#include "tst_viewconfig_dlg.moc"
