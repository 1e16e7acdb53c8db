/*
 * Holds the state of one service search in one widget: its handle and condition, the page of
 * records on display and the page being fetched. The tile grid and the list model both work over a
 * list of records by pointer, so a change to that list concerns both views. A page fetch is
 * followed through a future watcher, while the export runs in a thread of its own that is given
 * copies of the search values. The result views, the picture panel and the playback panel report
 * back through the private slots, with record indexes that count within the page on display.
 */
#pragma once
// The behaviour search page (page 19): channels of one analysing device,
// a time range and an alarm type; the service searches, the page polls its
// progress once a second, shows the results twelve to a page as picture
// tiles or as a list, shows a record's picture and plays the recording of
// the ten seconds around it, saves the picture and exports the records.

#include "behavior_common.h"
#include "framework/pageform.h"
#include "framework/popmsg.h"

#include <QFutureWatcher>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <string>

// These types appear here only as pointers, so naming them is enough and a change in their headers
// does not rebuild the users of this one. PopMsg cannot join them: a slot below takes its nested
// Kind, which needs the full definition.
class BehaviorExportThread;
class BehaviorFormModelEx;
class BehaviorFormPicTableWidget;
class BehaviorFormViewEx;
class BehaviorPanel;
class CShowPictureWidget;
class CommonPageControlWdt;
class CommonVideoPlayWdt;
class CustomDateTimeEdit;
class CustomIconBtn;
class ProgressBarDialog;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTimer;
class WaitWidget;

class BehaviorForm : public PageForm
{
    Q_OBJECT
public:
    explicit BehaviorForm(QWidget* parent = nullptr);
    ~BehaviorForm() override;

    void InitPage() override;
    void OnPageClose() override;
    void OnTabChanged(TAB_PAGE_E nCurPage) override;

    // For tests and the whole-program check.
    BehaviorPanel* Panel() const { return oBehaviorPanel; }
    // Gives the live list and not a copy. References and iterators into it do not survive a change
    // of the page's records, so copy what has to last longer.
    const QList<CBehaviorBean>& Records() const { return m_lstRecords; }
    // One atomic read. A second call may give another value, so code that needs the handle more
    // than once should read it into a local first.
    unsigned Handle() const { return m_ulHandle.load(); }
    bool IsPolling() const;
    bool IsWaiting() const;
    bool IsFetching() const { return m_oWatcher.isRunning(); }
    BehaviorFormPicTableWidget* PicTable() const { return behaviorpictableWidget; }
    BehaviorFormViewEx* TableView() const { return behaviorTableView; }
    CommonPageControlWdt* PageBar() const { return widget_bottom; }
    CShowPictureWidget* PictureView() const { return oPicturePanel; }
    CommonVideoPlayWdt* PlaybackPanel() const { return oPlaybackPanel; }
    // Null as long as no export thread has been assigned, so test it before use.
    BehaviorExportThread* ExportThread() const { return m_pExportThread; }
    bool IsPicFullScreen() const { return m_bPicFullScreen; }
    bool IsBackFullScreen() const { return m_bBackFullScreen; }
    int AlarmType() const { return m_nAlarmType; }
    // The recording searched for a record: the channel and the range.
    qint64 PlaybackChannel() const { return m_lPlayChn; }
    N_TIME_T PlaybackFrom() const { return m_nPlayFrom; }
    // Wrapped (picture) and clamped (playback) record indexes.
    static int WrapIndex(int lRow, int n);
    // Static like WrapIndex, so the index rules can be called with plain numbers and without
    // building a page.
    static int ClampIndex(int lRow, int n);

    // The target folder of an export into strParent at strStamp.
    static QString ExportFolder(const QString& strParent, const QString& strStamp);

signals:
    // The export's end: its EXPORT_RESULT_E.
    void sigExportFinished(int nResult);

protected:
    // Sees the events of objects this filter was installed on. Returning true ends the event there
    // and the watched widget never gets it, so events that are merely observed must be passed on.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    // Takes what a view's entered signal carries. Qt emits that signal without a pressed button
    // only if mouse tracking is on, which both result views switch on in their constructors. None
    // of the slots here is named in Qt's on_object_signal form, so automatic connection by name
    // skips them and each needs its own connect.
    void mouseEnterEncView(const QModelIndex& index);
    void OnbtnDividerClicked();
    void OnSearchBtnClicked();
    void OnResetBtnClicked();
    void OnExportBtnClicked();
    void OnBtnTodayClicked();
    void OnBtnLast3dayClicked();
    void OnBtnLast7daysClicked();
    void OnBtnPicClicked();
    void OnBtnTableClicked();
    void OnBtnPicDownloadClicked();
    void OnBtnBackFullScreenClicked();
    void OnBtnPicFullScreenClicked();
    void OnGetSearchProgress();
    void OnFirstGetSearchPicData();
    void OnStopSearch();
    void OnStopSearchProgress();
    void OnExprotFinished(QString strPathFile, QString ofilePath, QString strCovertPath, int nResult);
    void OnStopExport();
    void OnLinkPicture(int lRow);
    void OnLinkPlayBack(int lRow);
    // Matches the signature of cellClicked, which the tile grid also emits from OnLinkSlot.
    // Stepping to another record by index can therefore take the same path as a click on its tile.
    void OnCellClicked(int row, int column);
    void OnPageChangeSearch(uint ulStartNum, uint ulPageNumber);
    void slot_ShowErrMsg(int nCode);
    // Overloaded like the export thread's sig_ShowErrMsg, which sends either a result code or a
    // kind with a finished text. A connect by function pointer has to pick one with qOverload.
    void slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg);
    void OnRefreshList();

