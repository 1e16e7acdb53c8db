// The device management page in the whole program, in a real X server
// (xvfb-run): the administrator opens page 20 from its home page tile, adds
// a camera (it connects, reaches the live page's channel panel through the
// notices and plays there), renames its channel, edits it, looks at the
// status window and deletes it; the operator is not offered the page.
// With WC_SHOT_DIR set it saves pictures of the steps.
//
//   WC_SHOT_DIR=/work/shots/h44 xvfb-run -a tst_devmanage_e2e_xvfb

#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "devmgr/devaddinfo.h"
#include "devmgr/devchannel_edit.h"
#include "devmgr/devinfo.h"
#include "devmgr/devmanage_form.h"
#include "devmgr/devmanage_tk_form.h"
#include "devmgr/devmanage_tk_model.h"
#include "devmgr/devmanager_tk_view.h"
#include "devmgr/statuswindow_tk.h"
#include "live/live_form.h"
#include "live/live_videochn_panel.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treemodel.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/message_box_watcher.h"
#include "tests/wall/page/modal_answer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Runs one program instance through slots that Qt Test calls in declaration order, so a slot
// starts from the state the one before it left. The program starts once, the second slot adds a
// camera and keeps its id in m_lDevId, and the rename, edit, status and delete slots work on that
// id. Rows are looked up by id again before a click, since a list position can change with a
// reload. A dialog opens and closes inside the click that asks for it, so its ModalAnswer must
// exist before that click. The last slot changes the login, which ends the admin session the
// others rely on.
class tst_DevManageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminOpensPageFromHome();
    void adminAddsCameraThatPlays();
    void adminRenamesChannel();
    void adminEditsDevice();
    void adminSeesStatus();
    void adminDeletesDevice();
    void operatorNotOffered();

private:
    DevManageForm* Page() const;
    // Dereferences Page() without a check, so it may be called only after a login and once the
    // page is open.
    DevManageTKForm* List() const { return Page()->TKPage(); }
    DevManageForm* OpenFromHome();
    int RowOf(qint64 lDevId) const;
    // Clicks the row's name cell, then, with nPicture >= 0, that operation
    // picture of the row.
    void ClickRow(int nRow, int nPicture = -1);

    // Stays 0 until the added camera is found in the list. Rename checks that it is positive
    // before using it.
    qint64 m_lDevId = 0;
};

void tst_DevManageE2e::initTestCase()
{
    // A skip in initTestCase skips the test slots too. FoldMark reads pixels from the real screen,
    // which the offscreen platform does not have.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_DevManageE2e::cleanupTestCase()
{
    EndProgram();
}

// Gives null while there is no main frame, and also when the tab holds no page of this class,
// because qobject_cast checks the type at run time.
DevManageForm* tst_DevManageE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<DevManageForm*>(pFrame->GetPage(TAB_PAGE_DEV_MANAGE)) : nullptr;
}

DevManageForm* tst_DevManageE2e::OpenFromHome()
{
    return app_test::OpenFromHome<DevManageForm>(m_pDlg->GetFrame(), PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE);
}

// Gives -1 for an id that is not listed; adminDeletesDevice waits for exactly that value. The
// index holds only until the next reload, so callers ask again instead of keeping it.
int tst_DevManageE2e::RowOf(qint64 lDevId) const
{
    const QList<CDeviceBean>& lst = List()->Devices();
    for (int i = 0; i < lst.size(); ++i) {
        if (lst.at(i).lDevId == lDevId)
            return i;
    }
    return -1;
}

