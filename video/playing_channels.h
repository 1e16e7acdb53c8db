#pragma once
// Which channel plays in which pane window, per screen: the playing marks of
// the live view pages (screens 0, 2, 3, 4), people counting (7), face (9),
// mixed traffic (10) and vehicle (12) pages. Panes of those screens write
// their entry on every refresh; the pages read the marks and follow the
// changed signal. GUI thread only.

#include "svc/core/beans_core.h"

#include <QHash>
#include <QList>
#include <QObject>

class PlayingChannels : public QObject
{
    Q_OBJECT
public:
    static PlayingChannels* Instance();

    // Whether panes of the screen keep playing marks.
    static bool KeepsMarks(int nScreen);

    // The window plays the channel now (replaces its former entry); a
    // channel of 0 or less only drops the entry. Screens without marks are
    // ignored.
    void Set(int nScreen, N_HWND hWnd, CHN_ID lChnId);
    // The window plays nothing.
    void Clear(int nScreen, N_HWND hWnd);
    // Drops the window from every screen (a pane going away).
    void Forget(N_HWND hWnd);

    bool IsPlaying(int nScreen, CHN_ID lChnId) const;
    // The channels playing on the screen, each once, in no particular order.
    QList<CHN_ID> Channels(int nScreen) const;
    // The windows playing the channel on the screen.
    QList<N_HWND> Windows(int nScreen, CHN_ID lChnId) const;
    CHN_ID ChannelOf(int nScreen, N_HWND hWnd) const;  // -1 when none
    int Count(int nScreen) const;
    void ClearAll();

signals:
    // The marks of the screen changed.
    void changed(int nScreen);
    // One window of the screen plays the channel now (-1: nothing).
    void window_changed(int nScreen, N_HWND hWnd, CHN_ID lChnId);

private:
    PlayingChannels() = default;

    QHash<int, QHash<N_HWND, CHN_ID> > m_mapScreens;
};
