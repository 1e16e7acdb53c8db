// A live grid of four playing panes in a real X server: a pane dragged onto
// another changes places with it, an instant playback plays the last minutes
// and returns to live, and a right-click opens the pane's menu. With
// WC_SHOT_DIR set it saves video_pane_menu.png, the menu over the grid.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x800x24" tst_video_grid_xvfb
#include "tst_video_manager_fixture.h"
#include "tests/shot_util.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/video/video_testseam.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>

using namespace video_test;

class tst_VideoGridXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (shot_test::Offscreen())
            QSKIP("needs a real X server (xvfb-run)");
        RegisterVideoMetaTypes();
        QVERIFY(shot_test::LoadAppStyleSheet());
        QVERIFY(m_oSvc.Start());
        m_lstChn = OnlineChannels();
        QVERIFY(m_lstChn.size() >= 4);
        // Now is an instant whose last minutes pane 3's channel recorded.
        const N_TIME_T lNow = SvcFixture::RecordedInstant(m_lstChn.at(3));
        QVERIFY(lNow > 0);
        SvcFixture::SetNow(lNow);
        m_pGrid = m_oHost.Make(0, true, 0, QSize(960, 600));
        m_oHost.Page()->move(10, 10);
        QVERIFY(QTest::qWaitForWindowExposed(m_oHost.Page()));
        for (int i = 0; i < 4; ++i)
            QVERIFY(PlayAndWait(m_pGrid->GetPane(i), m_lstChn.at(i), 1));
    }

    void cleanupTestCase()
    {
        m_oHost.Reset();
        svc_test::ResetVideo();
        m_oSvc.Stop();
    }

    void dropPaneOnPane()
    {
        VideoPlay* pFrom = m_pGrid->GetPane(1);
        VideoPlay* pTo = m_pGrid->GetPane(2);
        const QRect oFromCell = pFrom->geometry();
        const QRect oToCell = pTo->geometry();

        QMimeData oMime;
        oMime.setProperty("type", 1001);
        oMime.setProperty("screenId", 0);
        oMime.setProperty("id", 1);
        const QPoint oAt = pTo->rect().center();
        QDragEnterEvent oEnter(oAt, Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTo, &oEnter);
        QVERIFY(oEnter.isAccepted());
        QDropEvent oDrop(oAt, Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTo, &oDrop);

        // The dragged video now shows in the target's cell, both still play.
        QTRY_COMPARE(pFrom->geometry(), oToCell);
        QTRY_COMPARE(pTo->geometry(), oFromCell);
        QCOMPARE(m_pGrid->GetPane(2), pFrom);
        QCOMPARE(m_pGrid->GetPane(1), pTo);
        QCOMPARE(m_pGrid->GetSelPane(), pFrom);
        QCOMPARE(pFrom->GetPlayStatus().lChnId, m_lstChn.at(1));
        QCOMPARE(pTo->GetPlayStatus().lChnId, m_lstChn.at(2));
        QVERIFY(svc_test::HasSurface(pFrom->GetHwnd()));
        QVERIFY(svc_test::HasSurface(pTo->GetHwnd()));

        // A pane of another screen is refused.
        oMime.setProperty("screenId", 5);
        QDragEnterEvent oForeign(oAt, Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTo, &oForeign);
        QVERIFY(!oForeign.isAccepted());
    }

    void instantPlaybackAndBack()
    {
        VideoPlay* pPane = m_pGrid->GetPane(3);
        const CHN_ID lChn = pPane->GetPlayStatus().lChnId;
        QCOMPARE(lChn, m_lstChn.at(3));
        pPane->OnClickPlayback();
        QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD), 10000);
        QCOMPARE(pPane->GetPlayStatus().lChnId, lChn);
        pPane->OnStopClicked();
        QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 10000);
        QCOMPARE(pPane->GetPlayStatus().lChnId, lChn);
    }

    void contextMenu()
    {
        VideoPlay* pPane = m_pGrid->GetPane(0);
        m_pGrid->SetSelPane(0);
        QStringList lstTexts;
        QImage oShot;
        const QPoint oAt = pPane->rect().center();
        // The menu runs its own loop: look at it and close it from inside.
        QTimer::singleShot(600, this, [&]() {
            QMenu* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!pMenu)
                return;
            for (QAction* pAction : pMenu->actions())
            {
                if (pAction->isVisible() && !pAction->isSeparator())
                    lstTexts << pAction->text();
            }
            const QRect oArea = m_oHost.Page()->frameGeometry().united(pMenu->geometry());
            oShot = pMenu->screen()->grabWindow(0, oArea.x(), oArea.y(), oArea.width(), oArea.height()).toImage();
            pMenu->close();
        });
        QContextMenuEvent oEvent(QContextMenuEvent::Mouse, oAt, pPane->mapToGlobal(oAt));
        QApplication::sendEvent(pPane, &oEvent);

        QVERIFY2(lstTexts.size() >= 8, qPrintable(lstTexts.join(QStringLiteral(", "))));
        QVERIFY(lstTexts.contains(tr("Snapshot")));
        QVERIFY(!oShot.isNull());

        const QString strDir = qEnvironmentVariable("WC_SHOT_DIR");
        if (strDir.isEmpty())
            return;
        QVERIFY(QDir().mkpath(strDir));
        QVERIFY(oShot.save(QDir(strDir).filePath(QStringLiteral("video_pane_menu.png"))));
    }

private:
    SvcFixture m_oSvc;
    GridHost m_oHost;
    VideoManager* m_pGrid = nullptr;
    QList<CHN_ID> m_lstChn;
};

QTEST_MAIN(tst_VideoGridXvfb)
#include "tst_video_grid_xvfb.moc"
