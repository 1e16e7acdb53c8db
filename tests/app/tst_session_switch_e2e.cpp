// "Switch User" in the whole program, in a real X server: a refused switch
// keeps the session with its pages and says why; a switch to a user of a
// restricted role leaves no record read by the administrator on screen.

#include "app/frame/auxiliarymonitorform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/home/module_access.h"
#include "app/login/login_dlg.h"
#include "framework/pageform.h"
#include "live/live_form.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_playstatusbean.h"

#include "svc/servicemanager.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/core/core_testseam.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/message_box_watcher.h"
#include "tests/oplog_lines.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTreeView>
#include <QtTest>

namespace {

const char kAdminPwd[] = "123456";
const char kOperatorPwd[] = "Operator@123";

// The rows of a table model that hold a record (of three columns or more,
// two cells or more with a text), each as its cells joined by "|", with the
// rows below them.
void AddRecordRows(const QAbstractItemModel* pModel, const QModelIndex& parent, int nDepth, QStringList& lstRows)
{
    const int nRows = qMin(pModel->rowCount(parent), 2000);
    const int nColumns = pModel->columnCount(parent);
    for (int r = 0; r < nRows; ++r) {
        QStringList lstCells;
        int nFilled = 0;
        for (int c = 0; c < nColumns; ++c) {
            const QString strCell = pModel->index(r, c, parent).data().toString();
            if (!strCell.trimmed().isEmpty())
                ++nFilled;
            lstCells << strCell;
        }
        if (nColumns >= 3 && nFilled >= 2)
            lstRows << lstCells.join(QLatin1Char('|'));
        const QModelIndex first = pModel->index(r, 0, parent);
        if (nDepth < 2 && pModel->hasChildren(first))
            AddRecordRows(pModel, first, nDepth + 1, lstRows);
    }
}

// The record rows of every visible item view under pRoot (of every one,
// shown or not, with bAll).
QStringList RecordRows(QWidget* pRoot, bool bAll = false)
{
    QStringList lstRows;
    for (QAbstractItemView* pView : pRoot->findChildren<QAbstractItemView*>()) {
        if ((bAll || pView->isVisible()) && pView->model())
            AddRecordRows(pView->model(), QModelIndex(), 0, lstRows);
    }
    return lstRows;
}

// The record rows of every visible item view of every shown window.
QStringList RecordRowsOnScreen()
{
    QStringList lstRows;
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        if (pTop->isVisible())
            lstRows << RecordRows(pTop);
    }
    return lstRows;
}

// Picks the first leaf of each shown tree of the page (a library, a
// channel, a device), then presses its shown Search, Query and Count
// buttons.
void PressSearch(QWidget* pPage)
{
    for (QTreeView* pTree : pPage->findChildren<QTreeView*>()) {
        QAbstractItemModel* pModel = pTree->model();
        if (!pTree->isVisible() || !pModel || pModel->rowCount() == 0)
            continue;
        QModelIndex idx = pModel->index(0, 0);
        for (int nDepth = 0; nDepth < 4 && pModel->hasChildren(idx); ++nDepth) {
            pTree->expand(idx);
            if (pModel->canFetchMore(idx))
                pModel->fetchMore(idx);
            idx = pModel->index(0, 0, idx);
        }
        pTree->scrollTo(idx);
        pTree->setCurrentIndex(idx);
        QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, pTree->visualRect(idx).center());
    }
    for (QPushButton* pBtn : pPage->findChildren<QPushButton*>()) {
        const QString strText = pBtn->text().trimmed();
        if (pBtn->isVisible() && pBtn->isEnabled()
            && (strText == QLatin1String("Search") || strText == QLatin1String("Query")
                || strText == QLatin1String("Count")))
            pBtn->click();
    }
}

// Every page with a tab in any window.
QList<int> OpenPages(Frame* pFrame)
{
    QList<int> lstPages = pFrame->GetTabWidget()->GetOpenPages();
    for (AuxiliaryMonitorForm* pAux : pFrame->GetAuxWindows())
        lstPages << pAux->GetOpenPages();
    return lstPages;
}

QString SessionUser()
{
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    return QString::fromStdString(user.strUserName);
}

} // namespace

class tst_SessionSwitchE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedSwitchKeepsTheSession();
    void switchLeavesNoRecordOfTheAdministrator();

