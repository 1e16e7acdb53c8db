#pragma once
// "Download Recording": what the playback page's last search found, offered
// as four kinds of download (recording files, free time ranges on the
// current pane's channel, tags with a margin before and after, locked
// spans). Every checked row of the shown kind is checked first, then
// started as one download in the service; the task window follows them.

#include "framework/dialogex.h"
#include "svc/settings/beans_settings.h"
#include "svc/video/beans_video.h"
#include "video/video_types.h"

#include <QMap>
#include <QString>

#include <map>

class CustomIconBtn;
class CustomTableWdt;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class RecordDownload : public DialogEx
{
    Q_OBJECT
public:
    enum { TYPE_FILE = 0, TYPE_TIME = 1, TYPE_TAG = 2, TYPE_LOCK = 3 };

    RecordDownload(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& files, const CRecordBean& current,
                   const std::map<CHN_ID, RECORDTAG_LIST>& tags, const std::map<CHN_ID, RECORDLOCK_LIST>& locks,
                   int nPlaybackType, QWidget* parent = nullptr);
    ~RecordDownload() override;

    CustomTableWdt* Table(int nType) const;
    QPushButton* TabButton(int nType) const;
    QPushButton* DownloadButton() const { return m_pBtnDownload; }
    QPushButton* AddButton() const;
    QRadioButton* SpeedRadio(int nSpeed) const;
    QString DiskSpaceText() const;
    int CurrentType() const;
    int CurrentSpeed() const;

public slots:
    void on_btnCancel_clicked();
    void OnDownBtnClicked();
    void OnAddTimeRow();
    void OnBtnTimeloadItemDel();
    void OnChangeType();

private:
    // One download a checked row asks for.
    struct Request
    {
        CHN_ID lChnId = 0;
        int nSource = 0;
        int nType = 0;
        N_TIME_T lBegin = 0;
        N_TIME_T lEnd = 0;
    };

    void BuildForm();
    void ShowDiskSpace();
    void SetupTabs();
    void SetFileColumns();
    void FillFiles();
    void SetTimeColumns();
    void SetTagColumns();
    void FillTags();
    void SetLockColumns();
    void FillLocks();
    void LoadSpeed();
    void SaveSpeed();
    QString ChannelName(CHN_ID lChnId);
    void AddCheckCell(CustomTableWdt* pTable, int nRow);
    void AddTextCell(CustomTableWdt* pTable, int nRow, int nColumn, const QString& strText, qint64 lValue);
    // A new row with its check box and its channel; its row number.
    int AddChannelRow(CustomTableWdt* pTable, const QString& strName, CHN_ID lChnId);
    // Start, end and length of a span in columns 2 to 4.
    void AddSpanCells(CustomTableWdt* pTable, int nRow, N_TIME_T lBegin, N_TIME_T lEnd);
    // The downloads of the checked rows of a type; false, after its
    // notice, when a checked row cannot be downloaded.
    bool CollectRequests(int nType, QList<Request>& lstOut);

    CRecordCfgParam m_oRecordCfg;
    QString m_strDownloadPath;
    CHN_ID m_lChnId = 0;
    int m_enType = 0;
    int m_nPlaybackType = 0;
    N_TIME_T m_lBeginTime = 0;
    N_TIME_T m_lEndTime = 0;
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> m_mapFileRecord;
    std::map<CHN_ID, RECORDTAG_LIST> m_mapRecordTag;
    std::map<CHN_ID, RECORDLOCK_LIST> m_mapRecordLock;
    QButtonGroup* m_pTypeGroup = nullptr;

    QPushButton* m_pTabButtons[4] = {};
    CustomTableWdt* m_pTables[4] = {};
    QStackedWidget* m_pStack = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    QRadioButton* m_pRadioInstant = nullptr;
    QRadioButton* m_pRadioHigh = nullptr;
    QRadioButton* m_pRadioLow = nullptr;
    QLabel* m_pLblDiskSpace = nullptr;
    QPushButton* m_pBtnDownload = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    QMap<CHN_ID, QString> m_mapNames;
};
