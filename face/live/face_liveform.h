#pragma once
// The "Realtime Monitoring" tab of the face page: up to four live cameras,
// their match and no-match alarms in two tables, the ten newest snapshots
// as tiles, the picked record as a picture pair, and the detail dialogs.

#include "svc/recognition/beans_recognition.h"
#include "framework/tab_page.h"
#include "video/screen_ids.h"
#include "video/smart_live_feed.h"
#include "video/video_types.h"

#include "recognition/live/recognition_liveform.h"
#include "widgets/tables/customlistwidgetitem.h"

#include <QCache>
#include <QList>

class CustomCheck;
class FaceLiveChnPanel;
class FaceLiveRecordDetail;
class FaceLiveSnapDetail;
class FaceMatchAlarmRecordEx;
class FaceMatchAlarmRecordModel;
class FaceNoMatchAlarmRecordEx;
class FaceNoMatchAlarmRecordModel;
class FacePicShow;
class LiveVideoManager;
class NoFocusDelegate;
class QComboBox;
class QFrame;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class FaceLiveForm : public RecognitionLiveFormOf<CFaceRecordLogInfo, CustomListWidgetItem>
{
    Q_OBJECT
public:
    enum
    {
        kMaxRecords = 100,
        kMaxSnapshots = 10,
        kScreen = ScreenId::kFaceLive,
        kSceneCacheKb = 8192,
    };

    explicit FaceLiveForm(QWidget* parent = nullptr);
    ~FaceLiveForm() override;

    void StopMonitor();

    // The playing marks of screen 9 (the registry the channel panel reads).
    static void AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayingWnd(N_HWND hWnd);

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

public slots:
    void on_btnAlarmDetail_clicked();
    void onSnapPicClicked(QListWidgetItem* pItem);
    void UnitAlarmList();
    void slotAddFaceToLib(CPicFile& picFile);
    void OnSceneFetched(qint64 lRecordId, const CPicFile& scene);

protected:
    qint64 IdOf(const CFaceRecordLogInfo& record) const override { return record.lId; }
    CustomListWidgetItem* NewStripItem(const CFaceRecordLogInfo& record) override;
    void FillStripItem(CustomListWidgetItem* pItem, const CFaceRecordLogInfo& record) override;
    bool IsRepeat(const QList<CFaceRecordLogInfo>& lstAll, const CFaceRecordLogInfo& record) const override;
    void PrependShown(bool bMatch, const CFaceRecordLogInfo& record) override;
    void ShowPicked(CFaceRecordLogInfo& record) override;
    void ResetKind() override;
    void StepDetail(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip, int nStep) override;

private:
    void BuildForm();

    FaceLiveChnPanel* oGroup = nullptr;
    QFrame* frameleft = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QListWidget* listWidget = nullptr;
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

    FaceMatchAlarmRecordModel* m_pMatchModel = nullptr;
    FaceNoMatchAlarmRecordModel* m_pNoMatchModel = nullptr;
    NoFocusDelegate* m_pMatchDelegate = nullptr;
    NoFocusDelegate* m_pNoMatchDelegate = nullptr;
    FaceLiveSnapDetail* m_pSnapDetail = nullptr;
    FaceLiveRecordDetail* m_pRecordDetail = nullptr;
    // Scenes fetched lately (cost in KiB): the dialogs need not fetch them
    // again, and the record lists never carry them.
    QCache<qint64, CPicFile> m_sceneCache{kSceneCacheKb};
};
