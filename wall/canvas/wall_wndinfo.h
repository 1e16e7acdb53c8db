#pragma once
// "Window Info": how the decoder is doing with one sub-window of a wall
// window (window and split, decoding task, stream state, where the stream
// comes from and how it travels, the devices and the media). Opened modally
// by the sub-window pane with the pane's record and the status it fetched;
// Refresh asks the service again. When a sequence is bound to the window a
// selector shows any sub-window of the window's split.

#include "framework/dialogex.h"
#include "svc/wall/beans_wall.h"

#include <functional>

class WallScreen;

namespace Ui {
class WallWndInfo;
}

class WallWndInfo : public DialogEx
{
    Q_OBJECT
public:
    // parent: the opening pane; its parent's parent is the wall window.
    WallWndInfo(const CVideoWallSceneSubWndInfo& oSubWndInfo, const CVideoWallWndDeCodeInfo& oDecodeInfo,
                QWidget* parent);
    ~WallWndInfo() override;

    // How the pane runs the dialog: exec() unless a test hands in its own
    // runner (an empty function restores exec()).
    typedef std::function<int(WallWndInfo*)> Runner;
    static void SetRunner(const Runner& fnRun);
    static int Run(WallWndInfo* pDlg);

    // Asks the service for the status of a sub-window of a wall window; a
    // failure is logged and its notice shown. The service's answer.
    static int QueryDecodeInfo(qint64 lWallId, int nWndId, int nSubWnd, CVideoWallWndDeCodeInfo& oInfo);

public slots:
    void OnRefresh();
    void OnCurIndexChanged(int index);

private:
    void ClearInfo();
    void InitSubWndCombo();
    void ShowWndIds(const CVideoWallWndDeCodeInfo& oInfo);
    void ShowDecodeInfo(const CVideoWallWndDeCodeInfo& oInfo);
    void ShowStreamStatus(int nState);
    static bool IsValid(int nValue);
    // QueryDecodeInfo for a sub-window of the dialog's wall window.
    int QuerySubWnd(int nSubWnd, CVideoWallWndDeCodeInfo& oInfo);

    Ui::WallWndInfo* ui = nullptr;
    CVideoWallSceneSubWndInfo m_oSubWndInfo;
    WallScreen* m_pScreen = nullptr;    // the wall window, not owned; null when not found
};
