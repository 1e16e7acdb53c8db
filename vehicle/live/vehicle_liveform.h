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

#include "recognition/live/recognition_liveform.h"
#include "widgets/tables/customvehiclelistwidgetitem.h"

#include <QList>

class CustomCheck;
class LiveVideoManager;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class VehicleLiveAlarmDetail;
class VehicleLiveChnPanel;
class VehicleLiveSnapDetail;
class VehicleMatchRecordEX;
class VehicleMatchRecordModel;
class VehicleNoMatchRecordEX;
class VehicleNoMatchRecordModel;

class VehicleLiveForm : public RecognitionLiveFormOf<CVehicleRecordLogInfo, CustomVehicleListWidgetItem>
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

    // Ends the subscriptions of this page's panes (other pages keep
    // theirs), closes the panes and rebuilds the channel tree.
    void StopMonitor();

    // The playing marks of screen 12, kept in the project's registry; true
    // when the channel was not playing before.
    static bool AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayingWnd(N_HWND hWnd);
    static const LiveTreeModel::Registry& PlayingMap() { return s_mapPlayingWnd; }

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

public slots:
    void on_btnSnapAll_clicked();
    void on_btnviewdetails_clicked();
    void OnPassingPicClicked(QListWidgetItem* pItem);
    void OnDetailsShow();

protected:
    qint64 IdOf(const CVehicleRecordLogInfo& record) const override { return record.lRecordId; }
    CustomVehicleListWidgetItem* NewStripItem(const CVehicleRecordLogInfo& record) override;
    void FillStripItem(CustomVehicleListWidgetItem* pItem, const CVehicleRecordLogInfo& record) override;
    void ShowPicked(CVehicleRecordLogInfo& record) override;
    void ResetKind() override;
    void TabPicked() override;
    void StepDetail(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip, int nStep) override;

private:
    void BuildForm();
    void EnsureScenePicture(CVehicleRecordLogInfo& record);
    void OpenDetails(bool bFetchScene);
    void ShowFailPicture();
    static void OnWindowChanged(int nScreen, N_HWND hWnd, CHN_ID lChnId);

    VehicleLiveChnPanel* oGroup = nullptr;
    QFrame* frameleft = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QListWidget* listWidget = nullptr;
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

    VehicleMatchRecordModel* m_pMatchModel = nullptr;
    VehicleNoMatchRecordModel* m_pNoMatchModel = nullptr;
    VehicleLiveSnapDetail* m_pSnapDetail = nullptr;
    VehicleLiveAlarmDetail* m_pAlarmDetail = nullptr;

    static LiveTreeModel::Registry s_mapPlayingWnd;
    static VehicleLiveChnPanel* s_pChnPanel;
};
