/*
 * Declares a panel that is at once a widget, an observer of service events and the grid's panel
 * interface. The binding made by SetChannel (channel, pane, window) is shared by the command, 3D
 * and patrol methods. Open state is a flag of its own, set by the owner and cleared on close.
 * Patrol work moves to the GUI thread through report_event, which is connected to
 * updateCruiseStatus.
 */
#pragma once
// The PTZ control panel of a pane grid: direction ring, zoom and focus,
// speed, 3D positioning, the auxiliary switches, presets, patrols with the
// recorded patrol and the auto guard. It steers the channel bound by
// SetChannel; every action is one service call.

#include "svc/core/beans_core.h"
#include "svc/ptz/beans_ptz.h"
#include "svc/observer.h"
#include "video/grid_panels.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <atomic>
#include <list>

class LivePatrolRoute;
class PatrolComboBoxInPtz;
class PresetComboBoxInPtz;
class QLabel;
class QPushButton;
class QSlider;

// QWidget has to stay the first base, as moc requires for a class with Q_OBJECT.
class VideoPtz : public QWidget, public IObserver<CEventBean>, public GridPtzPanel
{
    Q_OBJECT
public:
    explicit VideoPtz(QWidget* parent = nullptr);
    ~VideoPtz() override;

    // Binds the channel of one pane; false (and the panel hidden and
    // unbound) when the channel offers no PTZ.
    bool SetChannel(const QString& strName, CHN_ID lChnId, int nPaneIndex, N_HWND hWnd) override;
    // Sets the flag only; showing or hiding the widget is a separate step for the caller.
    void SetShow(bool bShow) { m_bShow = bShow; }
    bool IsShow() const { return m_bShow; }
    CHN_ID GetChannel() const { return m_lChnId; }
    int GetPaneIndex() const { return m_nPaneIndex; }
    // Null while there is no dialog. The panel keeps ownership and deletes it in its destructor,
    // so callers must not.
    LivePatrolRoute* GetRouteDialog() const { return m_pRouteDlg; }

    // GridPtzPanel
    QWidget* Widget() override { return this; }
    bool IsOpen() const override { return m_bShow; }
    void SetOpen(bool bOpen) override { m_bShow = bOpen; }
    void SetNotify(const Notify& oNotify) override;

    void Update(CEventBean* pData) override;

    // Widgets of the form, by their designer names.
    struct Form;
    // Created in BuildForm and deleted in the destructor; valid in between.
    Form* ui = nullptr;

signals:
    // Sent after the panel is hidden and 3D positioning has been left, just before Notify's
    // fnClosed.
    void ptzClosed();
    void sizeChanged();
    void report_event();
    void lStopPreview(int);

public slots:
    void OnNewPreset(QWidget* qWidget);
    void OnGotoPreset(int lResId, bool bIndexVal);
    void OnGetPresetList();
    void OnGetPatrolList();
    // Connected to the patrol list's activated signal, which passes the chosen row.
    void getCurrentInfo(int nIndex = -1);
    N_BOOL OnStartPatrol(int lCurrentCruiseId);
    void OnStopPatrol(int lCurrentCruiseId, bool bPreview);
    void OnDelPatrol(int lCurrentCruiseId);
    void OnSetCruiseInfo(int nCruiseId);
    void OnClosePatrolRoute();
    void updateCruiseStatus();

private slots:
    // The on_ slots are bound by name at run time. Renaming one, or its button in BuildForm, still
    // compiles but leaves the button without effect.
    void on_btnN_pressed();
    void on_btnNE_pressed();
    void on_btnE_pressed();
    void on_btnSE_pressed();
    void on_btnS_pressed();
    void on_btnSW_pressed();
    void on_btnW_pressed();
    void on_btnNW_pressed();
    void on_btnZoomPlus_pressed();
    void on_btnZoomSub_pressed();
    void on_btnFocusPlus_pressed();
    void on_btnFocusSub_pressed();
    // Has no on_ name because many buttons share it; the constructor connects it explicitly.
    void OnBtnReleased();
    void on_btnStop_clicked();
    void on_btnIROn_2_clicked();
    void on_btnIROff_2_clicked();
    void on_btnWiperOn_2_clicked();
    void on_btnWiperOff_2_clicked();
    void on_btnHeatOn_2_clicked();
    void on_btnHeatOff_2_clicked();
    void on_btnLightOn_2_clicked();
    void on_btnLightOff_2_clicked();
    void on_btnSnowOn_2_clicked();
    void on_btnSnowOff_2_clicked();
    void OnSetSpeed(int value);
    void on_btn3D_clicked();
    void on_btn3DOff_clicked();
    void on_btnShowPtz_clicked();
    void on_btnHidePtz_clicked();
    void on_btnClose_clicked();
    void OnSetInfoTimeOut();

