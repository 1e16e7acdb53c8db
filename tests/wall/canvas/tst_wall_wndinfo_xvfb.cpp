// The window decoding status dialog shown by a sub-window pane of the demo
// RXC wall in a real X server, with the program's style sheet: the live
// camera of window 1 with its devices, stream and media. With WC_SHOT_DIR
// set it saves wall_wndinfo.png.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x1024x24" tst_wall_wndinfo_xvfb

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wall_wndinfo.h"

#include "tests/notices_capture.h"
#include "tests/shot_util.h"
#include "tests/wall/wall_test_util.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

class tst_WallWndInfoXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shownFromPane();

private:
    wall_test::PaneFixture m_oFix;
};

void tst_WallWndInfoXvfb::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
    QVERIFY(shot_test::LoadAppStyleSheet());
    QCOMPARE(m_oFix.Start(), 0);
}

void tst_WallWndInfoXvfb::cleanupTestCase()
{
    WallWndInfo::SetRunner(WallWndInfo::Runner());
    m_oFix.Stop();
}

void tst_WallWndInfoXvfb::shownFromPane()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    WallPane* pPane = m_oFix.ShowScreen(1, 1);
    QVERIFY(pPane);

    QImage oShot;
    QString strStatus, strChannel;
    int nRuns = 0;
    WallWndInfo::SetRunner([&](WallWndInfo* pDlg) {
        ++nRuns;
        pDlg->show();
        if (!QTest::qWaitForWindowExposed(pDlg))
            return 0;
        QTest::qWait(100); // the picture reaches the screen; no signal says so
        oShot = pDlg->screen()->grabWindow(pDlg->winId()).toImage();
        strStatus = pDlg->findChild<QLabel*>(QStringLiteral("lStreamStatus"))->text();
        strChannel = pDlg->findChild<QLabel*>(QStringLiteral("lEnCodeChannel"))->text();
        pDlg->reject();
        return 0;
    });
    test_notices::Notices oNotices;
    pPane->OnWndInfo();

    QCOMPARE(nRuns, 1);
    QCOMPARE(oNotices.Count(), 0);
    QCOMPARE(strStatus, QStringLiteral("Established"));
    QCOMPARE(strChannel, QStringLiteral("A Entrance"));
    QCOMPARE(oShot.size(), QSize(600, 482));
    // Text on a plain background: more than a handful of colours.
    QVERIFY2(shot_test::DistinctColours(oShot, 2, 40) > 8, "the dialog shows nearly nothing");

    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_wndinfo.png")));
}

QTEST_MAIN(tst_WallWndInfoXvfb)
#include "tst_wall_wndinfo_xvfb.moc"