private:
    // Opens the switch-user dialog from the main window and presses its
    // button with the user and password typed.
    void SwitchTo(const QString& strUser, const QString& strPassword);

    QStringList m_lstMsg;
};

void tst_SessionSwitchE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    LoginDlg::SetMessageHandler([this](int, const QString& strText) {
        m_lstMsg << strText;
        return 1;
    });
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QString::fromLatin1(kAdminPwd)));
}

void tst_SessionSwitchE2e::cleanupTestCase()
{
    LoginDlg::SetMessageHandler(nullptr);
    EndProgram();
    svc_test::SetAlarmRate(-1);
}

void tst_SessionSwitchE2e::SwitchTo(const QString& strUser, const QString& strPassword)
{
    m_pDlg->GetFrame()->OnSwitchUser();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg, 10000));
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeSwitchUser));
    m_pDlg->Form()->lineEdit_UserName->setText(strUser);
    m_pDlg->Form()->lineEdit_Pwd->setText(strPassword);
    m_pDlg->Form()->btnLogin->click();
}

// A wrong password: the main window stays with its pages and video (a pane
// plays on), the dialog says why, the log holds the refused login and no
// logout.
void tst_SessionSwitchE2e::refusedSwitchKeepsTheSession()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pLog = app_test::OpenFromHome<PageForm>(pFrame, PAGE_BTN_LOG, TAB_PAGE_LOG);
    QVERIFY(pLog);
    PressSearch(pLog);
    QTRY_VERIFY_WITH_TIMEOUT(!RecordRows(pLog).isEmpty(), 10000);
    const QStringList lstRowsBefore = RecordRows(pLog, true);
    pFrame->GotoPage(TAB_PAGE_LIVE1);
    auto* pLive = qobject_cast<LiveForm*>(pFrame->GetPage(TAB_PAGE_LIVE1));
    QVERIFY(pLive);
    QTRY_VERIFY_WITH_TIMEOUT(pLive->isVisible(), 10000);
    LiveVideoManager* pGrid = pLive->GetVideoManager();
    const CHN_ID lChn = MakeChnId(1, 101);
    pGrid->SetSelPane(0);
    pGrid->OnPlayStream(lChn, 1);
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(0)->GetPlayStatus().lChnId, lChn, 10000);
    const QList<int> lstOpen = OpenPages(pFrame);
    const int nCurrent = pFrame->GetTabWidget()->GetCurrentPage();
    const int nLinesBefore = OpLogLines().size();
    m_lstMsg.clear();

    SwitchTo(QStringLiteral("operator"), QStringLiteral("wrong-password"));
    QTRY_COMPARE_WITH_TIMEOUT(m_lstMsg.size(), 1, 10000);
    QVERIFY2(m_lstMsg.first().startsWith(QStringLiteral("Incorrect username or password")),
             qPrintable(m_lstMsg.first()));
    QVERIFY(!m_pDlg->IsTaskRunning());
    // The session, the window and its pages as they were.
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    QCOMPARE(SessionUser(), QStringLiteral("admin"));
    QVERIFY(pFrame->isVisible());
    QCOMPARE(OpenPages(pFrame), lstOpen);
    QCOMPARE(pFrame->GetTabWidget()->GetCurrentPage(), nCurrent);
    QCOMPARE(pFrame->FindPage(TAB_PAGE_LIVE1), pLive);
    QVERIFY(pLive->isVisible());
    QCOMPARE(pGrid->GetPane(0)->GetPlayStatus().lChnId, lChn);
    QCOMPARE(pFrame->FindPage(TAB_PAGE_LOG), pLog);
    QCOMPARE(RecordRows(pLog, true), lstRowsBefore);
    // The dialog stays for another try.
    QVERIFY(m_pDlg->isVisible());
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeSwitchUser));
    // The refused login is logged, no logout.
    const QStringList lstNew = OpLogLines().mid(nLinesBefore);
    QCOMPARE(lstNew, QStringList{QStringLiteral("1 operator 5013")});

    // Closing the dialog returns to the session.
    m_pDlg->Form()->btn_Close->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_pDlg->isVisible(), 5000);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    QVERIFY(pFrame->isVisible());
}

