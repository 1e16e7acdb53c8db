// The whole program in a real X server: with a live window of the e-map
// floating over the main window, the program's modal questions and dialogs
// ("Exit", "About") open above it and their buttons take the operator's
// clicks through the X server; the live window still floats over its page,
// also after a click on the page. With WC_SHOT_DIR set the screen with each
// of them over the live window is saved there.

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/frame/frametitle.h"
#include "app/login/login_dlg.h"
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"
#include "framework/mymessagbox.h"
#include "video/widget_form.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/emap/map_mouse.h"
#include "tests/stays_still.h"
#include "tests/x11_input.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

const CHN_ID kServerRoom = MakeChnId(7, 101);   // "A Server Room" on Building A

QPoint Centre(const QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

} // namespace

class tst_ModalOverVideoE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void modalAboveLiveWindow_data();
    void modalAboveLiveWindow();
    void liveWindowStaysOverItsPage();

private:
    // The live window of the camera, open over the middle of the main
    // window, where questions open; null when it does not come.
    WidgetForm* OpenLiveWindow();

    QPointer<WidgetForm> m_pLive;
};

void tst_ModalOverVideoE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_ModalOverVideoE2e::cleanupTestCase()
{
    EndProgram();
}

WidgetForm* tst_ModalOverVideoE2e::OpenLiveWindow()
{
    if (m_pLive && m_pLive->isVisible())
        return m_pLive;
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = qobject_cast<MapForm*>(pFrame->FindPage(TAB_PAGE_EMAP));
    if (!pPage)
        pPage = app_test::OpenFromHome<MapForm>(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    if (!pPage)
        return nullptr;
    pPage->ReviewButton()->click();
    MapWidget* pView = pPage->MapView();
    CEmapPointBean oSpot;
    if (CServiceManager::GetInstance()->EmapGetRelatedPoint(kServerRoom, oSpot) != 0)
        return nullptr;
    pView->goToSelfMap(oSpot.lParentId);
    if (!QTest::qWaitFor([&] { return pView->ItemOf(oSpot.lId) != nullptr; }, 5000))
        return nullptr;
    MapGraphicsItem* pCam = pView->ItemOf(oSpot.lId);
    pView->FindItem(pCam->GetId());
    emap_test::DoubleClick(pView->viewport(), emap_test::ViewPosOf(pView, pCam));
    if (!QTest::qWaitFor([&] { return pCam->HasLiveWnd() && pCam->LiveWnd()->isVisible(); }, 5000))
        return nullptr;
    m_pLive = pCam->LiveWnd();
    if (!QTest::qWaitForWindowExposed(m_pLive))
        return nullptr;
    QRect rc = m_pLive->frameGeometry();
    rc.moveCenter(pFrame->frameGeometry().center());
    m_pLive->move(rc.topLeft());
    if (!QTest::qWaitFor([&] { return m_pLive->frameGeometry().topLeft() == rc.topLeft(); }, 5000))
        return nullptr;
    return m_pLive;
}

void tst_ModalOverVideoE2e::modalAboveLiveWindow_data()
{
    QTest::addColumn<QString>("strAction");
    QTest::addColumn<QString>("strButton");
    // The question is answered "No": the program goes on for the next row.
    QTest::newRow("exit question") << QStringLiteral("exit") << QStringLiteral("btnCancel");
    QTest::newRow("about dialog") << QStringLiteral("about") << QStringLiteral("DialogClose");
}

void tst_ModalOverVideoE2e::modalAboveLiveWindow()
{
    QFETCH(QString, strAction);
    QFETCH(QString, strButton);
    Frame* pFrame = m_pDlg->GetFrame();
    x11_input::Connection oX;
    QVERIFY(oX.IsOpen());
    WidgetForm* pLive = OpenLiveWindow();
    QVERIFY(pLive);
    QTRY_VERIFY_WITH_TIMEOUT(oX.IsAbove(pLive, pFrame), 5000);

    QAction* pAction = strAction == QLatin1String("exit") ? pFrame->GetTitle()->ExitAction()
                                                            : pFrame->GetTitle()->AboutAction();
    bool bAsked = false;
    bool bAbove = false;
    bool bAnswered = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* pModal = nullptr;
        if (!QTest::qWaitFor([&] { return (pModal = QApplication::activeModalWidget()) != nullptr; }, 10000))
            return;
        QPointer<QWidget> guard(pModal);
        if (!QTest::qWaitForWindowExposed(pModal))
            return;
        auto* pButton = pModal->findChild<QPushButton*>(strButton);
        if (!pButton || !pButton->isVisible())
            return;
        bAsked = true;
        // The window manager stacks it; the live window stays below it.
        bAbove = QTest::qWaitFor([&] { return oX.IsAbove(pModal, pLive); }, 5000)
                 && test_wait::StaysStill([&] { return oX.IsAbove(pModal, pLive); }, 500);
        if (!m_strShots.isEmpty()) {
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(m_strShots).filePath(QStringLiteral("modal_over_live_%1.png").arg(strAction)));
        }
        // The operator's click on its button answers it.
        oX.Click(Centre(pButton));
        bAnswered = QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, 5000);
        if (guard && guard->isVisible()) {
            if (auto* pDlg = qobject_cast<QDialog*>(guard.data()))
                pDlg->reject();
        }
    });
    pAction->trigger();
    QVERIFY(bAsked);
    QVERIFY2(bAbove, "the live window stands over the modal window");
    QVERIFY2(bAnswered, "the click on the button did not reach it");
    // Answered "No" or closed: the program and its live window go on.
    QVERIFY(pFrame->isVisible());
    QVERIFY(pLive && pLive->isVisible());
    QCOMPARE(MyMessagBox::OpenCount(), 0);
}

void tst_ModalOverVideoE2e::liveWindowStaysOverItsPage()
{
    Frame* pFrame = m_pDlg->GetFrame();
    x11_input::Connection oX;
    QVERIFY(oX.IsOpen());
    WidgetForm* pLive = OpenLiveWindow();
    QVERIFY(pLive);
    QTRY_VERIFY_WITH_TIMEOUT(oX.IsAbove(pLive, pFrame), 5000);
    // A click on the map beside it leaves it in front of the main window.
    auto* pPage = qobject_cast<MapForm*>(pFrame->FindPage(TAB_PAGE_EMAP));
    QVERIFY(pPage);
    QWidget* pMap = pPage->MapView()->viewport();
    const QRect rcLive = pLive->frameGeometry();
    const QPoint ptMap = pMap->mapToGlobal(QPoint(10, pMap->height() - 10));
    QVERIFY(!rcLive.contains(ptMap));
    oX.Click(ptMap);
    QVERIFY(test_wait::StaysStill([&] { return oX.IsAbove(pLive, pFrame); }, 1000));
    QVERIFY(pLive->isVisible());
}

QTEST_MAIN(tst_ModalOverVideoE2e)
#include "tst_modal_over_video_e2e.moc"
