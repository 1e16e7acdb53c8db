#pragma once
// "Recording Download": up to 16 video channels, checked in the channel tree
// or in the favourites, are searched over at most one week for the
// recordings kept on the devices; the operator then downloads the checked
// recording files ("By File") or the whole searched range of every channel
// with recordings ("By Time") at a chosen speed, stored in settings record
// 3. The search runs in a worker behind the waiting overlay and stops
// between channels when the window is closed (Escape) or hidden. Each
// download is one service call; the window reports how many started and
// failed with the first failure's text, and stays open when none started.
// The free space of the download folder's disk is read on every showing and
// after downloads.

#include "download_common.h"
#include "framework/waittaskdialog.h"
#include "svc/settings/beans_settings.h"
#include "svc/video/beans_video.h"

#include <QDateTime>
#include <QList>

#include <list>
#include <map>

class CollectPanel;
class CustomDateTimeEdit;
class CustomTableWdt;
class MultiDownloadChnPanel;
class PanelCtrlBtn;
class PanelCtrlBtnGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class SearchRecordThread;
class WidgetTitle;

class MultiDownloadWindow : public WaitTaskDialog
{
    Q_OBJECT
public:
    enum { kMaxChannels = 16, kMaxSpan = 604800 };

    explicit MultiDownloadWindow(QWidget* parent = nullptr);
    ~MultiDownloadWindow() override;

    // Form parts, for the status bar and for tests.
    MultiDownloadChnPanel* GroupPanel() const { return m_pGroupPanel; }
    CollectPanel* CollectTree() const { return m_pCollect; }
    PanelCtrlBtn* CollectButton() const { return m_pBtnCollect; }
    CustomDateTimeEdit* StartEdit() const { return m_pStartTime; }
    CustomDateTimeEdit* EndEdit() const { return m_pEndTime; }
    QTabWidget* Tabs() const { return m_pTabWidget; }
    CustomTableWdt* FileTable() const { return m_pFileTable; }
    QComboBox* ChannelFilter() const { return m_pCbxChnName; }
    QComboBox* TypeFilter() const { return m_pCbxVideoType; }
    QLineEdit* RangeStart() const { return m_pLineStart; }
    QLineEdit* RangeEnd() const { return m_pLineEnd; }
    QLabel* DiskSpaceLabel() const { return m_pLblDiskSpace; }
    QRadioButton* SpeedButton(int nSpeed) const;
    QPushButton* SearchButton() const { return m_pBtnSearch; }
    QPushButton* DownloadButton() const { return m_pBtnDownLoad; }
    const QList<CHN_ID>& SelectedChannels() const { return m_lstChnSel; }
    const std::map<CHN_ID, std::list<CRecordBean>>& FoundRecords() const { return m_mapRecord; }
    int GetDownloadSpeed() const;
    // The range rule with its notices.
    static bool CheckSearchTime(qint64 nStart, qint64 nEnd, qint64 nMaxSpan);

public slots:
    void OnOpenCollectDialog(CHN_ID lChnId);
    void OnChnSelChanged();
    void OnNameAndTypeFilter(int nIndex);
    void OnHideShowCollectPanel(bool bShow);
    void on_btnSearch_clicked();
    void on_btnDownLoad_clicked();
    void on_btnCancel_clicked();
    // Closing the window also stops a search.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void OnTaskResult(int nRet, TaskThread* pThread) override;

private:
    using StartTally = DownloadCommon::StartTally;

    void SetupForm();
    QList<CHN_ID> GetSelectedChannels();
    void LimitChannelSelection(const QList<CHN_ID>& lstChn);
    void ClearSearchResults();
    void ResetResultViews();
    void ShowTimeRangeRow(bool bShow);
    void ShowSearchTimeRange(const QDateTime& oStart, const QDateTime& oEnd);
    void InitFileTable();
    void FillFileTable();
    void AddFileRow(const CRecordBean& oRecord, const QString& strName);
    void AddRecordTypeItem(int nType);
    void GetChannelName(CHN_ID lChnId, QString& strName);
    void FilterFileRows();
    // false: "Please select at least one item." was due (nothing checked).
    bool DownloadByFile(int nSpeed, StartTally& oTally);
    // false: its own notice has been shown.
    bool DownloadByTime(int nSpeed, StartTally& oTally);
    void LoadDownloadSpeed();
    void SaveDownloadSpeed();
    void UncheckAllRows();
    void UpdateDiskSpace();
    // Asks a running search to stop after the channel it is on.
    void StopSearch();
    qint64 CellValue(int nRow, int nColumn) const;

    int m_nRecordSrc = RECSRC_DEVICE;
    CRecordCfgParam m_recordCfg;
    QString m_strDownPath;
    QList<CHN_ID> m_lstChnSel;
    std::map<CHN_ID, std::list<CRecordBean>> m_mapRecord;
    SearchRecordThread* m_pSearch = nullptr;    // the search running, owned by the base

    WidgetTitle* m_pTitle = nullptr;
    PanelCtrlBtnGroup* m_pChannelCollect = nullptr;
    PanelCtrlBtn* m_pBtnGroup = nullptr;
    PanelCtrlBtn* m_pBtnCollect = nullptr;
    QStackedWidget* m_pStacked = nullptr;
    MultiDownloadChnPanel* m_pGroupPanel = nullptr;
    CollectPanel* m_pCollect = nullptr;
    CustomDateTimeEdit* m_pStartTime = nullptr;
    CustomDateTimeEdit* m_pEndTime = nullptr;
    QPushButton* m_pBtnSearch = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    QWidget* m_pTabTime = nullptr;
    QWidget* m_pTabFile = nullptr;
    QLabel* m_pLabStart = nullptr;
    QLineEdit* m_pLineStart = nullptr;
    QLabel* m_pLabEnd = nullptr;
    QLineEdit* m_pLineEnd = nullptr;
    QComboBox* m_pCbxChnName = nullptr;
    QComboBox* m_pCbxVideoType = nullptr;
    CustomTableWdt* m_pFileTable = nullptr;
    QRadioButton* m_pRadioInstant = nullptr;
    QRadioButton* m_pRadioHigh = nullptr;
    QRadioButton* m_pRadioLow = nullptr;
    QLabel* m_pLblDiskSpace = nullptr;
    QPushButton* m_pBtnDownLoad = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