private:
    void SetupForm();
    void StartSearch();
    bool CheckCondition();
    void GetSearchCond();
    bool StartServiceSearch(bool bOverlay);
    void ClearResult();
    void ResetCondition();
    void RefreshTableView();
    void RefreshPicTable();
    void SetCtrlEnabled(bool bEnable);
    void UpdateRightPanel();
    void UpdateFullScreenLayout();
    void SetFullScreen(bool bOn);
    void SetPicFullScreenState(bool bOn);
    void ShowOverlay();
    void HideOverlay();
    // The export creates its Image folder beside strFile. Two exports into one folder would share
    // that Image folder, and a picture of the same name would replace the earlier one, so each
    // export wants a folder of its own.
    void StartExport(const QString& strFile);
    void UpdateRights();
    void ShowError(int nCode);
    // The int tells success or failure and the rows come back through pRows, the same division as
    // between m_oWatcher and m_pFetched.
    int SearchPageData(uint ulStart, uint ulCount, QList<CBehaviorBean>* pRows);

    // The form's widgets, by their designer names.
    QFrame* frame = nullptr;
    QSplitter* splitter = nullptr;
    QFrame* ChannelFrame = nullptr;
    QPushButton* titelButton = nullptr;
    // The widget pointers start at null, so a getter called before the form is built returns null
    // and not a stray address.
    BehaviorPanel* oBehaviorPanel = nullptr;
    QFrame* frame_2 = nullptr;
    QFrame* AlarmTimeFrame = nullptr;
    CustomDateTimeEdit* oStartTime = nullptr;
    CustomDateTimeEdit* oEndTime = nullptr;
    QPushButton* btnToday = nullptr;
    QPushButton* btnLast3days = nullptr;
    QPushButton* btnLast7days = nullptr;
    QFrame* AlarmTypeFrame = nullptr;
    QRadioButton* radioCross = nullptr;
    QRadioButton* radioIntrus = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnReset = nullptr;
    QFrame* line = nullptr;
    QFrame* frame_1 = nullptr;
    CustomIconBtn* btnExport = nullptr;
    QPushButton* btnPic = nullptr;
    QPushButton* btnTable = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    BehaviorFormPicTableWidget* behaviorpictableWidget = nullptr;
    BehaviorFormViewEx* behaviorTableView = nullptr;
    QFrame* frame_4 = nullptr;
    QPushButton* btnDivider = nullptr;
    QFrame* rightframe = nullptr;
    CommonVideoPlayWdt* oPlaybackPanel = nullptr;
    QFrame* framepic = nullptr;
    QLabel* labelpic = nullptr;
    CShowPictureWidget* oPicturePanel = nullptr;
    QFrame* blankframe = nullptr;
    QFrame* oPictureCtrl = nullptr;
    QPushButton* btnPicDownload = nullptr;
    QPushButton* btnPicFullScreen = nullptr;
    CommonPageControlWdt* widget_bottom = nullptr;

    QButtonGroup* m_pViewGroup = nullptr;
    BehaviorFormModelEx* m_pModel = nullptr;
    bool m_bRightPanelShown = true;
    bool m_bPicFullScreen = false;
    bool m_bBackFullScreen = false;
    bool m_bSkipFirstFetch = false;
    bool m_bResumeSearch = false;   // left during a search: run it again on return
    bool m_bLeftDuringFetch = false; // left while a page was fetched
    std::string m_strDevName;
    int m_nAlarmType = Behavior::kCrossLine;
    // Atomic, so it can be read off the GUI thread without a lock; reading it and then acting on
    // it is still two steps. The export thread receives the value and not this member, so a later
    // change here does not reach a running export.
    std::atomic<unsigned> m_ulHandle{Behavior::kNoHandle};
    CBehaviorStartCond m_oCond;
    // The records of one page, not of the whole search. An export with the device offline has
    // nothing but such a list to write.
    QList<CBehaviorBean> m_lstRecords;
    BehaviorExportThread* m_pExportThread = nullptr;
    ProgressBarDialog* m_pProgressDlg = nullptr;
    QTimer* m_pTimer = nullptr;
    QFutureWatcher<int> m_oWatcher;
    // The watcher's future carries just an int, so the rows need a holder of their own. Shared
    // ownership keeps the list alive until its last user lets go of it, whichever side ends first.
    std::shared_ptr<QList<CBehaviorBean>> m_pFetched;
    uint m_ulFetchStart = 0;
    uint m_ulShownStart = 0;
    WaitWidget* m_pWait = nullptr;
    qint64 m_lPlayChn = 0;
    N_TIME_T m_nPlayFrom = 0;
};