void tst_DevManageE2e::ClickRow(int nRow, int nPicture)
{
    DevManagerTKView* pView = List()->View();
    // visualRect is relative to the viewport, so the row has to be scrolled in before its
    // rectangle is a place the mouse can reach.
    pView->scrollTo(List()->Model()->index(nRow, 2));
    QCoreApplication::processEvents();
    const QRect rcName = pView->visualRect(List()->Model()->index(nRow, 2));
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, rcName.center());
    if (nPicture < 0)
        return;
    // Column 7 holds the operation pictures and may lie outside the viewport sideways, hence a
    // second scroll after the click on the name.
    pView->scrollTo(List()->Model()->index(nRow, 7));
    QTest::qWait(100); // the view's delayed layout makes the scroll; no signal says so
    // RowRect is the rectangle the view keeps for the row's pictures. Until it agrees with the
    // present layout, a click aimed by visualRect could be matched against the old place.
    QTRY_VERIFY(pView->RowRect(nRow) == pView->visualRect(List()->Model()->index(nRow, 7)));
    const QRect rcOp = pView->visualRect(List()->Model()->index(nRow, 7));
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(rcOp.left() + 32 * nPicture + 12, rcOp.center().y()));
}

void tst_DevManageE2e::adminOpensPageFromHome()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_DEV_MANAGE), 1);
    DevManageForm* pPage = OpenFromHome();
    QVERIFY(pPage);
    QTRY_COMPARE(m_pDlg->GetFrame()->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_DEV_MANAGE));
    QVERIFY(List()->isVisible());
    // The demo installation lists nine devices. Adding makes it ten, and the delete slot expects
    // nine again.
    QCOMPARE(List()->Devices().size(), 9);
    QVERIFY(List()->findChild<QAbstractButton*>(QStringLiteral("btnAdd"))->isEnabled());
    Shot(m_pDlg->GetFrame(), QStringLiteral("h44_1_page.png"));
}

void tst_DevManageE2e::adminAddsCameraThatPlays()
{
    ModalAnswer oAnswer("DevInFo", [this](QDialog* pDlg) {
        // static_cast checks nothing at run time, so the class name given to ModalAnswer and the
        // type cast to here must be kept in step.
        auto* pInfo = static_cast<DevInFo*>(pDlg);
        pInfo->Fields().pName->setText(QStringLiteral("Gate Camera"));
        pInfo->Fields().pIp->setText(QStringLiteral("192.0.2.88"));
        pInfo->Fields().pPort->setText(QStringLiteral("80"));
        pInfo->Fields().pUser->setText(QStringLiteral("admin"));
        pInfo->Fields().pPassword->setText(QStringLiteral("Secret#1"));
        Shot(pInfo, QStringLiteral("h44_2_add_dialog.png"));
        pInfo->OkButton()->click();
    });
    List()->findChild<QAbstractButton*>(QStringLiteral("btnAdd"))->click();
    // The click returns after the dialog has closed, so the count can be compared at once, without
    // waiting.
    QCOMPARE(oAnswer.Shown(), 1);
    // The dialog only hands over the entries. The device reaches the list later, so the size is
    // polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(List()->Devices().size(), 10, 10000);
    // The test is not told the new id, so the camera is recognised by the address typed into the
    // dialog.
    for (const CDeviceBean& dev : List()->Devices()) {
        if (dev.strIp == "192.0.2.88")
            m_lDevId = dev.lDevId;
    }
    QVERIFY(m_lDevId > 0);
    // It connects a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(List()->Model()->index(RowOf(m_lDevId), 6).data().toString(), QStringLiteral("Online"),
                              10000);
    QCOMPARE(List()->CountLabel()->text(), QStringLiteral("Added Device(10)"));
    Shot(m_pDlg->GetFrame(), QStringLiteral("h44_3_added.png"));

    // The live page's channel panel gets it and it plays there.
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pLive = app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pLive);
    // Channel numbers start at 1, so this is the camera's first channel.
    const CHN_ID lCam = MakeChnId(1, m_lDevId);
    TreeModel* pModel = pLive->GetChannelPanel()->GetModel();
    // The tree learns of the camera on its own, apart from the device list. Waiting for the item
    // proves that the panel got it before playback is asked for.
    QTRY_VERIFY_WITH_TIMEOUT(pModel->FindItem(QVariant(lCam), TREE_NODE_CAMERA), 10000);
    LiveVideoManager* pGrid = pLive->GetVideoManager();
    pGrid->SetSelPane(0);
    pGrid->OnPlayStream(lCam, 0);
    // Pane 0 naming this channel in its play status is the test's sign that the stream was taken
    // up there.
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(0)->GetPlayStatus().lChnId, lCam, 10000);
    Shot(pFrame, QStringLiteral("h44_4_live_plays.png"), 500);
    // Goes back to the device page, because the next slots send mouse clicks to its list and need
    // it in front.
    QVERIFY(OpenFromHome());
}

