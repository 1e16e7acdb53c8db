#pragma once
// The "Realtime Monitoring" tab of the mixed-traffic page: up to two live
// cameras side by side; every batch of structured snapshots of the playing
// panes shows as cards: persons and non-motor vehicles in table row 0,
// vehicles in row 1, faces in the list at the right, the newest ten of
// each, newest first. A click opens "Details", which steps along its row.

#include "framework/tab_page.h"
#include "mixed/mix_snapitem.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/observer.h"
#include "video/screen_ids.h"
#include "video/video_types.h"

#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QWidget>

#include <list>
#include <memory>

template <typename T>
class HeldQueue;
class LiveVideoManager;
class MixDetectionLivPanel;
class MixDetectLiveFormSnapDetail;
class QFrame;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class TabFullScreen;

// One report as the library thread copied it.
struct MixLiveReport
{
    int nType = 0;
    CStructDataInfo oData;
    bool bHasData = false;
};
Q_DECLARE_METATYPE(QSharedPointer<const MixLiveReport>)

class MixDetectionLiveForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kMaxEntries = 10,
        kMaxHeldReports = 100,   // kept while the pointer holds the cards
        kScreen = ScreenId::kMixedLive,
        kMaxPanes = 2,
        kReportCode = 104,
        kRowHeight = 155,
        kColumnWidth = 340,     // room for the captions and values of a card
        kFaceCardWidth = 330,   // two caption-value pairs side by side, whole
    };

    explicit MixDetectionLiveForm(QWidget* parent = nullptr);
    ~MixDetectionLiveForm() override;

    // Empties the lists, the cards and the table; rebuilds the panel.
    void ResetPage();
    // Ends the subscriptions of this tab's panes (and only those), closes
    // the panes and rebuilds the panel.
    void StopMonitor();

    // The playing marks of screen 10 (the project's registry of playing
    // channels, which the panes keep).
    static void AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd);
    static void RemovePlayingWnd(N_HWND hWnd);
    static bool IsPlaying(CHN_ID lChnId);

    // Library thread: copies the event and its payload and queues them.
    void Update(CEventBean* pEvent) override;
    // Files one payload as the queued report does (GUI thread).
    void FileReport(const CStructDataInfo& data);

    const QList<CStructVehicleInfo>& Vehicles() const { return m_lstVehicle; }
    const QList<CMixSnapItem>& PersonsNonMotor() const { return m_lstPersonNonMotor; }
    const QList<CMixSnapItem>& Faces() const { return m_lstFace; }
    const QSet<N_HWND>& SubscribedWindows() const { return m_setSubscribed; }
    bool IsFullScreen() const;
    // Snapshots filed since construction, by kind (MIXDETECTION_TYPE_E).
    quint64 FiledCount(int nType) const;
    quint64 FiledReports() const { return m_nReports; }
    // Report copies alive now (queued or being filed), for tests.
    static int LiveReportCopies();

    MixDetectionLivPanel* ChnPanel() const { return oGroup; }
    // The panes, set up on first ask if the tab has not been shown yet.
    LiveVideoManager* Video();
    QTableWidget* Table() const { return tableWidget; }
    QListWidget* FaceList() const { return listWidget; }
    QFrame* LeftFrame() const { return frameleft; }
    QFrame* HideStrip() const { return frameHideDown; }
    QPushButton* HideButton() const { return btnHideDown; }
    // The details dialog, made on first use.
    MixDetectLiveFormSnapDetail* SnapDetail();

signals:
    void report_event(QSharedPointer<const MixLiveReport> pReport);
    void play_group(std::list<CHN_ID>& lstChn);
    void sig_full_screen(TAB_PAGE_E ePage, bool bFull);

public slots:
    void OnFullScreen();
    void OnFullScreenTimeout();
    void on_btnSnap_clicked();
    void on_btnCloseAll_clicked();
    void on_btnHideDown_clicked();
    void OnPlayGroup(std::list<CHN_ID>& lstChn);
    void OnReportEvent(QSharedPointer<const MixLiveReport> pReport);
    void OnInfoWidDoubleClick(int row, int column);
    void onFaceInfoClicked(QListWidgetItem* pItem);
    void OnFaceSnapPre(MIXDETECTION_TYPE_E eType);
    void OnFaceSnapNext(MIXDETECTION_TYPE_E eType);
    void RefreshFaceSnapDlg(int row);
    void RefreshNonMotorVehicleSnapDlg(int row, int column);
    void RefreshMotorVehicleSnapDlg(int row, int column);
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void SetUpPanes();
    // Files a report into the lists and cards.
    void ShowReport(const CStructDataInfo& data);
    void AddPersons(const QList<CStructPersonInfo>& lstPerson);
    void AddNonMotorVehicles(const QList<CStructNonMotorVehicleInfo>& lstNonMotor);
    void AddFaces(const QList<CStructFaceInfo>& lstFace);
    void AddVehicles(const QList<CStructVehicleInfo>& lstVehicle);
    void RefreshPersonRow();
    void RefreshVehicleRow();
    void RefreshFaceCards();
    void SizeTable();
    void StepDetail(MIXDETECTION_TYPE_E eType, int nStep);
    void ShowDetail(const QSize& szOpen);

    MixDetectionLivPanel* oGroup = nullptr;
    QFrame* frameleft = nullptr;
    QFrame* frameHideDown = nullptr;
    QPushButton* btnHideDown = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QTableWidget* tableWidget = nullptr;
    QListWidget* listWidget = nullptr;

    QList<CStructVehicleInfo> m_lstVehicle;
    QList<CMixSnapItem> m_lstPersonNonMotor;
    QList<CMixSnapItem> m_lstFace;
    int m_nFaceRow = 0;
    int m_nPersonCol = 0;
    int m_nVehicleCol = 0;
    MixDetectLiveFormSnapDetail* m_pSnapDetail = nullptr;
    TabFullScreen* m_pFullScreen = nullptr;
    bool m_bPanesSet = false;
    bool m_bAttached = false;
    QSet<N_HWND> m_setSubscribed;
    quint64 m_nFiled[4] = {0, 0, 0, 0};
    quint64 m_nReports = 0;
    std::unique_ptr<HeldQueue<CStructDataInfo>> m_pReportQueue;   // reports held under the pointer
};