    void on_btnPreset_clicked();
    void on_btnPatrol_clicked();
    void on_btnGotoPreset_clicked();
    void on_btnDelPreset_clicked();
    void on_btnAddPreset_clicked();
    void on_btnStartPatrol_clicked();
    void on_stopBtn_clicked();
    void on_btnDelPatrol_clicked();
    void on_btnRec_clicked();
    void on_stopRecordBtn_clicked();
    void on_btnAddPatrol_clicked();
    void on_btnPatrolEdit_clicked();
    void on_btnWatch_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();
    void SendPtzCommand(int nCmd);
    // Starts a zoom or focus move held until the button is released.
    void StartHeld(N_BOOL& bHeld, int nCmd);
    void InitButtonMask();
    void Set3D(bool bOn);
    void Refresh3DState();
    void Show3DState(bool bOn);
    void Exit3D();
    void AuxToggle(int nCmd, QPushButton* pHide, QPushButton* pShow);
    void ShowAuxOff();

    void ResetPresetPatrol();
    void RefreshTab();
    void EnablePatrolButtons(bool bOn);
    void SetCruiseIdle(bool bIdle);
    void SetRecordMode(bool bOn);
    void ShowRecordButton(bool bShow);
    void ShowPresetControls(bool bOn);
    void ShowPatrolControls(bool bOn);
    void ShowPatrolTab();
    bool IsCruiseInList(int nCruiseId) const;
    void SelectPatrol(int nCruiseId);
    void SelectRecordedPatrol();
    void AddPatrolItem(int nNo, const QString& strName);
    QString PatrolText(int nNo, const QString& strName) const;
    void OpenRouteDialog(bool bEdit);

    // Whether the panel counts as open, which can differ from isVisible(). Size changes are
    // reported only while it is true.
    bool m_bShow = false;
    // -1 means no camera is bound.
    CHN_ID m_lChnId = -1;
    std::list<CCruiseBean> m_lstCruise;
    // Press point of a title drag; (0, 0) means no drag.
    QPoint m_ptPress;
    int m_nCurCruiseId = -1;
    QString m_strCurCruiseName;
    int m_nRunCruiseId = -1;
    // Video window whose 3D state is read and set; null makes Exit3D do nothing.
    N_HWND m_hWnd = nullptr;
    LivePatrolRoute* m_pRouteDlg = nullptr;
    CTrackCruiseBean m_oTrackCruise;
    // Atomic, so it can be read and written from different threads without a lock.
    std::atomic<N_BOOL> m_bPatrolTab{0};
    N_BOOL m_bReload = 0;
    std::atomic<N_BOOL> m_bStatusEvent{0};
    N_BOOL m_bStartHere = 0;
    N_BOOL m_bTrackRecord = 0;
    // Set while a focus button is held, as m_bZooming is for zoom. They choose the stop command on
    // release, focus being tested first.
    N_BOOL m_bFocusing = 0;
    N_BOOL m_bZooming = 0;
    int m_nPaneIndex = -1;
    // The owner's callbacks; each may be empty.
    Notify m_oNotify;
};
