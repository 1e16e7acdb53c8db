// The registry of which channel plays in which pane window per screen: the
// screens that keep marks, replacing and clearing a window's entry, several
// windows on one channel, and the changed signal.

#include "video/playing_channels.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

N_HWND Wnd(quintptr n)
{
    return reinterpret_cast<N_HWND>(n);
}

} // namespace

class tst_VideoPlayingChannels : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void keepsMarks_data();
    void keepsMarks();
    void setReplacesAndClears();
    void sameChannelInSeveralWindows();
    void forgetDropsTheWindowEverywhere();
    void signalOnlyOnChange();
};

void tst_VideoPlayingChannels::cleanup()
{
    PlayingChannels::Instance()->ClearAll();
}

void tst_VideoPlayingChannels::keepsMarks_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("keeps");
    for (int nScreen = -1; nScreen <= 15; ++nScreen)
    {
        const bool bKeeps = nScreen == 0 || (nScreen >= 2 && nScreen <= 4) || nScreen == 7 || nScreen == 9
                            || nScreen == 10 || nScreen == 12;
        QTest::addRow("screen %d", nScreen) << nScreen << bKeeps;
    }
}

void tst_VideoPlayingChannels::keepsMarks()
{
    QFETCH(int, screen);
    QFETCH(bool, keeps);
    PlayingChannels* p = PlayingChannels::Instance();
    QCOMPARE(PlayingChannels::KeepsMarks(screen), keeps);
    p->Set(screen, Wnd(0x10), 77);
    QCOMPARE(p->IsPlaying(screen, 77), keeps);
    QCOMPARE(p->Count(screen), keeps ? 1 : 0);
}

void tst_VideoPlayingChannels::setReplacesAndClears()
{
    PlayingChannels* p = PlayingChannels::Instance();
    p->Set(0, Wnd(0x10), 5);
    p->Set(0, Wnd(0x10), 6);
    QCOMPARE(p->ChannelOf(0, Wnd(0x10)), CHN_ID(6));
    QVERIFY(!p->IsPlaying(0, 5));
    QCOMPARE(p->Count(0), 1);
    // Another screen is separate.
    QVERIFY(!p->IsPlaying(2, 6));
    // A channel of 0 or less only drops the entry.
    p->Set(0, Wnd(0x10), 0);
    QCOMPARE(p->ChannelOf(0, Wnd(0x10)), CHN_ID(-1));
    QCOMPARE(p->Count(0), 0);
    p->Set(0, Wnd(0x10), 6);
    p->Clear(0, Wnd(0x10));
    QCOMPARE(p->Count(0), 0);
    // A null window is never recorded.
    p->Set(0, nullptr, 6);
    QCOMPARE(p->Count(0), 0);
}

void tst_VideoPlayingChannels::sameChannelInSeveralWindows()
{
    PlayingChannels* p = PlayingChannels::Instance();
    p->Set(3, Wnd(0x10), 8);
    p->Set(3, Wnd(0x20), 8);
    p->Set(3, Wnd(0x30), 9);
    QCOMPARE(p->Channels(3).size(), 2);
    QList<N_HWND> lstWnd = p->Windows(3, 8);
    std::sort(lstWnd.begin(), lstWnd.end());
    QCOMPARE(lstWnd, (QList<N_HWND>{Wnd(0x10), Wnd(0x20)}));
    // Dropping one window keeps the channel marked by the other.
    p->Clear(3, Wnd(0x10));
    QVERIFY(p->IsPlaying(3, 8));
    p->Clear(3, Wnd(0x20));
    QVERIFY(!p->IsPlaying(3, 8));
    QVERIFY(p->IsPlaying(3, 9));
}

void tst_VideoPlayingChannels::forgetDropsTheWindowEverywhere()
{
    PlayingChannels* p = PlayingChannels::Instance();
    p->Set(0, Wnd(0x10), 1);
    p->Set(9, Wnd(0x10), 2);
    p->Set(9, Wnd(0x20), 3);
    QSignalSpy oChanged(p, &PlayingChannels::changed);
    p->Forget(Wnd(0x10));
    QCOMPARE(p->Count(0), 0);
    QCOMPARE(p->Count(9), 1);
    QList<int> lstScreens;
    for (const QList<QVariant>& lstArgs : oChanged)
        lstScreens << lstArgs.at(0).toInt();
    std::sort(lstScreens.begin(), lstScreens.end());
    QCOMPARE(lstScreens, (QList<int>{0, 9}));
}

void tst_VideoPlayingChannels::signalOnlyOnChange()
{
    PlayingChannels* p = PlayingChannels::Instance();
    QSignalSpy oChanged(p, &PlayingChannels::changed);
    p->Set(4, Wnd(0x10), 1);
    p->Set(4, Wnd(0x10), 1);   // the same entry again
    p->Clear(4, Wnd(0x99));    // nothing to clear
    p->Set(1, Wnd(0x10), 1);   // a screen without marks
    QCOMPARE(oChanged.count(), 1);
    QCOMPARE(oChanged.at(0).at(0).toInt(), 4);
    p->Clear(4, Wnd(0x10));
    QCOMPARE(oChanged.count(), 2);
}

QTEST_GUILESS_MAIN(tst_VideoPlayingChannels)
#include "tst_video_playing_channels.moc"
