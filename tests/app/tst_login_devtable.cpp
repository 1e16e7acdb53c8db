// The table of the direct-login device lists: model rows and roles, the
// current device first, marks and their pruning, the view's clicks and its
// per-row state beyond 256 rows.

#include "app/login/login_devtable_delegate.h"
#include "app/login/login_devtable_model.h"
#include "app/login/login_devtable_view.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "app_test_env.h"
#include "tests/stays_still.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Port 80 and nFullMode 1 are fixed for every device built here. A status of 1 reads back as
// online through OnlineRole, and 0 as offline.
CDeviceBean Dev(qint64 id, const char* name, const char* ip, int subType, int status)
{
    CDeviceBean d;
    d.lDevId = id;
    d.strName = name;
    d.strIp = ip;
    d.nPort = 80;
    d.nDevSubType = subType;
    d.nStatus = status;
    d.nFullMode = 1;
    return d;
}

// Reduces a device list to its ids, so that one comparison covers both which devices are in it and
// in what order.
QList<qint64> Ids(const QList<CDeviceBean>& lst)
{
    QList<qint64> ids;
    for (const CDeviceBean& d : lst)
        ids << d.lDevId;
    return ids;
}

// Mouse events sent straight to the viewport: a press, release and double
// click as a real double click delivers them, and a plain move.
void SendMouse(QWidget* pTarget, QEvent::Type type, Qt::MouseButton button, const QPoint& pos)
{
    // Qt reports in buttons() what is held after the event: a release no longer counts its own
    // button and a plain move holds none, while a press or double click counts it.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                         ? Qt::MouseButtons()
                                         : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, pTarget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &event);
}

// The first press and release are those of an ordinary single click, so the view may already have
// started its click handling when the MouseButtonDblClick event arrives;
// doubleClickCancelsSingleClick rests on this order.
void DoubleClick(QWidget* pTarget, Qt::MouseButton button, const QPoint& pos)
{
    SendMouse(pTarget, QEvent::MouseButtonPress, button, pos);
    SendMouse(pTarget, QEvent::MouseButtonRelease, button, pos);
    SendMouse(pTarget, QEvent::MouseButtonDblClick, button, pos);
    SendMouse(pTarget, QEvent::MouseButtonRelease, button, pos);
}

void MoveTo(QWidget* pTarget, const QPoint& pos)
{
    SendMouse(pTarget, QEvent::MouseMove, Qt::NoButton, pos);
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

// Every test gets a new view and model over m_lstDev, while the service runs once for the whole
// class. The model works on that list through a pointer and Refresh reorders it in place, so the
// tests read the row order from m_lstDev itself. A test that changes the list calls Refresh
// afterwards, except where the mismatch is the point.
class tst_LoginDevTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void rolesAndColumns();
    void outOfRangeGivesNothing();
    void currentDeviceSortsFirst();
    void currentDeviceReadOncePerRefresh();
    void marksFollowSetData();
    void pruneDropsDevicesGone();
    void clickMarksAndSignals_data();
    void clickMarksAndSignals();
    void clickOnCurrentDeviceEmitsNothing();
    void doubleClickCancelsSingleClick();
    void rightButtonRunsNoClickHandling();
    void clickBelowRowsKeepsMarks();
    void rowsBeyond256();
    void hoverOverIcons();

private:
    void ShowTable(int nRows);
    QPoint CellPoint(int nRow, int nCol, int dx = -1) const;

    QTemporaryDir m_oDir;
    QList<CDeviceBean> m_lstDev;
    std::unique_ptr<LoginDevViewEx> m_pView;
    std::unique_ptr<LoginDevModelEx> m_pModel;
};

void tst_LoginDevTable::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
}

void tst_LoginDevTable::cleanupTestCase()
{
    Svc()->CleanupService();
}

void tst_LoginDevTable::init()
{
    m_lstDev = {Dev(11, "Alpha", "10.0.0.11", 128, 1), Dev(12, "Beta", "10.0.0.12", 132, 0),
                Dev(13, "Gamma", "10.0.0.13", 136, 1)};
    m_pView.reset(new LoginDevViewEx);
    m_pModel.reset(new LoginDevModelEx(m_pView.get(), &m_lstDev));
    m_pView->setModel(m_pModel.get());
}

