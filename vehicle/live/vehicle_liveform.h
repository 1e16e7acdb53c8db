#pragma once
// The "Realtime Monitoring" tab of the vehicle page: up to four live plate
// cameras, their match and no-match alarms in two tables (100 each, newest
// first), the 20 newest snapshots in a strip, the picked record's scene,
// and the detail dialogs that step through the records.

#include "framework/tab_page.h"
#include "video/live_tree_model.h"
#include "svc/vehicle/beans_vehicle.h"
#include "video/screen_ids.h"
#include "video/smart_live_feed.h"
#include "video/video_types.h"

#include <QList>
#include "recognition/live/recognition_liveform.h"

#include <memory>

class CustomCheck;
class LiveVideoManager;
template <typename T>
class HeldQueue;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPushButton;
class VehicleLiveAlarmDetail;
class VehicleLiveChnPanel;
class VehicleLiveSnapDetail;
class VehicleMatchRecordEX;
class VehicleMatchRecordModel;
class VehicleNoMatchRecordEX;
class VehicleNoMatchRecordModel;

class VehicleLiveForm : public RecognitionLiveForm
{
    Q_OBJECT
public:
    enum
    {
        kMaxRecords = 100,
        kMaxSnapshots = 20,
        kScreen = ScreenId::kVehicleLive,
        kPlateResultCode = 99,
    };

    explicit VehicleLiveForm(QWidget* parent = nullptr);
    ~VehicleLiveForm() override;

    void ResetPage();
    // Ends the subscriptions of this page's panes (other pages keep
    // theirs), closes the panes and rebuilds the channel tree.
    void StopMonitor();

    // The playing marks of screen 12, kept in the project's registry; true
    // when the channel was not playing before.
    static bool AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayingWnd(N_HWND hWnd);
    static const LiveTreeModel::Registry& PlayingMap() { return s_mapPlayingWnd; }

    // Files one result as the event hand-over does.
    void FileRecord(const CVehicleRecordLogInfo& record);

    const QList<CVehicleRecordLogInfo>& AllMatch() const { return m_lstAllMatch; }
    const QList<CVehicleRecordLogInfo>& AllNoMatch() const { return m_lstAllNoMatch; }
    const QList<CVehicleRecordLogInfo>& ShownMatch() const { return m_lstMatch; }
    const QList<CVehicleRecordLogInfo>& ShownNoMatch() const { return m_lstNoMatch; }
    const QList<qint64>& SubscribedChannels() const { return m_pFeed->SubscribedChannels(); }
    int AlarmFilter() const { return m_nAlarmFilter; }
    SmartLiveFeed* Feed() const { return m_pFeed; }

    VehicleLiveChnPanel* ChnPanel() const { return oGroup; }
    LiveVideoManager* Video() const { return oVideoPlay; }
    QListWidget* SnapList() const { return listWidget; }
    QLabel* PictureLabel() const { return widgetPic; }
    QFrame* DetailFrame() const { return frame; }
    QFrame* RecordFrame() const { return frame_4; }
    QFrame* LeftFrame() const { return frameleft; }
    VehicleMatchRecordEX* MatchTable() const { return tableViewMatch; }
    VehicleNoMatchRecordEX* NoMatchTable() const { return tableViewNoMatch; }
    QPushButton* MatchTab() const { return btnMAlarmList; }
    QPushButton* NoMatchTab() const { return btnNoMAlarmList; }
    QComboBox* FilterCombo() const { return cbxAlarmFilter; }
    CustomCheck* RefreshCheck() const { return chkRefresh; }
    QPushButton* HideDownButton() const { return btnHideDown; }
    QPushButton* ViewDetailsButton() const { return btnviewdetails; }
    VehicleLiveAlarmDetail* AlarmDetail() const { return m_pAlarmDetail; }
    VehicleLiveSnapDetail* SnapDetail() const { return m_pSnapDetail; }

    // The record of a strip item, or null.
    static const CVehicleRecordLogInfo* ItemRecord(QListWidgetItem* pItem);

public slots:
    void on_btnSnapAll_clicked();
    void on_btnviewdetails_clicked();
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd);
    void OnPassingPicClicked(QListWidgetItem* pItem);
    void OnSelRowChanged(int row);
    void mouseEnterEncView(const QModelIndex& index);
    void OnAlarmFilter();
    void OnSetCurrentAlarmRecord();
    void OnAlarmPreDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);
    void OnAlarmNextDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);
    void OnDetailsShow();

private:
    void BuildForm();
    void AddMatchRecord(const CVehicleRecordLogInfo& record);
    void AddNoMatchRecord(const CVehicleRecordLogInfo& record);
    void AddSnapshotItem(const CVehicleRecordLogInfo& record);
    void EnsureScenePicture(CVehicleRecordLogInfo& record);
    void OpenDetails(bool bFetchScene);
    void StepDetail(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip, int nStep);
    void ShowFailPicture();
    static void OnWindowChanged(int nScreen, N_HWND hWnd, CHN_ID lChnId);

    VehicleLiveChnPanel* oGroup = nullptr;
    QFrame* frameleft = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QListWidget* listWidget = nullptr;
    // What arrives while the pointer holds the strip or an alarm table.
    std::unique_ptr<HeldQueue<CVehicleRecordLogInfo>> m_pSnapQueue;
    std::unique_ptr<HeldQueue<CVehicleRecordLogInfo>> m_pMatchQueue;
    std::unique_ptr<HeldQueue<CVehicleRecordLogInfo>> m_pNoMatchQueue;
    QPushButton* btnHideDown = nullptr;
    QFrame* frame_4 = nullptr;
    QPushButton* btnMAlarmList = nullptr;
    QPushButton* btnNoMAlarmList = nullptr;
    QComboBox* cbxAlarmFilter = nullptr;
    QFrame* frame = nullptr;
    QLabel* widgetPic = nullptr;
    QPushButton* btnviewdetails = nullptr;
    CustomCheck* chkRefresh = nullptr;
    VehicleMatchRecordEX* tableViewMatch = nullptr;
    VehicleNoMatchRecordEX* tableViewNoMatch = nullptr;

    QButtonGroup* m_pTabGroup = nullptr;
    QList<CVehicleRecordLogInfo> m_lstAllMatch;
    QList<CVehicleRecordLogInfo> m_lstAllNoMatch;
    QList<CVehicleRecordLogInfo> m_lstMatch;
    QList<CVehicleRecordLogInfo> m_lstNoMatch;
    VehicleMatchRecordModel* m_pMatchModel = nullptr;
    VehicleNoMatchRecordModel* m_pNoMatchModel = nullptr;
    VehicleLiveSnapDetail* m_pSnapDetail = nullptr;
    VehicleLiveAlarmDetail* m_pAlarmDetail = nullptr;
    int m_nAlarmFilter = 0;
    SmartLiveFeedOf<CVehicleRecordLogInfo>* m_pFeed = nullptr;

    static LiveTreeModel::Registry s_mapPlayingWnd;
    static VehicleLiveChnPanel* s_pChnPanel;
};