void tst_DevManageE2e::adminRenamesChannel()
{
    // Without an id from the add slot, RowOf would give -1 and the click would have no row to go
    // to.
    QVERIFY(m_lDevId > 0);
    ModalAnswer oAnswer("DevChannelEdit", [this](QDialog* pDlg) {
        auto* pEdit = static_cast<DevChannelEdit*>(pDlg);
        // Table row 0 is channel 1, and column 1 holds the name.
        pEdit->Table()->item(0, 1)->setText(QStringLiteral("Gate Entrance"));
        Shot(pEdit, QStringLiteral("h44_5_channel_names.png"));
        pEdit->OkButton()->click();
    });
    ClickRow(RowOf(m_lDevId), 3);
    QCOMPARE(oAnswer.Shown(), 1);
    CChannelBean chn;
    // The name is saved after the dialog closes, so the service is polled. The result is tested
    // first, so that strName is looked at only after a successful read.
    QTRY_VERIFY_WITH_TIMEOUT(CServiceManager::GetInstance()->GetChnInfo(MakeChnId(1, m_lDevId), chn) == 0
                                 && chn.strName == "Gate Entrance",
                             10000);
}

void tst_DevManageE2e::adminEditsDevice()
{
    // Editing opens DevAddInFo, while adding opens DevInFo; the two are different classes in spite
    // of the close names.
    ModalAnswer oAnswer("DevAddInFo", [this](QDialog* pDlg) {
        auto* pInfo = static_cast<DevAddInFo*>(pDlg);
        pInfo->Fields().pName->setText(QStringLiteral("Gate Camera West"));
        Shot(pInfo, QStringLiteral("h44_6_edit_dialog.png"));
        pInfo->OkButton()->click();
    });
    ClickRow(RowOf(m_lDevId), 0);
    QCOMPARE(oAnswer.Shown(), 1);
    // The macro evaluates the whole expression on each try, so RowOf finds the row again if a
    // reload moves it meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(List()->Model()->index(RowOf(m_lDevId), 2).data().toString(),
                              QStringLiteral("Gate Camera West"), 10000);
    Shot(m_pDlg->GetFrame(), QStringLiteral("h44_7_edited.png"));
}

namespace {

// The fold mark drawn in the 20 x 20 box at the left of a row's first cell,
// as the screen shows it: 'v' when it is wider than high (an open row),
// '>' when higher than wide, '?' without a mark.
char FoldMark(QTableView* pView, int nRow)
{
    const QRect rcCell = pView->visualRect(pView->model()->index(nRow, 0));
    // Centres the box vertically: in a cell 40 high it starts 10 pixels below the cell's top. The
    // point is made global because the grab below reads the screen, not the widget.
    const QRect rcBox(pView->viewport()->mapToGlobal(rcCell.topLeft() + QPoint(0, (rcCell.height() - 20) / 2)),
                      QSize(20, 20));
    QScreen* pScreen = pView->screen();
    // Window 0 stands for the whole screen, and the grab counts from that screen's own corner.
    // With a screen starting at x 1920, global x 2000 becomes 80.
    const QImage img = pScreen->grabWindow(0, rcBox.x() - pScreen->geometry().x(),
                                           rcBox.y() - pScreen->geometry().y(), 20, 20)
                           .toImage();
    // The box's corner pixel serves as the background, so the mark must not reach that corner.
    const QColor oBack = img.pixelColor(0, 0);
    // The limits start inside out, so the first mark pixel sets all four. With no mark pixel
    // nRight stays -1, which is tested after the loop.
    int nLeft = 20, nRight = -1, nTop = 20, nBottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Adds up the differences of the three colour parts. A shift of 29 in each gives 87
            // and counts as background; 30 in each gives 90 and counts as mark.
            if (qAbs(c.red() - oBack.red()) + qAbs(c.green() - oBack.green()) + qAbs(c.blue() - oBack.blue()) < 90)
                continue;
            nLeft = qMin(nLeft, x);
            nRight = qMax(nRight, x);
            nTop = qMin(nTop, y);
            nBottom = qMax(nBottom, y);
        }
    }
    if (nRight < 0)
        return '?';
    // Compares the extents: 8 across and 4 down gives 'v', 4 across and 8 down gives '>'. Equal
    // extents also give '>'.
    return nRight - nLeft > nBottom - nTop ? 'v' : '>';
}

} // namespace

