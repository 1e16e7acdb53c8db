#pragma once
// The one main window: title bar (with the page tab bar), page area and
// status bar. The login dialog creates it once after the first login and
// calls CreatePages and ShowFrame(true) after every login, ShowFrame(false)
// at logout. It owns the module pages (one slot per page number), built by
// the page factory as the service's capabilities come and go; a page sits
// in at most one window's page stack and has a tab only in that window's
// bar. Pages dragged out of a bar open auxiliary windows.

#include "framework/tab_page.h"
#include "framework/waitingdlg.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/device/beans_device.h"
#include "svc/session/beans_session.h"
#include "svc/view/beans_view.h"
#include "svc/observer.h"
#include "widgets/buttons/module_btn.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRecursiveMutex>
#include <QRect>
#include <QString>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

class AlarmLinkSound;
class AlarmViewWidget;
class AuxiliaryMonitorForm;
class CCustomTabWidget;
class Celebrate;
class FrameCentral;
class FrameStatue;
class FrameTitle;
class LoginDlg;
class ProjectUnpacker;
class PageForm;
class QSettings;
class QThread;
class QTimer;
class LayoutWriter;
class QVBoxLayout;
class ReimportForm;

class Frame : public WaitTaskWidget, public IObserver<CEventBean>, public IObserver<CAlarmBean>
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

    // Creates the pages whose capability the service reports and deletes
    // those whose capability went (closing their tabs first).
    void CreatePages();
    // true: when hidden, restore the pages and show (after unpacking a
    // changed central-control project for a direct device login);
    // false: when shown, hide, save the current page and the layout for
    // the user shown, close the pages and drop them all: what a page read
    // under one session never shows in the next, which builds its pages
    // anew.
    void ShowFrame(bool bShow);
    void SetLogoStyle(QString strStyle);

    static int CheckPageAccess(TAB_PAGE_E ePage);
    static int CheckModuleAccess(PAGE_BTN_E eBtn);
    static int CheckModuleDiskMode(PAGE_BTN_E eBtn);

    // Brings a page forward: in the auxiliary window that holds it, else in
    // the main tab bar (opened there when the page exists).
    void GotoPage(TAB_PAGE_E ePage);
    // Closes every tab but the first and every auxiliary window.
    void CloseAllPages();

    // Persistence ("config.ini" in the user data path).
    void SaveCurrentPage();
    void RestorePages();
    void RestoreScreenLayout();
    // Waits until the layout is on disk unless bWait is false (the
    // delayed save after a change: written on the layout writer's thread).
    void SaveScreenLayout(bool bWait = true);
    // Milliseconds between a change of the pages or windows and the saving
    // of the screen layout (changes in that time are saved once).
    enum
    {
        kLayoutSaveDelayMs = 400
    };
    bool IsLayoutSavePending() const;
    static void InitMapIconKeys(QSettings& settings);
    // What the live view pages show ("<user>_screen.ini" in the data path).
    std::map<int, CViewBean> CurrentLiveViews();
    void RestoreLiveViews();
    static QString ScreenFilePath();
    static QString ScreenFilePathOf(const std::string& strUser);
    static void ReadScreenFile(std::map<int, CViewBean>& mapViews);
    static void WriteScreenFile(const std::map<int, CViewBean>& mapViews, const QString& strFile = ScreenFilePath());
    static void ReadScreenView(QSettings& oFile, int nScreen, CViewBean& oView);
    static void WriteScreenView(QSettings& oFile, int nScreen, const CViewBean& oView);
    // The first live view page open in a window replays the channels.
    void RecoverLiveHistory(CCustomTabWidget* pTab, std::list<CHN_ID>& lstChn);
    // The settings group of the logged-in user: "<address>_<user>".
    static QString UserGroup();
    static QString UserGroupOf(const CUserBean& user);

    // Central-control project ("project/project.zip" beside the program).
    bool IsProjectMissing() const;
    bool IsProjectChanged() const;
    void SaveProjectTime();
    static QString ProjectDir();
    ReimportForm* GetReimportForm() const { return m_pReimportForm; }

    // Thumbnail threads (PicTransferThread): listed here, reaped when they
    // finish, stopped and deleted with the window. The caller starts them
    // (with a mutex of its own: the list's mutex is held while the window
    // waits for them).
    void AddTransferThread(QThread* pThread);
    int TransferThreadCount();

    // Observers (library threads): copy and hand on through queued signals.
    void Update(CEventBean* pEvent) override;
    void Update(CAlarmBean* pAlarm) override;

    // A page: built on this first use when it may exist (pages are built
    // when first shown, the current one before the window shows); null
    // when it may not.
    PageForm* GetPage(int nPage);
    // The page when built, else null (builds nothing).
    PageForm* FindPage(int nPage) const;
    // The widget that holds the pages of the main window's tab stack.
    QWidget* PageParent() const;
    // The service offers the page and this build has it (built or not).
    bool IsPageAvailable(int nPage) const;
    // The page has a tab in some window (built or not).
    bool IsPageOpen(int nPage) const;
    // true: build every offered page at login before the window shows and
    // open them all (the former start, kept as the benchmark's baseline).
    static void SetBuildAllAtStart(bool bAll);
    // Benchmarks: the end of a session deletes its pages at once, as before
    // (the baseline of the user switch).
    static void SetDropPagesAtOnce(bool bAtOnce);

    // Read access for the login dialog, the title bar and tests.
    QWidget** GetPages() { return m_arrPages; }
    // Pages of the last session still waiting for their deletion (hidden,
    // out of every slot and tab bar).
    int DroppedPageCount() const { return m_lstDropped.size(); }
    // Runs fnThen once every dropped page is deleted (at once when none is
    // left): the next session's pages are built after the last ones are gone.
    void WhenPagesDropped(std::function<void()> fnThen);
    FrameTitle* GetTitle() const { return m_pTitle; }
    FrameStatue* GetStatus() const { return m_pStatus; }
    FrameCentral* GetCentral() const { return m_pCentral; }
    ProjectUnpacker* GetUnpacker() const { return m_pUnpacker.get(); }
    CCustomTabWidget* GetTabWidget() const;
    const QList<AuxiliaryMonitorForm*>& GetAuxWindows() const { return m_lstAux; }
    bool IsMaxState() const { return m_bMax; }
    Celebrate* GetCelebrate() const { return m_pCelebrate; }
    AlarmViewWidget* GetAlarmView() const { return m_pAlarmView; }
    AlarmLinkSound* GetAlarmSound() const { return m_pAlarmSound; }
    bool IsAlarmPopupEnabled() const { return m_bAlarmPopup; }
    QString LogoStyle() const { return m_strLogoStyle; }
    int GetLastLivePage() const { return m_nLastLivePage; }

    // Seams: the yes/no question (default: the message box, kind 1; 1 = yes),
    // today's date (the celebration), the project folder, and whether
    // recording downloads run.
    static void SetQuestionHandler(std::function<int(const QString&)> fnHandler);
    static void SetDateSource(std::function<QDate()> fnToday);
    static void SetProjectDirOverride(const QString& strDir);
    static void SetDownloadQuery(std::function<bool()> fnDownloading);

