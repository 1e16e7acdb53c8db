#pragma once
// The control bar under the playback page's pane grid: layout, close-all and
// snapshot-all on the left; the smart-search tools, sync, rewind, step, play,
// stop, forward and the speed slider in the middle; download and full screen
// on the right. It keeps the speed tables and the rules that show, enable and
// check its buttons for the playback type and the selected pane's state; the
// page does the playing on its signals.

#include "svc/video/beans_video.h"
#include "video/video_types.h"

#include <QCoreApplication>
#include <QWidget>

class PlayCtrlLayout;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// The bar's widgets, under the names the page reaches them by.
struct PlaybackPlayctrlForm
{
    Q_DECLARE_TR_FUNCTIONS(PlaybackPlayctrl)

public:
    QFrame* frame = nullptr;
    QPushButton* btnLayout = nullptr;
    QPushButton* btnCloseAll = nullptr;
    QPushButton* btnSnapAll = nullptr;
    QLabel* divider = nullptr;
    QPushButton* btnLock = nullptr;
    QPushButton* btnTag = nullptr;
    QPushButton* btnTagDetail = nullptr;
    QFrame* smart_frame = nullptr;
    QPushButton* btnSmartEdit = nullptr;
    QPushButton* btnSmartAll = nullptr;
    QPushButton* btnSmartClear = nullptr;
    QLabel* label_sensitive = nullptr;
    QPushButton* btnSenMinus = nullptr;
    QSlider* sldSmart = nullptr;
    QPushButton* btnSenPlus = nullptr;
    QLabel* divider_smart = nullptr;
    QPushButton* btnSmartSearch = nullptr;
    QPushButton* btnSync = nullptr;
    QPushButton* btnBack30s = nullptr;
    QPushButton* btnStepBack = nullptr;
    QLabel* divider_2 = nullptr;
    QPushButton* btnPlay = nullptr;
    QLabel* divider_3 = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnStepForward = nullptr;
    QPushButton* btnForward30s = nullptr;
    QLabel* label = nullptr;
    QSlider* sldSpeed = nullptr;
    QLabel* label_speed = nullptr;
    QPushButton* btnDownload = nullptr;
    QLabel* divider_4 = nullptr;
    QPushButton* btnFull = nullptr;

    void setupUi(QWidget* pBar);
    void retranslateUi();
};

class PlaybackPlayctrl : public QWidget
{
    Q_OBJECT

public:
    explicit PlaybackPlayctrl(QWidget* parent = nullptr);
    ~PlaybackPlayctrl() override;

    void SetPlaybackType(int nType);
    void RefreshCtrlState(bool bSync, RECORD_SRC_E enSrc, bool bNoRecord, const CPlayStatusBean& status,
                          bool bLocking);
    void SetFullScreenState(bool bFull);
    // Whether the mouse cursor lies strictly inside the widget.
    static bool IsMouseIn(QWidget* w);
    // The same for a point in global coordinates.
    static bool IsGlobalPointIn(QWidget* w, const QPoint& ptGlobal);
    int GetSensitivity() const;

    // The speed table in force (null and 0 before the first SetPlaybackType).
    const PLAYBACK_SPEED_E* SpeedList() const { return pSpeedList; }
    int SpeedCount() const { return m_nSpeedCount; }
    int GetPlaybackType() const { return m_nPlaybackType; }

    // The speed tables; the fast-code variants differ in -4x and 4x.
    static const PLAYBACK_SPEED_E* NormalSpeeds(bool bFastCode, int& nCount);
    static const PLAYBACK_SPEED_E* SyncSpeeds(bool bFastCode, int& nCount);
    static const PLAYBACK_SPEED_E* LocalSpeeds(int& nCount);

    PlaybackPlayctrlForm* ui = nullptr;
    PlayCtrlLayout* m_pLayout = nullptr;

signals:
    void play_record(bool bPlay);
    void changePlaySpeed(PLAYBACK_SPEED_E enSpeed);
    void sync_play(bool bSync);
    void download_event();
    void smart_area(bool bFull);
    void clear_all_area(bool bFullScreen);
    void samrtrecord_search(bool bSearch);
    void rec_lock(bool bLock);

public slots:
    void OnBtnPlayClicked();
    void OnBtnSyncClicked();
    void OnSpeedChanged(int nIndex);
    void on_btnLayout_clicked();
    void OnBtnDownLoad();
    void OnBtnSmartCusotm(bool b);
    void OnBtnSmartAll();
    void OnBtnSmartClear();
    void OnSmartRecordSearch();
    void OnBtnLockRecord(bool b);
    void OnSetBtnLockStatus(bool b);

private:
    void SetPlayBtnState(bool bPaused);
    void SetSyncBtnState(bool bSync);
    void SetSyncMode(bool bSync);
    void UpdateLockTip();
    void UpdateSmartEditTip();
    void UpdateSmartBtnEnable();
    void SetSpeedList(const PLAYBACK_SPEED_E* pCodes, int nCount);
    void SelectSpeed(PLAYBACK_SPEED_E enSpeed);
    void LoadNormalSpeedList();
    void LoadSyncSpeedList();
    // Whether frame steps are offered for the source and channel.
    static bool StepAllowed(RECORD_SRC_E enSrc, CHN_ID lChnId);
    static bool FastCodeFlag();

    int m_nPlaybackType = 0;
    const PLAYBACK_SPEED_E* pSpeedList = nullptr;
    int m_nSpeedCount = 0;
};