void tst_LoginDevTable::cleanup()
{
    // Injected failures are withdrawn before the session is ended, so the service answers normally
    // again. A session left open on the demo decoder could make a row of the next test the current
    // device.
    svc_test::ClearFailures();
    Svc()->SessionLogout();
    m_pView.reset();
    m_pModel.reset();
}

void tst_LoginDevTable::ShowTable(int nRows)
{
    m_lstDev.clear();
    for (int i = 0; i < nRows; ++i)
        m_lstDev << Dev(100 + i, "Dev", qPrintable(QStringLiteral("10.1.%1.%2").arg(i / 200).arg(i % 200 + 1)), 128,
                        1);
    m_pModel->Refresh();
    m_pView->setItemDelegate(new LoginDevItemDelegate(m_pView.get(), m_pView.get()));
    m_pView->setColumnWidth(0, 24);
    m_pView->setColumnWidth(1, 24);
    m_pView->setColumnWidth(2, 220);
    m_pView->setColumnWidth(3, 24);
    m_pView->resize(420, 300);
    m_pView->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pView.get()));
    // Clicks and hovering on the icons are tested against a rectangle stored per row. It is set by
    // hand here, for five rows at most: ShowTable(3) stores three and ShowTable(300) five, so a
    // test on a later row has to store its own.
    for (int nRow = 0; nRow < qMin(nRows, 5); ++nRow) {
        const QModelIndex index = m_pModel->index(nRow, LoginDevModelEx::ColOperation);
        m_pView->SetOperationRect(index, m_pView->visualRect(index));
    }
}

QPoint tst_LoginDevTable::CellPoint(int nRow, int nCol, int dx) const
{
    const QRect rc = m_pView->visualRect(m_pModel->index(nRow, nCol));
    // With a left edge at 292, dx 10 gives x 302 and dx 40 gives x 332; a negative dx asks for the
    // centre of the cell.
    return dx < 0 ? rc.center() : QPoint(rc.left() + dx, rc.center().y());
}

