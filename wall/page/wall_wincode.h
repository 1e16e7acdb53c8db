#pragma once
// Window codes of the walls (the number the decoder shows on every wall
// window) as the wall operation page switches them for the control panel's
// current wall: the window-code button (btnBorder) switches them, the
// renumbering button (btnSortByPos) switches them off before the windows
// are numbered by position. Both buttons are connected here.
//
// The button, the canvas and the tool tip always show what the decoder
// reports after a change, never what was asked for; a refused change is
// told to the operator.

#include "svc/core/beans_core.h"
#include "svc/encode/beans_encode.h"

#include <QObject>

class WallCtrlPanel;

class WallWinCode : public QObject
{
    Q_OBJECT
public:
    // Asks the wall decoders whether they show window codes
    // (DecGetOsdCapability); btnBorder is shown only when they do.
    explicit WallWinCode(WallCtrlPanel* pPanel);

    // The window-code entry of a wall's on-screen display content, shown
    // (nEnable 1) or hidden (0).
    static tagOsdContent WndCodeContent(int nEnable);

    bool HasOsdCap() const { return m_bOsdCap; }
    // Whether the current wall's decoder showed window codes at the last read.
    bool IsShown() const { return m_bShown; }

    // Reads the current wall's window codes from the decoder and shows that
    // state; the service's code (nothing read: 1 without a wall).
    int LoadWindowCodeState();

public slots:
    void slotSetWindowBorder();
    void OnSortByPos();

private:
    // Asks the decoder to show or hide the codes, tells the operator when
    // it refuses, then shows what it holds.
    void SwitchWndCode(bool bShow);
    // Button, tool tip and canvas show bShow.
    void ShowState(bool bShow);

    WallCtrlPanel* m_pPanel = nullptr;
    bool m_bOsdCap = false;
    bool m_bShown = false;
    WALL_ID m_lReadWall = 0;        // the wall m_bShown was read from
};
