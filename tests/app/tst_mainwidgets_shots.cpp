// The module menu and an auxiliary screen window as the operator sees them,
// in a real X server with the application style sheet. With WC_SHOT_DIR set,
// the pictures are saved there as module_menu.png and aux_window.png.

#include "app/frame/auxiliarymonitorform.h"
#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/maintabbutton.h"
#include "app/frame/menuwdt.h"
#include "framework/pageform.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "widgets/buttons/iconbtn.h"

#include "app_test_env.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

class ShotPage : public PageForm
{
public:
    explicit ShotPage(int nPage)
    {
        SetPageType(static_cast<TAB_PAGE_E>(nPage));
        auto* pLayout = new QVBoxLayout(this);
        auto* pLabel = new QLabel(QStringLiteral("Page %1").arg(nPage), this);
        pLabel->setAlignment(Qt::AlignCenter);
        pLabel->setStyleSheet(QStringLiteral("font-size: 28pt; color: #5A7091;"));
        pLayout->addWidget(pLabel);
    }
    void InitPage() override {}
};

// A grab of the window from the screen; the picture is saved when asked.
QImage Shot(QWidget* pWnd, const char* pszName)
{
    QApplication::processEvents();
    const QPixmap pix = pWnd->screen()->grabWindow(pWnd->winId());
    const QString strDir = QString::fromLocal8Bit(qgetenv("WC_SHOT_DIR"));
    if (!strDir.isEmpty()) {
        QDir().mkpath(strDir);
        pix.save(strDir + QLatin1Char('/') + QLatin1String(pszName));
    }
    return pix.toImage();
}

} // namespace

class tst_MainWidgetsShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void moduleMenu();
    void auxWindow();

private:
    QTemporaryDir m_oDir;
};

void tst_MainWidgetsShots::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    CustomForm::SetAccessCheck([](PAGE_BTN_E) { return 1; });
    QFont oFont(QStringLiteral("DejaVu Sans"));
    oFont.setPixelSize(12);
    QApplication::setFont(oFont);
    QFile oSheet(QStringLiteral(WC_SOURCE_DIR "/resources/res/style_wall.qss"));
    QVERIFY(oSheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(oSheet.readAll()));
}

void tst_MainWidgetsShots::cleanupTestCase()
{
    CustomForm::SetAccessCheck(nullptr);
    CServiceManager::GetInstance()->CleanupService();
}

void tst_MainWidgetsShots::moduleMenu()
{
    MenuWdt oMenu;
    oMenu.setFixedSize(376, 398);
    oMenu.move(100, 100);
    oMenu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oMenu));
    QTest::qWait(50); // the picture reaches the screen; no signal says so
    const QImage img = Shot(&oMenu, "module_menu.png");
    QCOMPARE(img.size(), QSize(376, 398));
    // The first tile (Video Wall) shows its icon on the module colour.
    IconBtn* pTile = oMenu.GetTile(4);
    QVERIFY(pTile->isVisible());
    QWidget* pIcon = pTile->findChild<QWidget*>(QStringLiteral("icon"));
    QVERIFY(pIcon);
    const QPoint ptIcon = pIcon->mapTo(&oMenu, QPoint(8, pIcon->height() / 2));
    QCOMPARE(img.pixelColor(ptIcon).name(), QColor(QStringLiteral("#9177f2")).name());
}

void tst_MainWidgetsShots::auxWindow()
{
    QWidget oMain;
    CCustomTabWidget::SetMainWindow(&oMain);
    PageForm* arrPages[TAB_PAGE_COUNT] = {};
    for (int n : {5, 7, 20})
        arrPages[n] = new ShotPage(n);
    for (int n : {5, 7, 20})
        arrPages[n]->setParent(&oMain);
    QPointer<AuxiliaryMonitorForm> pWnd = new AuxiliaryMonitorForm(arrPages, nullptr);
    for (int n : {7, 5, 20})
        pWnd->AddPage(static_cast<TAB_PAGE_E>(n));
    pWnd->ShowPage(TAB_PAGE_WALL_OPERATE, false, true);
    pWnd->move(0, 0);
    pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(pWnd));
    QTest::qWait(50); // the picture reaches the screen; no signal says so
    const QImage img = Shot(pWnd, "aux_window.png");
    QCOMPARE(img.size(), QSize(1024, 768));
    CCustomTabWidget* pBar = pWnd->GetTabWidget();
    QCOMPARE(pBar->GetOpenPages(), (QList<int>{7, 5, 20}));
    // The current tab has the current look.
    MainTabButton* pTab = pBar->GetTab(7);
    const QPoint pt = pTab->MiddleFrame()->mapTo(pWnd, QPoint(pTab->MiddleFrame()->width() - 3, 3));
    QCOMPARE(img.pixelColor(pt).name(), QColor(QStringLiteral("#363846")).name());
    delete pWnd.data();
}

QTEST_MAIN(tst_MainWidgetsShots)
#include "tst_mainwidgets_shots.moc"
