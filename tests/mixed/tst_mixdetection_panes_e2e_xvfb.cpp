// The mixed-traffic live page of the whole program in Chinese, under a
// window manager: clicks through the X server on each empty video pane (left,
// right, double) raise no notice and no message box.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "framework/popinfo.h"
#include "mixed/live/mixdetection_liveform.h"
#include "mixed/live/mixdetection_livpanel.h"
#include "mixed/mixdetection_form.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/message_box_watcher.h"
#include "tests/x11_input.h"
#include "tests/stays_still.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {
// Sends pointer presses through an X connection, so they reach the panes the way a user's do, and
// collects whatever the program says in answer. initTestCase logs in, opens the page once and
// routes each notice into m_lstNotices. Each data row then brings the panes into its own starting
// state, presses on every visible pane without video, and requires the notice list and the message
// box watcher to be empty.
const CHN_ID kRoof = MakeChnId(1, 204);
} // namespace

class tst_MixDetectionPanesE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyPanesTakeClicksSilently_data();
    void emptyPanesTakeClicksSilently();

private:
    MixDetectionForm* m_pPage = nullptr;
    QStringList m_lstNotices;
    x11_input::Connection m_oX;
};

void tst_MixDetectionPanesE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oX.IsOpen());
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    QVERIFY(app_test::PickLanguage(m_pDlg, QStringLiteral("Chs")));
    // Proves with one known text that the Chinese translation is really in use before the login
    // goes on.
    QCOMPARE(QCoreApplication::translate("TxtErrCode", "Object not found."), QStringLiteral("未找到对象。"));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& oMsg) { m_lstNotices << oMsg.strMsg; });
    Frame* pFrame = m_pDlg->GetFrame();
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    m_pPage = app_test::OpenFromHome<MixDetectionForm>(pFrame, PAGE_BTN_MIX_DETECTION, TAB_PAGE_MIX_DETECTION);
    QVERIFY(m_pPage);
    QTRY_VERIFY(m_pPage->LiveForm()->Video()->isVisible());
}

void tst_MixDetectionPanesE2e::cleanupTestCase()
{
    EndProgram();
}

void tst_MixDetectionPanesE2e::emptyPanesTakeClicksSilently_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("count");
    // 0 nothing played yet, 1 pane 0 plays, 2 pane 0 played and was closed.
    QTest::addColumn<int>("before");
    // The rows run in this order, so the three with state 0 come while nothing has been played
    // yet; moving them back would turn them into state 2.
    for (int nBefore : {0, 1, 2}) {
        const char* pszBefore = nBefore == 0 ? "" : nBefore == 1 ? ", one pane playing" : ", after a close";
        // The numbers are the X button (1 left, 3 right), the presses and the state, so "right,
        // one pane playing" is 3, 1, 1.
        QTest::addRow("left%s", pszBefore) << 1 << 1 << nBefore;
        QTest::addRow("right%s", pszBefore) << 3 << 1 << nBefore;
        QTest::addRow("double%s", pszBefore) << 1 << 2 << nBefore;
    }
}

void tst_MixDetectionPanesE2e::emptyPanesTakeClicksSilently()
{
    QFETCH(int, button);
    QFETCH(int, count);
    QFETCH(int, before);
    MixDetectionLiveForm* pLive = m_pPage->LiveForm();
    LiveVideoManager* pVideo = pLive->Video();
    // The page is shared by all rows, so each one first clears what the row before left playing.
    pVideo->CloseAllPanes();
    QTRY_VERIFY(!MixDetectionLiveForm::IsPlaying(kRoof));
    if (before != 0) {
        pVideo->SetSelPane(0);
        emit pLive->ChnPanel()->play_stream(kRoof, 0);
        QTRY_VERIFY_WITH_TIMEOUT(MixDetectionLiveForm::IsPlaying(kRoof), 10000);
    }
    if (before == 2) {
        pVideo->CloseAllPanes();
        QTRY_VERIFY(!MixDetectionLiveForm::IsPlaying(kRoof));
    }
    MessageBoxWatcher oBoxes;
    // A pane's menu (run by exec()) is closed as soon as it shows.
    QTimer oMenus;
    // exec() runs its own event loop and holds up the code that waits on it, but timers still fire
    // inside that loop.
    oMenus.setInterval(20);
    connect(&oMenus, &QTimer::timeout, this, [] {
        if (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->close();
    });
    oMenus.start();
    // Notices raised while the starting state was set up do not count.
    m_lstNotices.clear();
    int nClicked = 0;
    for (int i = 0; i < pVideo->GetPaneCount(); ++i) {
        VideoPlay* pPane = pVideo->GetPane(i);
        if (!pPane || !pPane->isVisible() || (before == 1 && i == 0))
            continue;
        ++nClicked;
        m_oX.Press(pPane->mapToGlobal(pPane->rect().center()), unsigned(button), count);
        QTest::qWait(150); // a pop-up the press would open comes first
        // A menu still open could take the next press in place of the pane.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // A double click can enlarge the pane and hide the others; a second one brings them back
        // for the next round.
        if (pVideo->IsMaxPane())
            m_oX.Press(pPane->mapToGlobal(pPane->rect().center()), 1, 2);
    }
    // With no visible empty pane the lists would be empty without a single click.
    QVERIFY(nClicked > 0);
    test_wait::StaysStill(300);
    QVERIFY2(m_lstNotices.isEmpty(), qPrintable(m_lstNotices.join(QLatin1Char('|'))));
    QVERIFY2(oBoxes.texts.isEmpty(), qPrintable(oBoxes.texts.join(QLatin1Char('|'))));
}

QTEST_MAIN(tst_MixDetectionPanesE2e)
#include "tst_mixdetection_panes_e2e_xvfb.moc"
