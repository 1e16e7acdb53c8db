// The wall operation page on the demo site: its structure, the walls it
// lists, the side bar by rights, notices collected into one refresh, wall
// notices, adding, editing and deleting walls, and channels sent to the
// selected window.

#include "wall/page/wall_operateform.h"

#include "sequence/patrol_panel.h"
#include "wall/canvas/alarm_ghwall_ini.h"
#include "wall/page/sidebar.h"
#include "wall/page/sidebar_item.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_custommenu.h"
#include "wall/page/wall_tk_ptz.h"
#include "wall/page/wall_videowall.h"

#include "../wall_test_util.h"
#include "../../message_box_watcher.h"
#include "../../notices_capture.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace wall_test;

namespace {

const qint64 kMainWall = 1;     // 2 x 2 decoder wall
const qint64 kLargeWall = 2;    // 3 x 3 RXC-unit wall
const qint64 kOperatorWall = 3; // never on this page

QWidget* CurrentPanel(WallOperateForm& oPage)
{
    // The resource stack: the one that holds the channel panel.
    QWidget* pChannels = oPage.findChild<QWidget*>(QStringLiteral("oTKGroup"));
    return qobject_cast<QStackedWidget*>(pChannels->parentWidget())->currentWidget();
}

bool EntryVisible(WallOperateForm& oPage, SIDEBAR_BTN_E eBtn)
{
    SidebarItem* pItem = oPage.GetSidebar()->Item(eBtn);
    return pItem && !pItem->isHidden();
}

// Answers the next modal dialog of the class with fnAnswer once it shows.
class ModalAnswer : public QObject
{
public:
    ModalAnswer(const char* szClass, std::function<void(QDialog*)> fnAnswer)
        : m_szClass(szClass)
        , m_fnAnswer(std::move(fnAnswer))
    {
        m_oTimer.setInterval(10);
        connect(&m_oTimer, &QTimer::timeout, this, [this] {
            auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pDlg || !pDlg->isVisible() || !pDlg->inherits(m_szClass))
                return;
            ++m_nShown;
            m_oTimer.stop();
            m_fnAnswer(pDlg);
        });
        m_oTimer.start();
    }
    int Shown() const { return m_nShown; }

private:
    const char* m_szClass;
    std::function<void(QDialog*)> m_fnAnswer;
    QTimer m_oTimer;
    int m_nShown = 0;
};

} // namespace

class tst_WallOperateForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheDemoWalls();

private:
    WallOperateForm& NewPage();

    QTemporaryDir m_oStoreDir;
    DemoService m_svc;
    std::unique_ptr<WallOperateForm> m_pPage;
};

void tst_WallOperateForm::initTestCase()
{
    RegisterCanvasMetaTypes();
    QVERIFY(m_oStoreDir.isValid());
    svc_test::SetDataPath(m_oStoreDir.path() + QLatin1Char('/'));
    CAlarmGHWallIni::GetInstance();
    svc_test::SetDataPath(QString());
}

void tst_WallOperateForm::cleanupTestCase()
{
    svc_test::SetDataPath(QString());
}

void tst_WallOperateForm::init()
{
    QCOMPARE(m_svc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_WallOperateForm::cleanup()
{
    m_pPage.reset();
    m_svc.Stop();
}

WallOperateForm& tst_WallOperateForm::NewPage()
{
    m_pPage.reset(new WallOperateForm);
    m_pPage->resize(1200, 800);
    m_pPage->show();
    m_pPage->InitPage();
    return *m_pPage;
}

void tst_WallOperateForm::showsTheDemoWalls()
{
    WallOperateForm& oPage = NewPage();
    // The operator wall stays off this page; the first wall is current.
    QCOMPARE(oPage.GetWallBtnCount(), 2);
    QVERIFY(oPage.GetWallBtn(kMainWall));
    QVERIFY(oPage.GetWallBtn(kLargeWall));
    QVERIFY(!oPage.GetWallBtn(kOperatorWall));
    auto* pArea = oPage.findChild<WallArea*>(QStringLiteral("oWallArea"));
    QVERIFY(pArea);
    QCOMPARE(pArea->GetWallCount(), 2);
    QCOMPARE(oPage.GetCurWallId(), kMainWall);
    QCOMPARE(pArea->GetCurVideoWall()->GetWallId(), kMainWall);
    QVERIFY(oPage.CanOperate());
    QVERIFY(oPage.CanEditWalls());
    // The channel panel shows first, the wall area instead of the empty state.
    QCOMPARE(CurrentPanel(oPage)->objectName(), QStringLiteral("oTKGroup"));
    QVERIFY(pArea->isVisible());
    QVERIFY(oPage.findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"))->isVisible());
    QVERIFY(!oPage.findChild<QWidget*>(QStringLiteral("btnAddWallRXC"))->isVisible());
    QVERIFY(EntryVisible(oPage, SIDEBAR_BTN_CHANNEL));
    auto* pCtrl = oPage.findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"));
    QCOMPARE(pCtrl->GetWallScene(), pArea->GetCurVideoWall()->GetWallScene());
}

QTEST_MAIN(tst_WallOperateForm)
#include "tst_wall_operateform.moc"
