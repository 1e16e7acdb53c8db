// The channel resource-number list: what it shows, adding channels through
// the picker, deleting exactly the rows shown checked (two streams of one
// channel are two rows), the edit icon's hit test on every row (301 and
// beyond too), failures shown, the notices it reloads on.

#include "favourites/chnlres_info.h"

#include "favourites/chnlres_dlg.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include "tests/message_box_watcher.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include "svc/resultcode.h"
#include "svc/view/beans_view.h"
#include "svc/ptz/ptz_testseam.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Demo channels, shown in the list as "A Entrance" (kA1), "A Lobby" (kA2), "Lobby PTZ" (kLobby)
// and "Decoder 1 HDMI In 1" (kHdmiIn1). The expected row texts below depend on these names.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kLobby = MakeChnId(1, 201);
const CHN_ID kHdmiIn1 = MakeChnId(101, 301);

// Works the picker that Add opens (modally) as soon as it shows; fn ends it.
class PickerDriver
{
public:
    // slotBtnAdd blocks in the picker's own event loop, so a test cannot touch the dialog after
    // that call. The timer fires inside that loop and finds the dialog there, which is why a
    // driver has to be built before slotBtnAdd is called.
    explicit PickerDriver(std::function<void(ChnlResDlg&)> fn) : m_fn(std::move(fn))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pDlg = qobject_cast<ChnlResDlg*>(QApplication::activeModalWidget());
            // No picker yet, or one still being laid out: keep polling every 10 ms.
            if (!pDlg || !pDlg->isVisible())
                return;
            // Stopped before the callback, so that an event loop run inside it cannot start it a
            // second time.
            m_timer.stop();
            ran = true;
            m_fn(*pDlg);
        });
        m_timer.start();
    }
    // Tells a picker that was worked from one that did not open. Without it a test that expects no
    // change would pass with no dialog at all.
    bool ran = false;

private:
    std::function<void(ChnlResDlg&)> m_fn;
    QTimer m_timer;
};

// Ticks the channels in the picker's tree, takes them over, chooses the stream and accepts. The
// order matters: the ticks have to be set before the import reads them, and OK closes the dialog.
void pick(ChnlResDlg& dlg, const QList<CHN_ID>& lstChn, int nStream)
{
    for (CHN_ID lChnId : lstChn) {
        TreeItem* pItem = dlg.EncModel()->FindItem(QVariant(qint64(lChnId)), TREE_NODE_NONE);
        QVERIFY(pItem);
        dlg.EncModel()->setData(dlg.EncModel()->IndexOf(pItem), int(Qt::Checked), Qt::CheckStateRole);
    }
    dlg.on_btnImportSel_clicked();
    dlg.StreamCombo()->setCurrentIndex(nStream);
    dlg.on_btnOK_clicked();
}