void tst_LoginDevTable::rolesAndColumns()
{
    QCOMPARE(m_pModel->rowCount(), 3);
    QCOMPARE(m_pModel->columnCount(), 5);
    const QModelIndex name = m_pModel->index(0, LoginDevModelEx::ColName);
    QCOMPARE(name.data().toString(), QStringLiteral("Alpha\n10.0.0.11"));
    QVERIFY(!m_pModel->index(0, LoginDevModelEx::ColState).data().isValid());
    QCOMPARE(m_pModel->index(1, LoginDevModelEx::ColIcon).data(Qt::UserRole).toInt(), 132);
    QCOMPARE(m_pModel->index(0, LoginDevModelEx::ColOperation).data(LoginDevModelEx::OnlineRole).toBool(), true);
    QCOMPARE(m_pModel->index(1, LoginDevModelEx::ColName).data(LoginDevModelEx::OnlineRole).toBool(), false);
    QCOMPARE(qvariant_cast<QBrush>(name.data(Qt::ForegroundRole)).color(), QColor(Qt::white));
    QVERIFY(!name.data(Qt::CheckStateRole).isValid());
    // Marking belongs to column 0: the name cell has neither a check state nor the checkable flag.
    QVERIFY(m_pModel->flags(m_pModel->index(0, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(m_pModel->flags(m_pModel->index(0, 2)) & Qt::ItemIsUserCheckable));
    QCOMPARE(m_pModel->flags(QModelIndex()), Qt::NoItemFlags);
}

void tst_LoginDevTable::outOfRangeGivesNothing()
{
    // The index is made while row 2 exists and then points past the two devices left. data() has
    // to compare the row with the list as it is now, or it would read beyond its end.
    const QModelIndex index = m_pModel->index(2, LoginDevModelEx::ColName);
    m_lstDev.removeLast(); // the owner shrank its list before the reset
    QVERIFY(!index.data().isValid());
    QVERIFY(!m_pModel->data(QModelIndex()).isValid());
    // An invalid index is refused with false, whereas a valid one is accepted even when it marks
    // nothing, as marksFollowSetData shows.
    QVERIFY(!m_pModel->setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
}

void tst_LoginDevTable::currentDeviceSortsFirst()
{
    // The demo decoder at 192.168.10.21 answers for a device session.
    m_lstDev = {Dev(1, "A", "10.0.0.1", 128, 1), Dev(2, "B", "10.0.0.2", 128, 1),
                Dev(3, "Hall A", "192.168.10.21", 128, 1), Dev(4, "D", "10.0.0.4", 128, 1)};
    m_pModel->Refresh();
    QCOMPARE(Ids(m_lstDev), QList<qint64>({1, 2, 3, 4}));
    QCOMPARE(Svc()->SessionLogin("192.168.10.21", 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, "Hall A"), 0);
    m_pModel->Refresh();
    // Device 3 moves to the front and the others keep their order among themselves: 1, 2, 3, 4
    // becomes 3, 1, 2, 4.
    QCOMPARE(Ids(m_lstDev), QList<qint64>({3, 1, 2, 4}));
    QVERIFY(m_pModel->index(0, LoginDevModelEx::ColCurrent).data(Qt::UserRole).toBool());
    QVERIFY(!m_pModel->index(1, LoginDevModelEx::ColCurrent).data(Qt::UserRole).toBool());
    Svc()->SessionLogout();
    m_pModel->Refresh();
    QVERIFY(!m_pModel->IsCurrentDevice(0));
}

void tst_LoginDevTable::currentDeviceReadOncePerRefresh()
{
    m_lstDev = {Dev(1, "A", "10.0.0.1", 128, 1), Dev(3, "Hall A", "192.168.10.21", 128, 1)};
    QCOMPARE(Svc()->SessionLogin("192.168.10.21", 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, "Hall A"), 0);
    // This Refresh has to come before the failures are set, as it is the one that finds the
    // current device.
    m_pModel->Refresh();
    // From here on every session query fails: painting and sorting must
    // not depend on asking again.
    svc_test::FailOperation("SessionQueryUserInfo", 1);
    svc_test::FailOperation("SessionGetLoginStatus", 1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_pModel->index(0, LoginDevModelEx::ColCurrent).data(Qt::UserRole).toBool());
    m_pModel->sort(LoginDevModelEx::ColCurrent);
    QCOMPARE(m_lstDev.first().lDevId, qint64(3));
}

void tst_LoginDevTable::marksFollowSetData()
{
    const QModelIndex row1 = m_pModel->index(1, 0);
    QSignalSpy changed(m_pModel.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_pModel->setData(row1, Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m_pModel->setData(m_pModel->index(2, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(Ids(m_pModel->CheckedList()), QList<qint64>({12, 13}));
    QCOMPARE(changed.count(), 2);
    QVERIFY(m_pModel->setData(row1, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(Ids(m_pModel->CheckedList()), QList<qint64>({13}));
    // Other columns and roles mark nothing but are accepted.
    QVERIFY(m_pModel->setData(m_pModel->index(0, 2), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m_pModel->setData(m_pModel->index(0, 0), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(Ids(m_pModel->CheckedList()), QList<qint64>({13}));
}

void tst_LoginDevTable::pruneDropsDevicesGone()
{
    m_pModel->setData(m_pModel->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    m_pModel->setData(m_pModel->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    // A reload: device 11 was deleted elsewhere, device 13 went offline.
    m_lstDev = {Dev(12, "Beta", "10.0.0.12", 132, 0), Dev(13, "Gamma", "10.0.0.13", 136, 0)};
    // The model takes over the new list first and the marks are compared with it afterwards: 11 is
    // gone and loses its mark, 13 is still there and keeps it.
    m_pModel->Refresh();
    m_pModel->PruneChecked();
    QCOMPARE(Ids(m_pModel->CheckedList()), QList<qint64>({13}));
    // Device 13 was online when it was marked, so a status of 0 shows that CheckedList gives the
    // reloaded record and not a copy from that time.
    QCOMPARE(m_pModel->CheckedList().first().nStatus, 0);
    m_lstDev.clear();
    m_pModel->Refresh();
    m_pModel->PruneChecked();
    QCOMPARE(m_pModel->CheckedCount(), 0);
}

// Offsets 10 and 40 hit the two icons, 28 falls in the gap and 70 lies past both. All five clicks
// mark the row and send sigClick; what differs is whether an edit or a delete signal comes with
// it.
void tst_LoginDevTable::clickMarksAndSignals_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("dx"); // from the cell's left edge; -1: centre
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("deletes");
    QTest::newRow("name cell") << int(LoginDevModelEx::ColName) << -1 << 0 << 0;
    QTest::newRow("edit icon") << int(LoginDevModelEx::ColOperation) << 10 << 1 << 0;
    QTest::newRow("between the icons") << int(LoginDevModelEx::ColOperation) << 28 << 0 << 0;
    QTest::newRow("delete icon") << int(LoginDevModelEx::ColOperation) << 40 << 0 << 1;
    QTest::newRow("right of the icons") << int(LoginDevModelEx::ColOperation) << 70 << 0 << 0;
}

void tst_LoginDevTable::clickMarksAndSignals()
{
    QFETCH(int, column);
    QFETCH(int, dx);
    QFETCH(int, edits);
    QFETCH(int, deletes);
    ShowTable(3);
    QSignalSpy click(m_pView.get(), &LoginDevViewEx::sigClick);
    QSignalSpy edit(m_pView.get(), &LoginDevViewEx::sigDevEdit);
    QSignalSpy del(m_pView.get(), &LoginDevViewEx::sigDelDlg);
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(1, column, dx));
    QCOMPARE(m_pModel->CheckedCount(), 0); // not before the click delay
    // The test relies on the mark and the edit or delete signal being there once sigClick has
    // come, and checks them without a further wait.
    QTRY_COMPARE_WITH_TIMEOUT(click.count(), 1, 2000);
    QCOMPARE(Ids(m_pModel->CheckedList()), QList<qint64>({m_lstDev.at(1).lDevId}));
    QCOMPARE(edit.count(), edits);
    QCOMPARE(del.count(), deletes);
}

void tst_LoginDevTable::clickOnCurrentDeviceEmitsNothing()
{
    ShowTable(3);
    // Row 1 takes the demo decoder's address; after the login and Refresh that device, id 101, is
    // row 0, ahead of 100 and 102.
    m_lstDev[1].strIp = "192.168.10.21";
    QCOMPARE(Svc()->SessionLogin("192.168.10.21", 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, "Hall A"), 0);
    m_pModel->Refresh();
    QCOMPARE(m_lstDev.first().strIp, std::string("192.168.10.21"));
    QSignalSpy click(m_pView.get(), &LoginDevViewEx::sigClick);
    QSignalSpy dbl(m_pView.get(), &LoginDevViewEx::sigDoubleClick);
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, 2));
    // The current device can be marked like the others. Waiting for the mark shows that the click
    // was handled, so a missing sigClick means it was held back and is not just late.
    QTRY_COMPARE_WITH_TIMEOUT(m_pModel->CheckedCount(), 1, 2000);
    test_wait::StaysStill(LoginDevViewEx::kClickDelayMs + 50);
    QCOMPARE(click.count(), 0);
    DoubleClick(m_pView->viewport(), Qt::LeftButton, CellPoint(0, 2));
    QCOMPARE(dbl.count(), 0);
    // Another device still reports.
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(2, 2));
    QTRY_COMPARE_WITH_TIMEOUT(click.count(), 1, 2000);
}

void tst_LoginDevTable::doubleClickCancelsSingleClick()
{
    ShowTable(3);
    QSignalSpy click(m_pView.get(), &LoginDevViewEx::sigClick);
    QSignalSpy dbl(m_pView.get(), &LoginDevViewEx::sigDoubleClick);
    DoubleClick(m_pView->viewport(), Qt::LeftButton, CellPoint(2, 2));
    // The double click is handled at once, signal and mark together, without the click delay.
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(Ids(m_pModel->CheckedList()), QList<qint64>({m_lstDev.at(2).lDevId}));
    // Waits longer than the click delay: a timer left running by the first press and release would
    // have sent sigClick by then.
    test_wait::StaysStill(LoginDevViewEx::kClickDelayMs + 50);
    QCOMPARE(click.count(), 0);
}

void tst_LoginDevTable::rightButtonRunsNoClickHandling()
{
    ShowTable(3);
    QSignalSpy click(m_pView.get(), &LoginDevViewEx::sigClick);
    QSignalSpy dbl(m_pView.get(), &LoginDevViewEx::sigDoubleClick);
    QTest::mouseClick(m_pView->viewport(), Qt::RightButton, Qt::NoModifier, CellPoint(1, 2));
    QVERIFY(!m_pView->ClickTimer()->isActive());
    DoubleClick(m_pView->viewport(), Qt::RightButton, CellPoint(1, 2));
    test_wait::StaysStill(LoginDevViewEx::kClickDelayMs + 50);
    QCOMPARE(click.count(), 0);
    QCOMPARE(dbl.count(), 0);
    QCOMPARE(m_pModel->CheckedCount(), 0);
}

void tst_LoginDevTable::clickBelowRowsKeepsMarks()
{
    ShowTable(2);
    m_pModel->setData(m_pModel->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QSignalSpy click(m_pView.get(), &LoginDevViewEx::sigClick);
    // Height 250 is inside the 300-pixel view but below its two rows, so the position has no
    // index. The click must neither mark anything nor drop the mark on row 0.
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 250));
    test_wait::StaysStill(LoginDevViewEx::kClickDelayMs + 50);
    QCOMPARE(click.count(), 0);
    QVERIFY(!m_pView->currentIndex().isValid());
    QCOMPARE(Ids(m_pModel->CheckedList()), QList<qint64>({m_lstDev.at(0).lDevId}));
}

void tst_LoginDevTable::rowsBeyond256()
{
    // Row 299 does not fit in one byte; cut to eight bits it would become 43 and share the state
    // of another row.
    ShowTable(300);
    QCOMPARE(m_pModel->rowCount(), 300);
    const QModelIndex last = m_pModel->index(299, LoginDevModelEx::ColOperation);
    m_pView->scrollTo(last);
    QTest::qWait(50); // the layout settles; no signal says so
    // The rectangle depends on the scroll position, so it is read and stored after scrolling.
    const QRect rc = m_pView->visualRect(last);
    m_pView->SetOperationRect(last, rc);
    QCOMPARE(m_pView->OperationRect(299), rc);
    QSignalSpy edit(m_pView.get(), &LoginDevViewEx::sigDevEdit);
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.left() + 10, rc.center().y()));
    QTRY_COMPARE_WITH_TIMEOUT(edit.count(), 1, 2000);
    QCOMPARE(Ids(m_pModel->CheckedList()), QList<qint64>({m_lstDev.at(299).lDevId}));
    MoveTo(m_pView->viewport(), QPoint(rc.left() + 40, rc.center().y()));
    QCOMPARE(m_pView->HoverStateOf(299), int(LoginDevViewEx::HoverDelete));
    QCOMPARE(m_pView->HoverStateOf(5000), int(LoginDevViewEx::HoverNone));
}

void tst_LoginDevTable::hoverOverIcons()
{
    ShowTable(3);
    // Offsets 10, 28 and 40 are the same as in clickMarksAndSignals, so hovering and clicking have
    // to agree on where the icons are.
    const QRect rc = m_pView->OperationRect(1);
    QVERIFY(rc.isValid());
    MoveTo(m_pView->viewport(), QPoint(rc.left() + 10, rc.center().y()));
    QCOMPARE(m_pView->HoverStateOf(1), int(LoginDevViewEx::HoverEdit));
    QCOMPARE(m_pView->cursor().shape(), Qt::PointingHandCursor);
    MoveTo(m_pView->viewport(), QPoint(rc.left() + 28, rc.center().y()));
    QCOMPARE(m_pView->HoverStateOf(1), int(LoginDevViewEx::HoverNone));
    QCOMPARE(m_pView->cursor().shape(), Qt::ArrowCursor);
    MoveTo(m_pView->viewport(), QPoint(rc.left() + 40, rc.center().y()));
    QCOMPARE(m_pView->HoverStateOf(1), int(LoginDevViewEx::HoverDelete));
    // Leaving the cell for another row must clear the state of row 1, or it would still count as
    // hovered.
    MoveTo(m_pView->viewport(), CellPoint(2, 2));
    QCOMPARE(m_pView->HoverStateOf(1), int(LoginDevViewEx::HoverNone));
    // The second argument selects the picture here: 0 gives the edit icon, 5 the delete icon, and
    // 1 gives an empty string.
    QCOMPARE(m_pView->GetOperationIcon(0, 0), QStringLiteral(":/picwhite/button/edit_normal.png"));
    QCOMPARE(m_pView->GetOperationIcon(0, 5), QStringLiteral(":/picwhite/button/del_normal.png"));
    QVERIFY(m_pView->GetOperationIcon(0, 1).isEmpty());
}

QTEST_MAIN(tst_LoginDevTable)
#include "tst_login_devtable.moc"