// The administrator reads records on every page that shows them; after the
// switch to the operator, whose role holds no right, no page the operator
// may not open stays open and no record of the administrator's shows in
// any window, also on the pages the operator opens.
void tst_SessionSwitchE2e::switchLeavesNoRecordOfTheAdministrator()
{
    MessageBoxWatcher oBoxes;
    Frame* pFrame = app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QString::fromLatin1(kAdminPwd));
    QVERIFY(pFrame);
    QCOMPARE(SessionUser(), QStringLiteral("admin"));
    const QList<int> lstPages{TAB_PAGE_LOG,        TAB_PAGE_ALARM_RECORD, TAB_PAGE_FACE,       TAB_PAGE_VEHICLE,
                              TAB_PAGE_MIX_DETECTION, TAB_PAGE_BEHAVIOR, TAB_PAGE_ACCESS_CTRL, TAB_PAGE_PASSENGER,
                              TAB_PAGE_DEV_MANAGE, TAB_PAGE_USER_MANAGE};
    // The records only the administrator may read: those of every page but
    // the alarm records (open to every user), and of the operation log the
    // lines of other users than the operator.
    QSet<QString> setAdminRows;
    for (int nPage : lstPages) {
        pFrame->GotoPage(static_cast<TAB_PAGE_E>(nPage));
        PageForm* pPage = pFrame->GetPage(nPage);
        QVERIFY2(pPage, qPrintable(QString::number(nPage)));
        QTRY_VERIFY_WITH_TIMEOUT(pPage->isVisible(), 10000);
        PressSearch(pPage);
        const bool bMust = nPage == TAB_PAGE_LOG || nPage == TAB_PAGE_DEV_MANAGE || nPage == TAB_PAGE_USER_MANAGE;
        if (bMust)
            QTRY_VERIFY_WITH_TIMEOUT(!RecordRows(pPage).isEmpty(), 10000);
        else if (!QTest::qWaitFor([pPage] { return !RecordRows(pPage).isEmpty(); }, 3000))
            qInfo("page %d shows no record", nPage);
        if (nPage == TAB_PAGE_ALARM_RECORD)
            continue;
        for (const QString& strRow : RecordRows(pPage)) {
            if (nPage != TAB_PAGE_LOG || !strRow.split(QLatin1Char('|')).contains(QStringLiteral("operator")))
                setAdminRows.insert(strRow);
        }
    }
    QVERIFY(!setAdminRows.isEmpty());
    // The operation log is what the operator opens last.
    pFrame->GotoPage(TAB_PAGE_LOG);

    QCOMPARE(svc_test::SetRolePermissions(2, {}), 0);
    SwitchTo(QStringLiteral("operator"), QString::fromLatin1(kOperatorPwd));
    QTRY_VERIFY_WITH_TIMEOUT(SessionUser() == QLatin1String("operator") && pFrame->isVisible()
                                 && !m_pDlg->isVisible(),
                             app_test::kMainWindowWaitMs);
    QCOMPARE(m_pDlg->GetFrame(), pFrame);
    for (int nPage : OpenPages(pFrame))
        QCOMPARE(Frame::CheckPageAccess(static_cast<TAB_PAGE_E>(nPage)), 1);

    auto leaked = [&setAdminRows] {
        QStringList lstLeaked;
        for (const QString& strRow : RecordRowsOnScreen()) {
            if (setAdminRows.contains(strRow))
                lstLeaked << strRow;
        }
        return lstLeaked;
    };
    QCOMPARE(leaked(), QStringList());
    // The pages the operator may open, opened as the operator does.
    for (int nPage : lstPages) {
        if (Frame::CheckPageAccess(static_cast<TAB_PAGE_E>(nPage)) != 1)
            continue;
        pFrame->GotoPage(static_cast<TAB_PAGE_E>(nPage));
        PageForm* pPage = pFrame->GetPage(nPage);
        QVERIFY(pPage);
        QTRY_VERIFY_WITH_TIMEOUT(pPage->isVisible(), 10000);
        QCOMPARE(leaked(), QStringList());
    }
    QVERIFY(pFrame->IsPageOpen(TAB_PAGE_LOG));
    QCOMPARE(svc_test::SetRolePermissions(2, {0, 1, 4, 5, 8, 9, 10, 11, 13, 14, 16, 20, 25, 30, 35, 38}), 0);
}

QTEST_MAIN(tst_SessionSwitchE2e)
#include "tst_session_switch_e2e.moc"
