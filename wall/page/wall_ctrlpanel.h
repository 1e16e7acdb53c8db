#pragma once
// The control panel under the wall canvas: a tool bar of whole-wall tools
// (save scene, audio, open windows by layout or coordinates, close all,
// splice, back display, window codes, lock, decoding, renumbering, size)
// over a stack of pages, one per kind of object the canvas edits, and a bar
// of page buttons. The panel calls no service itself: every action goes to
// the attached canvas, the selected window or the selected sub-window.
//
// The same panel serves the KVM wall page (SetKvmMode) and the
// alarm-to-wall task editor (a canvas in mode 2, HideLedPage, HideWndAudio).
//
// Pages are found by show type (0 windows, 1 virtual LEDs, 2 background
// images) through GetPage, never by stack index; a show type without its
// page shows the windows page. Each page is made when it is first shown or
// asked for: the KVM page, whose stack stays hidden, makes none.

#include "svc/wall/beans_wall.h"
#include "video/video_types.h"

#include <QWidget>

class PlayCtrlLayout;
class QButtonGroup;
class QPushButton;
class WallCtrlLed;
class WallCtrlScenePlan;
class WallCtrlWindow;
class WallPane;
class WallScene;
class WallScreen;
class WallCtrlMap;

namespace Ui {
class WallCtrlPanel;
}

class WallCtrlPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlPanel(QWidget* parent = nullptr);
    ~WallCtrlPanel() override;

    // Attaches a canvas and brings every control in line with its wall.
    void SetWallScene(WallScene* pScene);
    // Attaches a canvas without any refresh (KVM wall page).
    void SetScenePtr(WallScene* pScene);
    WallScene* GetWallScene() const { return m_pCurScene; }
    // The selected sub-window (null: none); the window page shows it.
    void SetCurPane(WallPane* pPane);
    WallPane* GetCurPane() const { return m_pCurPane; }
    WallScreen* GetCurScreen() const { return m_pCurScreen; }

    // false: the confirm bar (OK and Cancel) while the operator picks the
    // windows of a sequence; true: the normal tool bar.
    void SetNormalMode(bool bNormal);
    // The KVM wall page's reduced panel: save, back display and size tools.
    void SetKvmMode(bool bEnable);
    // Alarm-to-wall task editor: no virtual LED page, no audio on the
    // window page.
    void HideLedPage();
    void HideWndAudio();
    // Whether btnSave may be shown at all (from the next tool refresh on).
    void SetSaveVisible(bool bShow);
    void SetWinCodeChecked(bool bChecked);

    // The page shown now: 0 windows, 1 virtual LEDs, 2 background images.
    int GetShowType() const { return m_nShowType; }
    // The page of a show type (made now if need be); null for other types.
    QWidget* GetPage(int nType) const;
    // The scene sequence plan status page, made on first use.
    WallCtrlScenePlan* GetScenePlanPage() const;
    PlayCtrlLayout* GetLayoutPop() const { return m_pLayoutPop; }
    // The buttons whose clicks the owner handles.
    QPushButton* GetSaveBtn() const;
    QPushButton* GetSplitJointBtn() const;
    QPushButton* GetSortByPosBtn() const;
    QPushButton* GetBorderBtn() const;

public slots:
    void OnFinishPlayback(WallPane* pPane);
    void OnRefreshPlayTime(N_TIME_T tTime, WallPane* pPane);
    void OnSetLayout(VIDEO_LAYOUT_E enLayout);

signals:
    void play_record(N_TIME_T tTime, RECORD_SRC_E enSrc);
    void get_play_time();
    void play_WndsPatrol();
    void hide_CheckBox();
    void clear_CheckBox();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    // Window page.
    void OnMaximize();
    void OnCloseWnd();
    void OnSetBottom();
    void OnSetTop();
    void OnSetLock();
    void OnLiveView();
    void OnPlayback();
    void OnStopPlay();
    void OnSetSound(bool bOn);
    void OnSetSoundVolume(qint32 nVolume);
    void OnAudio();
    void OnPausePlay(bool bPause);
    void OnSpeedPlay(PLAYBACK_SPEED_E enSpeed);
    void OnPreviousPatrol();
    void OnNextPatrol();
    void OnPausePatrol(bool bPause);
    void OnlinemousePressEvent(bool bClicked);

    // Tool bar.
    void OnSplitScene();
    void OnSplitScene(VIDEO_LAYOUT_E enLayout);
    void on_btnPlay_clicked();
    void on_btnStop_clicked();
    void on_btnLock_clicked();
    void on_btnUnlock_clicked();
    void on_btnOpen_clicked();
    void on_btnClose_clicked();
    void on_btnAudioManager_clicked();
    void on_btnPreview_clicked();
    void on_btnStopPreview_clicked();
    void on_btnResetSwitch_clicked();
    void on_btnEnlarge_clicked();
    void on_btnNarrow_clicked();

    // Page bar and confirm bar.
    void on_btnWindow_clicked();
    void on_btnLED_clicked();
    void on_btnMap_clicked();
    void OnConfirm();

    // Virtual LED page and tools (wall_ctrlpanel_led.cpp).
    void OnAddLed();
    void OnEditlLed(COMMON_ID lLedId);
    void OnDellLed(COMMON_ID lLedId);
    void OnEnablelLed(COMMON_ID lLedId, bool bEnable);
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();
    void RefreshLedList();
    void OnCancel();

private:
    void ShowCtrlPage(int nType);
    void UpdateToolButtons();
    // A page button: the second click on the page shown folds the pages away.
    void OnPageButton(int nType);
    // The window page refreshed for the selected sub-window.
    void RefreshWndPage();
    // The selected object, or a level-4 line naming it and null.
    WallScreen* NeedScreen();
    WallPane* NeedPane();
    WallScene* NeedScene(const char* pszMissing);
    // The canvas of the selected window while it runs a sequence.
    WallScene* PatrolScene();

    // The window page, made on first use; its settings wait for it.
    WallCtrlWindow* WndPage() const;
    void ApplyWndCtrl();
    mutable WallCtrlWindow* m_pWndPage = nullptr;
    bool m_bWndCtrlSet = false;
    bool m_bWndAudioHidden = false;
    mutable WallCtrlScenePlan* m_pPlanPage = nullptr;

    Ui::WallCtrlPanel* ui = nullptr;
    bool m_bShowSave = true;
    PlayCtrlLayout* m_pLayoutPop = nullptr;
    bool m_bAudioOut = false;
    WallPane* m_pCurPane = nullptr;
    WallScreen* m_pCurScreen = nullptr;
    WallScene* m_pCurScene = nullptr;
    CVideoWallInfo m_oWallInfo;
    CRXCCapability m_oCapability;
    int m_nSceneMode = 1;
    QButtonGroup* m_pPageGroup = nullptr;
    int m_nShowType = 0;

    // Background image page: wall_ctrlpanel_map.cpp.
    void SetUpMapPage();
    // The page's list from the attached canvas; the page button shown for
    // walls whose canvas edits pictures.
    void RefreshMapPage();
    // The pictures the page lists now.
    QList<CVideoWallBaseMapStatus> MapList() const;
    mutable WallCtrlMap* m_pMapPage = nullptr;
    // The "Virtual LED" page; the canvas's LED list follows it.
    mutable WallCtrlLed* m_pLedPage = nullptr;
    QMetaObject::Connection m_oLedListConn;
    void SetUpLedPage();
    void AttachLedList(WallScene* pScene);
};