void tst_DevManageE2e::adminSeesStatus()
{
    // Filled inside the dialog's lambda and checked after it closes. A failing check macro in the
    // lambda would return before Cancel is pressed and leave the dialog open.
    bool bListed = false;
    QString strMarks;
    ModalAnswer oAnswer("StatusWindowTK", [this, &bListed, &strMarks](QDialog* pDlg) {
        auto* pWnd = static_cast<StatusWindowTK*>(pDlg);
        int nOpened = -1;
        for (int i = 0; i < pWnd->ShownRows().size(); ++i) {
            if (pWnd->ShownRows().at(i).oDevice.lDevId == m_lDevId) {
                // Finding the row is not enough: its column 3 must read as true as well.
                bListed = pWnd->Model()->index(i, 3).data().toBool();
                pWnd->OnExpandRow(i);
                nOpened = i;
            }
        }
        // An open recorder row points down, a closed one (the first recorder
        // with cameras that is not opened) to the right.
        int nClosed = -1;
        // Stops at the first match. The opened row is left out, so the two marks come from
        // different rows.
        for (int i = 0; i < pWnd->ShownRows().size() && nClosed < 0; ++i) {
            const CDevStatusBeanTK& r = pWnd->ShownRows().at(i);
            if (i != nOpened && r.bDevice && r.bHasChild && !r.bExpanded)
                nClosed = i;
        }
        QTest::qWait(300); // the rows' fold marks are drawn; no signal says so
        // The open row's mark is added first and the closed one's second, which gives "v>". A row
        // that was not found shortens the text, and a mark that was not drawn puts '?' in it, so
        // both cases fail the comparison.
        if (nOpened >= 0 && pWnd->ShownRows().at(nOpened).bExpanded)
            strMarks += QLatin1Char(FoldMark(pWnd->View(), nOpened));
        if (nClosed >= 0)
            strMarks += QLatin1Char(FoldMark(pWnd->View(), nClosed));
        Shot(pWnd, QStringLiteral("h44_8_status.png"));
        pWnd->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    List()->findChild<QAbstractButton*>(QStringLiteral("btnStaust"))->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QVERIFY(bListed);
    QCOMPARE(strMarks, QStringLiteral("v>"));
}

void tst_DevManageE2e::adminDeletesDevice()
{
    // Must exist before the click, since it answers the confirmation and records its text.
    MessageBoxWatcher oYes(true);
    ClickRow(RowOf(m_lDevId), 1);
    QTRY_COMPARE(oYes.texts.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(m_lDevId), -1, 10000);
    QCOMPARE(List()->Devices().size(), 9);
    CDeviceBean dev;
    // The service answers 8 for the deleted id, so the device is gone there and not just from the
    // page's list.
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(m_lDevId, dev), 8);
    Shot(m_pDlg->GetFrame(), QStringLiteral("h44_9_deleted.png"));
}

void tst_DevManageE2e::operatorNotOffered()
{
    // The same program instance is used again, so the admin has to be logged out before the
    // operator can log in.
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_DEV_MANAGE), 0);
    QAbstractButton* pTile = app_test::HomeTile(m_pDlg->GetFrame(), PAGE_BTN_DEV_MANAGE);
    // Either outcome will do: no tile at all, or one that exists but is hidden.
    QVERIFY(!pTile || !pTile->isVisible());
    Shot(m_pDlg->GetFrame(), QStringLiteral("h44_10_operator_home.png"));
}

QTEST_MAIN(tst_DevManageE2e)
#include "tst_devmanage_e2e_xvfb.moc"