// One text per row, as "number|channel|stream", from columns 1 to 3. Column 0 holds the check box
// and is left out, so ticks do not affect the comparison.
QStringList rowsOf(const ChnlResInfo& list)
{
    QStringList out;
    const QAbstractItemModel* pModel = list.GetModel();
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow) {
        out << QStringLiteral("%1|%2|%3")
                   .arg(pModel->index(nRow, 1).data().toString(), pModel->index(nRow, 2).data().toString(),
                        pModel->index(nRow, 3).data().toString());
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared, with init and cleanup around each test and
// each of its data rows, so a test starts from the same three numbers whatever the one before it
// did.
class tst_ChnlResInfo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QCOMPARE(m_oSvc.Start(), 0);
        // A1 main and sub (numbers 1, 2), Lobby main (3).
        std::list<CChnlOrderInfo> lst(3);
        // The first and third entries keep the default stream, which the list shows as Main; the
        // second is set to 1, shown as Sub.
        auto it = lst.begin();
        it->nChnId = kA1;
        (++it)->nChnId = kA1;
        it->nStream = 1;
        (++it)->nChnId = kLobby;
        // The numbers follow the order of the list: 1, 2, 3. The call also raises a notice that
        // can still be on its way when a test begins.
        QCOMPARE(CServiceManager::GetInstance()->ChnlResAddElement(lst), 0);
    }
    void cleanup() { m_oSvc.Stop(); }

    void shows()
    {
        ChnlResInfo list;
        QCOMPARE(rowsOf(list), (QStringList{QStringLiteral("1|A Entrance|Main"), QStringLiteral("2|A Entrance|Sub"),
                                            QStringLiteral("3|Lobby PTZ|Main")}));
        // Streams 1 and 2 show as Sub and Third elsewhere in these tests; 3 has no name and gives
        // an empty text.
        QCOMPARE(ChnlResInfo::StreamTypeName(3), QString());
    }

    // Picked channels get the library's next numbers at once; a stream
    // numbered already keeps its one row; a local input's id needs all
    // 64 bits.
    void addThroughPicker()
    {
        test_notices::Notices notices;
        ChnlResInfo list;
        // A1 main already has number 1, so of the two channels picked just A2 is new and gets 4.
        PickerDriver driver([](ChnlResDlg& dlg) { pick(dlg, {kA1, kA2}, 0); });
        list.slotBtnAdd();
        QVERIFY(driver.ran);
        QCOMPARE(rowsOf(list), (QStringList{QStringLiteral("1|A Entrance|Main"), QStringLiteral("2|A Entrance|Sub"),
                                            QStringLiteral("3|Lobby PTZ|Main"), QStringLiteral("4|A Lobby|Main")}));
        PickerDriver driver2([](ChnlResDlg& dlg) { pick(dlg, {kHdmiIn1}, 1); });
        list.slotBtnAdd();
        QCOMPARE(rowsOf(list).last(), QStringLiteral("5|Decoder 1 HDMI In 1|Sub"));
        std::list<CChnlOrderInfo> stored;
        // Asked of the library as well, since the rows could look right while the stored entry
        // held a shortened id.
        QCOMPARE(CServiceManager::GetInstance()->ChnlResGetList(stored), 0);
        QCOMPARE(int(stored.size()), 5);
        QCOMPARE(stored.back().nChnId, kHdmiIn1);
        // Picking a stream that has a number already is no error, so nothing is shown to the user.
        QCOMPARE(notices.Count(), 0);
    }

    void addCancelledOrEmpty_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancel") << false;
        QTest::newRow("OK with nothing picked") << true;
    }
    // Both ways of closing the picker without a channel have to leave the three rows of init and
    // raise no notice.
    void addCancelledOrEmpty()
    {
        QFETCH(bool, accept);
        test_notices::Notices notices;
        ChnlResInfo list;
        PickerDriver driver([accept](ChnlResDlg& dlg) {
            if (accept)
                dlg.on_btnOK_clicked();
            else
                dlg.on_btnCancel_clicked();
        });
        list.slotBtnAdd();
        QVERIFY(driver.ran);
        QCOMPARE(rowsOf(list).size(), 3);
        QCOMPARE(notices.Count(), 0);
    }

    // A refused add is shown and changes nothing.
    void addFails()
    {
        test_notices::Notices notices;
        ChnlResInfo list;
        // Set after init has numbered its channels with the same call; set earlier, it would hit
        // the fixture and not the add under test.
        svc_test::FailOperation("ChnlResAddElement", SVC_ERR_DB_OPERATE, 1);
        PickerDriver driver([](ChnlResDlg& dlg) { pick(dlg, {kA2}, 0); });
        list.slotBtnAdd();
        QCOMPARE(notices.Count(), 1);
        QCOMPARE(notices.All().front().lType, 0);
        QCOMPARE(rowsOf(list).size(), 3);
        std::list<CChnlOrderInfo> stored;
        // The stored list is read too: three rows in the view alone would not show that the
        // library kept nothing of the refused add.
        QCOMPARE(CServiceManager::GetInstance()->ChnlResGetList(stored), 0);
        QCOMPARE(int(stored.size()), 3);
    }

    // Channel numbers (81), channels (34) and devices (33) changed reload the
    // list; wall and sequence numbers (82, 83) and organisations (35) do not.
    void noticeCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("channel numbers") << int(EVENT_CHANNEL_NUMBERS_CHANGED) << true;
        QTest::newRow("channels") << int(EVENT_CHANNELS_CHANGED) << true;
        QTest::newRow("devices") << int(EVENT_DEVICES_CHANGED) << true;
        QTest::newRow("wall numbers") << int(EVENT_WALL_NUMBERS_CHANGED) << false;
        QTest::newRow("sequence numbers") << int(EVENT_SEQUENCE_NUMBERS_CHANGED) << false;
        QTest::newRow("organisations") << int(EVENT_ORGS_CHANGED) << false;
    }
    // Hands the event straight to Update, so the result depends on the code alone and not on which
    // event group would deliver it.
    void noticeCodes()
    {
        QFETCH(int, code);
        QFETCH(bool, reloads);
        ChnlResInfo list;
        // The notices of the numbering in init are out of the way.
        QVERIFY(svc_test::WaitForEvents());
        // Made after the wait above, so a reload caused by init's own notice is not counted.
        QSignalSpy spy(&list, &ChnlResInfo::report_event);
        CEventBean oEvent(code, 0, 0, 0);
        list.Update(&oEvent);
        // Checked with no event loop in between: report_event has to come from within Update
        // itself.
        QCOMPARE(spy.count(), reloads ? 1 : 0);
        QCoreApplication::processEvents();
    }

    // A channel notice from the library reloads the list: here the load
    // fails, which shows.
    void channelNoticeReloads()
    {
        test_notices::Notices notices;
        ChnlResInfo list;
        // The failure is set after the list is built, because the constructor loads the rows with
        // the same call and would use it up.
        svc_test::FailOperation("ChnlResGetList", SVC_ERR_DB_OPERATE, 1);
        svc_test::InjectEvent(CEventBean(EVENT_CHANNELS_CHANGED, 0, 0, 0), EVENT_GROUP_DEVICE);
        QTRY_COMPARE(notices.Count(), 1);
        // A failed load leaves the list empty; the earlier rows are not kept as if they were
        // current.
        QCOMPARE(rowsOf(list).size(), 0);
    }

    // One of the two rows of a channel checked: only it shows checked and
    // only it goes.
    void deleteWhatIsShownChecked()
    {
        MessageBoxWatcher watcher;
        ChnlResInfo list;
        QAbstractItemModel* pModel = list.GetModel();
        // Row 1 is A1's sub stream and row 0 its main stream. They share a channel id, so a check
        // state kept by id alone would tick both.
        QVERIFY(pModel->setData(pModel->index(1, 0), int(Qt::Checked), Qt::CheckStateRole));
        QCOMPARE(pModel->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(pModel->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        list.slotBtnDel();
        // Lobby keeps number 3: deleting number 2 leaves a gap and does not renumber the rest.
        QCOMPARE(rowsOf(list), (QStringList{QStringLiteral("1|A Entrance|Main"), QStringLiteral("3|Lobby PTZ|Main")}));
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(CServiceManager::GetInstance()->ChnlResGetList(stored), 0);
        QCOMPARE(int(stored.size()), 2);
        // Both rows of the channel checked: both go.
        QVERIFY(pModel->setData(pModel->index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
        // The rows left are A1 main and Lobby main, so these two ticks cover the whole list and
        // the store ends empty.
        QVERIFY(pModel->setData(pModel->index(1, 0), int(Qt::Checked), Qt::CheckStateRole));
        list.slotBtnDel();
        QCOMPARE(CServiceManager::GetInstance()->ChnlResGetList(stored), 0);
        // stored still held two entries from the earlier read, so this also needs ChnlResGetList
        // to replace the contents and not append.
        QVERIFY(stored.empty());
        // One confirmation for each of the two deletes.
        QCOMPARE(watcher.texts.size(), 2);
    }

    void deleteNothingCheckedOrFailing()
    {
        test_notices::Notices notices;
        ChnlResInfo list;
        // With nothing ticked the delete stops at a notice, before any question is asked.
        list.slotBtnDel();
        QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Please select at least one item.")});
        MessageBoxWatcher watcher;
        QAbstractItemModel* pModel = list.GetModel();
        QVERIFY(pModel->setData(pModel->index(2, 0), int(Qt::Checked), Qt::CheckStateRole));
        svc_test::FailOperation("ChnlResDeleteElement", SVC_ERR_DB_OPERATE, 1);
        list.slotBtnDel();
        // Two in total: the "select at least one" notice from above and the failed delete.
        QCOMPARE(notices.Count(), 2);
        QCOMPARE(rowsOf(list).size(), 3);
        // The tick survives the failure, so the user can press delete again without choosing the
        // row anew.
        QCOMPARE(pModel->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    // "√" checks the rows the keyword shows; pressed again with all
    // checked it clears them.
    void toggleAll()
    {
        ChnlResInfo list;
        // Lower-case "sub" matches "Sub", which leaves one of the three rows shown.
        list.on_Filter(QStringLiteral("sub"));
        list.GetModel()->ToggleCheckAll();
        QCOMPARE(list.GetModel()->CheckedCount(), 1);
        list.on_Filter(QString());
        // One of three is ticked at this point. A partly ticked list is filled up to 3, not
        // cleared; the next press finds all ticked and clears them.
        list.GetModel()->ToggleCheckAll();
        QCOMPARE(list.GetModel()->CheckedCount(), 3);
        list.GetModel()->ToggleCheckAll();
        QCOMPARE(list.GetModel()->CheckedCount(), 0);
    }

    // The edit icon is found on every row by its own cell, far below 300.
    void editIconHitTest()
    {
        ChnlResViewEx view;
        // The hit test needs just the view's geometry, so a plain model of 400 empty rows does,
        // with no numbers in the library.
        QStandardItemModel model(400, 5);
        view.setModel(&model);
        // Columns 0 to 3 take 20 + 150 + 300 + 300 = 770 pixels, so the icon 108 pixels into
        // column 4 lies near 878, within the 1200 without scrolling sideways.
        view.resize(1200, 400);
        view.setColumnWidth(0, 20);
        view.setColumnWidth(1, 150);
        view.setColumnWidth(2, 300);
        view.setColumnWidth(3, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int nRow : {0, 299, 300, 350}) {
            // Hit testing works in viewport coordinates, and a view 400 pixels high shows a few of
            // the 400 rows at a time; the row has to be in sight to have a place to click.
            view.scrollTo(model.index(nRow, 4));
            const QRect rc = view.visualRect(model.index(nRow, 4));
            QVERIFY(rc.isValid());
            const QPoint ptIcon(rc.left() + 108, rc.center().y());
            QCOMPARE(view.EditButtonRowAt(ptIcon), nRow);
            // 8 pixels to either side of the icon's middle (100 and 116 against 108) is a miss,
            // given as -1, so a click elsewhere in the cell does not open the editor.
            QCOMPARE(view.EditButtonRowAt(QPoint(rc.left() + 100, rc.center().y())), -1);
            QCOMPARE(view.EditButtonRowAt(QPoint(rc.left() + 116, rc.center().y())), -1);
            QSignalSpy spy(&view, &ChnlResViewEx::editChnlInfo);
            // Sent to the viewport, since an item view takes its mouse events there and not on its
            // frame.
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, ptIcon);
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.front().front().toInt(), nRow);
        }
    }

    void reloadAfterNotice()
    {
        ChnlResInfo list;
        std::list<CChnlOrderInfo> lst(1);
        lst.front().nChnId = kLobby;
        lst.front().nStream = 2;
        QCOMPARE(CServiceManager::GetInstance()->ChnlResAddElement(lst), 0);
        // Still three rows: the add goes past the list, whose reload waits for the notice. The
        // next line runs the event loop until it arrives.
        QCOMPARE(rowsOf(list).size(), 3);
        QTRY_COMPARE(rowsOf(list).size(), 4);
        QCOMPARE(rowsOf(list).last(), QStringLiteral("4|Lobby PTZ|Third"));
    }

private:
    demo_service::Fixture m_oSvc;
};

// Gives a QApplication, which these tests need because they create widgets.
QTEST_MAIN(tst_ChnlResInfo)
#include "tst_chnlres_info.moc"