signals:
    void report_event(const CEventBean& oEvent);
    void sigAlarm_report(const CAlarmBean& oAlarm);

public slots:
    void showTab_slot(int nBtn);
    void OnShowLive();

    void showMax(bool bMax);
    void showMin();
    void OnSwitchUser();
    void OnSwitchCloudDev();
    void OnLockUser();
    void OnExit();
    void onReturnLoginForm();
    void slotOnSwitchDev(bool bLogout, CDeviceBean oDev);
    void OnDragTabOut(TAB_PAGE_E ePage);
    void OnDeleteAuxScreen(WId id);
    void OnVideoFullScreen(TAB_PAGE_E ePage, bool bFull);
    // An auxiliary window closed by the operator: its pages return here.
    void OnAuxPagesReleased(QList<int> lstPages, int nCurrent);

    void OnReportEvent(const CEventBean& oEvent);
    void slotOnAlarmReport(const CAlarmBean& oAlarm);
    void slotResetAlarmRecordTab();
    // The alarm pop-up view: shown on a new alarm while allowed, toggled by
    // the status bar, allowed or not by the alarm records page.
    void showAlarmViewSlot();
    void OnShowAlarmPage();
    void slotShowView(bool bEnable);
    // The alarm view's locate button: page 6 comes forward when the channel
    // lies on a map.
    void OnLocateChnOnMap(qint64 lChnId);

    void slotDecompression();
    // The title bar's "Import Project": the reimport form, and the two
    // choices made in it (the form closes, the central-control page comes
    // forward).
    void slotReImportProject();
    void slotOnManualImport();
    void slotOnNetworkImport();
    // A thumbnail thread ended: finished threads leave the list.
    void OnTransferFinished();

    // The idle watcher asks for the lock.
    void OnIdleLock();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreatePage(tagUiCapability nCapability, TAB_PAGE_E ePage);
    // Takes every built page out of its slot and tab bar and hides it; they
    // are deleted one per event (DeleteDroppedPage).
    void DropPages();
    void DeleteDroppedPage();
    // The user whose session the window shows (taken as it shows), else the
    // session's: the layout is saved for that user, also after another
    // session has replaced it.
    CUserBean ShownUser() const;
    PageForm* BuildPage(int nPage);
    // The alarm pop-up view and the alarm sound, made once.
    void InitAlarmParts();
    void ShowAlarmView();
    // The session's alarms: the pop-up view and the sound follow the
    // service's alarms while a user is logged in.
    void SetAlarmsActive(bool bActive);
    // Where the pop-up opens on the main window's screen: where the operator
    // last left it there, else in the pages' area beside the work.
    QRect AlarmViewPlace() const;
    // Where the alarm view may stand: the pages' area of the shown main
    // window (below its tab bar, above its status bar), else the screen.
    QRect AlarmViewArea() const;
    // Where the folded view of size sz docks: in that area, off its controls.
    QPoint AlarmFoldPlace(const QSize& sz) const;
    void KeepAlarmViewPlace();
    // Each live view page marks the panes playing the alarm's channel.
    void ReportAlarmToLivePages(const CAlarmBean& oAlarm);
    // Takes a page out of whichever bar holds it (no close hook).
    void DetachPage(TAB_PAGE_E ePage, bool bClose);
    AuxiliaryMonitorForm* NewAuxWindow();
    bool ConfirmSessionChange();
    void ShowNow();
    // The central-control page's ReloadProject, when the page exists.
    void ReloadCentralProject();
    // The page covers itself while the project is unpacked.
    void ShowCentralUnpacking();
    // The unpacker's outcome of a run.
    void OnProjectUnpacked(const QDateTime& dtArchive);
    void OnProjectUnpackFailed(const QString& strError, bool bOverLimit);
    // Saves the screen layout a moment after a change, while shown.
    void ScheduleLayoutSave();
    void SaveLayoutIfShown();
    // Opens the window in the middle of its screen, or maximised when the
    // screen is smaller than the window.
    void PlaceFirstTime();

    QVBoxLayout* m_pMainLayout = nullptr;
    FrameTitle* m_pTitle = nullptr;
    FrameCentral* m_pCentral = nullptr;
    FrameStatue* m_pStatus = nullptr;
    QWidget* m_arrPages[TAB_PAGE_COUNT] = {};
    QList<QPointer<QWidget>> m_lstDropped;
    std::vector<std::function<void()>> m_vecAfterDrop;
    // Offered by the service and built by the factory when asked.
    bool m_arrAvailable[TAB_PAGE_COUNT] = {};
    // Pages built after this are initialised as they are built.
    bool m_bPagesInitialised = false;
    CUserBean m_oShownUser;
    // Live views restored for live view pages not built yet, by page.
    std::map<int, CViewBean> m_mapPendingViews;
    QList<AuxiliaryMonitorForm*> m_lstAux;
    Celebrate* m_pCelebrate = nullptr;
    bool m_bMax = false;
    QPoint m_ptSaved;
    QRect m_rcSaved{0, 0, 1078, 768};
    int m_nLastLivePage = 1;
    LoginDlg* m_pLoginDlg = nullptr;
    std::unique_ptr<ProjectUnpacker> m_pUnpacker;
    ReimportForm* m_pReimportForm = nullptr;
    QRecursiveMutex m_oThreadMutex;         // guards m_lstTransfer
    QList<QThread*> m_lstTransfer;
    QString m_strLogoStyle;
    bool m_bEventAttached = false;
    QTimer* m_pLayoutTimer = nullptr;
    std::unique_ptr<LayoutWriter> m_pLayoutWriter;
    // Inside a restore or a close of all pages: the layout is in between.
    int m_nLayoutBusy = 0;
    AlarmViewWidget* m_pAlarmView = nullptr;
    bool m_bAlarmViewFirstShow = true;
    bool m_bAlarmPopup = true;
    AlarmLinkSound* m_pAlarmSound = nullptr;
};
