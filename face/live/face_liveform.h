#pragma once
// The "Realtime Monitoring" tab of the face page: up to four live cameras,
// their match and no-match alarms in two tables, the ten newest snapshots
// as tiles, the picked record as a picture pair, and the detail dialogs.

#include "svc/recognition/beans_recognition.h"
#include "framework/tab_page.h"
#include "video/screen_ids.h"
#include "video/smart_live_feed.h"
#include "video/video_types.h"

#include <QCache>
#include <QList>
#include "recognition/live/recognition_liveform.h"

#include <memory>

class CustomCheck;
class CustomListWidgetItem;
class FaceLiveChnPanel;
class FaceLiveRecordDetail;
class FaceLiveSnapDetail;
class FaceMatchAlarmRecordEx;
class FaceMatchAlarmRecordModel;
class FaceNoMatchAlarmRecordEx;
class FaceNoMatchAlarmRecordModel;
template <typename T>
class HeldQueue;
class FacePicShow;
class LiveVideoManager;
class NoFocusDelegate;
class QButtonGroup;
class QComboBox;
class QFrame;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPushButton;

class FaceLiveForm : public RecognitionLiveForm
{
    Q_OBJECT
public:
    enum
    {
        kMaxRecords = 100,
        kMaxSnapshots = 10,
        kScreen = ScreenId::kFaceLive,
        kRoleTime = 14,
        kSceneCacheKb = 8192,
    };

    explicit FaceLiveForm(QWidget* parent = nullptr);
    ~FaceLiveForm() override;

    void ResetPage();
    void StopMonitor();

    // The playing marks of screen 9 (the registry the channel panel reads).
    static void AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayingWnd(N_HWND hWnd);

    // Files one result as the event hand-over does.
    void FileRecord(const CFaceRecordLogInfo& record);

    const QList<CFaceRecordLogInfo>& AllMatch() const { return m_lstAllMatch; }
    const QList<CFaceRecordLogInfo>& AllNoMatch() const { return m_lstAllNoMatch; }
    const QList<CFaceRecordLogInfo>& ShownMatch() const { return m_lstMatch; }
    const QList<CFaceRecordLogInfo>& ShownNoMatch() const { return m_lstNoMatch; }
    const QList<qint64>& SubscribedChannels() const;
    int AlarmFilter() const { return m_nAlarmFilter; }
    SmartLiveFeed* Feed() const { return m_pFeed; }

    // The narrowest the channel panel gets.
    static constexpr int kChannelPanelWidth = 230;
    FaceLiveChnPanel* ChnPanel() const { return oGroup; }
    LiveVideoManager* Video() const { return oVideoPlay; }
    QListWidget* SnapList() const { return listWidget; }
    FacePicShow* PicShow() const { return widgetPic; }
    QFrame* CompareFrame() const { return frame; }
    QFrame* RecordFrame() const { return frameRecord; }
    QFrame* LeftFrame() const { return frameleft; }
    FaceMatchAlarmRecordEx* MatchTable() const { return tableViewMatch; }
    FaceNoMatchAlarmRecordEx* NoMatchTable() const { return tableViewNoMatch; }
    QPushButton* MatchTab() const { return btnMAlarmList; }
    QPushButton* NoMatchTab() const { return btnNoMAlarmList; }
    QComboBox* FilterCombo() const { return cbxAlarmFilter; }
    CustomCheck* RefreshCheck() const { return chkRefresh; }
    QPushButton* HideDownButton() const { return btnHideDown; }
    FaceLiveRecordDetail* RecordDetail() const { return m_pRecordDetail; }
    FaceLiveSnapDetail* SnapDetail() const { return m_pSnapDetail; }

    // The record with its scene when one fetched lately is kept.
    CFaceRecordLogInfo WithScene(const CFaceRecordLogInfo& record) const;
    int KeptScenes() const { return m_sceneCache.count(); }

    // The record of a snapshot item, or null.
    static const CFaceRecordLogInfo* ItemRecord(QListWidgetItem* pItem);

public slots:
    void on_btnAlarmDetail_clicked();
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd);
    void OnSetCurrentAlarmRecord();
    void onSnapPicClicked(QListWidgetItem* pItem);
    void OnSelRowChanged(int row);
    void mouseEnterEncView(const QModelIndex& index);
    void OnAlarmFilter();
    void UnitAlarmList();
    void OnAlarmPreDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);
    void OnAlarmNextDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);
    void slotAddFaceToLib(CPicFile& picFile);
    void OnSceneFetched(qint64 lRecordId, const CPicFile& scene);

private:
    void BuildForm();
    void AddMatchRecord(const CFaceRecordLogInfo& record);
    void AddNoMatchRecord(const CFaceRecordLogInfo& record);
    void AddSnapshotItem(const CFaceRecordLogInfo& record);
    // Where the item goes in the strip (newest first).
    int SnapshotRow(const QListWidgetItem& item) const;
    void ClearSnapshots();
    // Steps by nStep (+1 older, -1 newer) with wrap-around.
    void StepDetail(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip, int nStep);

    FaceLiveChnPanel* oGroup = nullptr;
    QFrame* frameleft = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QListWidget* listWidget = nullptr;
    // What arrives while the pointer holds the strip or an alarm table.
    std::unique_ptr<HeldQueue<CFaceRecordLogInfo>> m_pSnapQueue;
    std::unique_ptr<HeldQueue<CFaceRecordLogInfo>> m_pMatchQueue;
    std::unique_ptr<HeldQueue<CFaceRecordLogInfo>> m_pNoMatchQueue;
    QPushButton* btnHideDown = nullptr;
    QFrame* frameRecord = nullptr;
    QPushButton* btnMAlarmList = nullptr;
    QPushButton* btnNoMAlarmList = nullptr;
    QComboBox* cbxAlarmFilter = nullptr;
    QFrame* frame = nullptr;
    FacePicShow* widgetPic = nullptr;
    CustomCheck* chkRefresh = nullptr;
    FaceMatchAlarmRecordEx* tableViewMatch = nullptr;
    FaceNoMatchAlarmRecordEx* tableViewNoMatch = nullptr;

    QButtonGroup* m_pTabGroup = nullptr;
    QList<CFaceRecordLogInfo> m_lstAllMatch;
    QList<CFaceRecordLogInfo> m_lstAllNoMatch;
    QList<CFaceRecordLogInfo> m_lstMatch;
    QList<CFaceRecordLogInfo> m_lstNoMatch;
    FaceMatchAlarmRecordModel* m_pMatchModel = nullptr;
    FaceNoMatchAlarmRecordModel* m_pNoMatchModel = nullptr;
    NoFocusDelegate* m_pMatchDelegate = nullptr;
    NoFocusDelegate* m_pNoMatchDelegate = nullptr;
    FaceLiveSnapDetail* m_pSnapDetail = nullptr;
    FaceLiveRecordDetail* m_pRecordDetail = nullptr;
    int m_nAlarmFilter = 0;
    SmartLiveFeedOf<CFaceRecordLogInfo>* m_pFeed = nullptr;
    // Scenes fetched lately (cost in KiB): the dialogs need not fetch them
    // again, and the record lists never carry them.
    QCache<qint64, CPicFile> m_sceneCache{kSceneCacheKb};
};
