#pragma once
// The base of the realtime monitoring tabs of the face and vehicle pages:
// the panes' 1- and 4-window grids and Close All, the button that hides
// the record area, and full screen (the channel panel hidden, Esc back);
// the match / no-match tabs, the camera filter and the detail stepping.
// RecognitionLiveFormOf keeps the records of one kind: the whole and shown
// lists, the snapshot strip and the feed. Each kind builds its widgets,
// hands the shared ones over and gives its models, tiles and dialogs.

#include "framework/modelex.h"
#include "framework/pointer_hold.h"
#include "framework/tab_page.h"
#include "svc/core/beans_core.h"
#include "video/smart_live_feed.h"
#include "video/video_types.h"

#include <QList>
#include <QListWidget>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>

class CustomCheck;
class LiveVideoManager;
class QBoxLayout;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QModelIndex;
class QPushButton;
class TabFullScreen;

class RecognitionLiveForm : public QWidget
{
    Q_OBJECT
public:
    bool IsFullScreen() const { return m_bFullScreen; }
    // 0: the records of all cameras shown, 1: those of the panes' cameras.
    int AlarmFilter() const { return m_nAlarmFilter; }

signals:
    void sig_full_screen(TAB_PAGE_E ePage, bool bFull);

public slots:
    void OnFullScreen();
    void OnFullScreenTimeout();
    void on_btnLayout01_clicked();
    void on_btnLayout04_clicked();
    void on_btnCloseAll_clicked();
    void on_btnHideDown_clicked();
    // Refresh Automatically was clicked: when on, the shown table's newest row is picked.
    void OnRefreshChkChanged();
    // The filter's choice applied to the shown lists.
    void OnAlarmFilter();
    // A tab button was clicked: its table shown and read again.
    void OnSetCurrentAlarmRecord();
    void OnSelRowChanged(int row);
    void mouseEnterEncView(const QModelIndex& index);
    // Previous steps to the older record, Next to the newer, with wrap-around.
    void OnAlarmPreDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);
    void OnAlarmNextDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);

protected:
    explicit RecognitionLiveForm(QWidget* parent = nullptr);

    // The pieces both kinds' forms are built of; the texts come in the
    // kind's own words.
    static QPushButton* IconButton(const char* pszName, const QString& strTip, QWidget* parent);
    // The channel panel's frame: its title button (ppTitle) over the panel
    // fnPanel makes in it.
    static QFrame* ChannelFrame(QWidget* parent, const QString& strTitle,
                                const std::function<QWidget*(QWidget*)>& fnPanel, QPushButton** ppTitle = nullptr);
    // The panes over the 1-window, 4-window and Close All buttons, and the
    // button pszExtra (ppExtra) when given, with the tooltips of lstTips;
    // added to pRow.
    LiveVideoManager* AddVideoColumn(QWidget* parent, QBoxLayout* pRow, const QStringList& lstTips,
                                     const char* pszExtra = nullptr, QPushButton** ppExtra = nullptr);
    // The snapshot strip under its title, added to pRow.
    static QListWidget* AddStripColumn(QWidget* parent, QBoxLayout* pRow, const QString& strTitle);
    // The button that hides the record area, centred in a row of pRoot.
    QPushButton* AddHideButton(QBoxLayout* pRoot);
    // The record area's title: the match and no-match tabs, then the
    // filter (after strFilterCaption when one is given) at the right.
    static QFrame* RecordTitle(QWidget* parent, const QMargins& margins, const QString& strMatch, const QString& strNoMatch,
                               QPushButton*& pMatchTab, QPushButton*& pNoMatchTab, QComboBox*& pFilter,
                               const QString& strFilterCaption = QString());
    // A title bar: strTitle at the left; the caller adds to the right.
    static QHBoxLayout* TitleBar(QFrame* pBar, const char* pszName, const QMargins& margins,
                                 const QString& strTitle);
    // The Refresh Automatically row.
    static QFrame* RefreshRow(QWidget* parent, const QString& strText, CustomCheck*& pCheck);

    // The panes, the channel panel's frame (hidden in full screen), the
    // hide button and the record area it hides, and this tab's page.
    void SetLiveParts(LiveVideoManager* pVideo, QWidget* pSide, QPushButton* pHide, QWidget* pRecords,
                      TAB_PAGE_E ePage);
    // The match and no-match tables, the match tab's button (checked: the
    // match table is shown) and the Refresh Automatically check.
    void SetAlarmParts(QPushButton* pMatchTab, QTableView* pMatch, QTableView* pNoMatch, CustomCheck* pRefresh);
    // After SetAlarmParts: the no-match tab's button (the two tabs made an
    // exclusive pair, the match table shown), the filter with its two
    // choices, and the frame of the picked record (hidden when the shown
    // table has no rows).
    void SetRecordParts(QPushButton* pNoMatchTab, QComboBox* pFilter, const QString& strAll,
                        const QString& strCurrent, QWidget* pDetail);
    bool MatchTabShown() const;
    QTableView* Table(bool bMatch) const { return bMatch ? m_pMatchTable : m_pNoMatchTable; }
    ModelEx* Model(bool bMatch) const { return qobject_cast<ModelEx*>(Table(bMatch)->model()); }
    QWidget* Detail() const { return m_pDetail; }
    void SelectFirstRow(bool bMatch);
    // The table's first row picked while Refresh Automatically is on.
    void FollowNewest(bool bMatch);
    // The shown table's rows read again; its first row picked, or pDetail
    // hidden when it has none.
    void RefreshShownTable(QWidget* pDetail);
    // The records of lstAll from the channels in lstChn, in their order.
    template <class Record>
    static QList<Record> OfChannels(const QList<Record>& lstAll, const QList<qint64>& lstChn)
    {
        QList<Record> lst;
        for (const Record& record : lstAll)
            if (lstChn.contains(record.lChannelId))
                lst.append(record);
        return lst;
    }
    // The row nStep away from row in a list of n, with wrap-around.
    static int Stepped(int row, int n, int nStep) { return (row + n + nStep) % n; }
    void keyReleaseEvent(QKeyEvent* event) override;

    // What the kind does on the shared events.
    virtual void ApplyFilter() {}
    virtual void TabPicked() {}
    virtual void ShowRow(int /*row*/) {}
    virtual void StepDetail(COMMON_ID /*lAlarmId*/, qint32 /*lEventType*/, bool /*bFromStrip*/, int /*nStep*/) {}

private:
    LiveVideoManager* m_pVideo = nullptr;
    QPushButton* m_pHide = nullptr;
    QWidget* m_pRecords = nullptr;
    TabFullScreen* m_pFullScreen = nullptr;
    QPushButton* m_pMatchTab = nullptr;
    QPushButton* m_pNoMatchTab = nullptr;
    QTableView* m_pMatchTable = nullptr;
    QTableView* m_pNoMatchTable = nullptr;
    CustomCheck* m_pRefresh = nullptr;
    QComboBox* m_pFilter = nullptr;
    QWidget* m_pDetail = nullptr;
    int m_nAlarmFilter = 0;
    bool m_bFullScreen = false;
};

// The records of one kind: Record has lChannelId, nRecordType (kMatch,
// kNoMatch), bSnapshot; StripItem is the strip's item that keeps its copy
// in m_oRecord and orders newest first by operator<.
template <class Record, class StripItem>
class RecognitionLiveFormOf : public RecognitionLiveForm
{
public:
    // Files one result as the event hand-over does.
    void FileRecord(const Record& record)
    {
        if (record.nRecordType == Record::kMatch)
            AddRecord(true, record);
        else if (record.nRecordType == Record::kNoMatch)
            AddRecord(false, record);
        if (record.bSnapshot)
            AddSnapshotItem(record);
    }
    // Lists, tables and strip emptied.
    void ResetPage()
    {
        m_lstAllMatch.clear();
        m_lstAllNoMatch.clear();
        m_lstMatch.clear();
        m_lstNoMatch.clear();
        Model(true)->Refresh();
        Model(false)->Refresh();
        ClearSnapshots();
        ResetKind();
        Detail()->hide();
    }

    const QList<Record>& AllMatch() const { return m_lstAllMatch; }
    const QList<Record>& AllNoMatch() const { return m_lstAllNoMatch; }
    const QList<Record>& ShownMatch() const { return m_lstMatch; }
    const QList<Record>& ShownNoMatch() const { return m_lstNoMatch; }
    const QList<qint64>& SubscribedChannels() const { return m_pFeed->SubscribedChannels(); }
    SmartLiveFeed* Feed() const { return m_pFeed; }
    // A pane started or stopped: the subscriptions follow, and the shown
    // lists when the panes' cameras changed.
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd)
    {
        if (m_pFeed->OnPlayChange(int(eState), lChnId, hWnd))
            OnAlarmFilter();
    }

    // The record of a strip item, or null.
    static const Record* ItemRecord(QListWidgetItem* pItem)
    {
        auto* pStripItem = dynamic_cast<StripItem*>(pItem);
        return pStripItem ? &pStripItem->m_oRecord : nullptr;
    }

protected:
    RecognitionLiveFormOf(int nMaxRecords, int nMaxSnapshots, QWidget* parent)
        : RecognitionLiveForm(parent), m_nMaxRecords(nMaxRecords), m_nMaxSnapshots(nMaxSnapshots)
    {
    }

    // The strip; it holds still under the pointer: what arrives waits.
    void SetStrip(QListWidget* pStrip)
    {
        m_pStrip = pStrip;
        m_pSnapQueue.reset(new HeldQueue<Record>({pStrip->viewport()}, m_nMaxSnapshots,
                                                 [this](const Record& record) { AddSnapshotItem(record); }));
    }
    // After SetAlarmParts: the alarm tables hold still under the pointer like the strip.
    void HoldTables()
    {
        for (bool bMatch : {true, false})
            Queue(bMatch).reset(new HeldQueue<Record>({Table(bMatch)->viewport()}, m_nMaxRecords,
                                                      [this, bMatch](const Record& record) {
                                                          AddRecord(bMatch, record);
                                                      }));
    }
    void StartFeed(tagSmartSubscribeInfo eKind, tagEventGroup eGroup, int nResultCode)
    {
        m_pFeed = new SmartLiveFeedOf<Record>(
            eKind, eGroup, nResultCode, [this](const Record& record) { FileRecord(record); }, this);
    }
    // No result reaches the page once it starts going; queued copies are freed.
    void EndFeed()
    {
        delete m_pFeed;
        m_pFeed = nullptr;
    }

    QList<Record>& Shown(bool bMatch) { return bMatch ? m_lstMatch : m_lstNoMatch; }
    QListWidget* Strip() const { return m_pStrip; }
    void ClearSnapshots()
    {
        m_pStrip->clear();
        m_pSnapQueue->Clear();
    }
    // Where the item goes in the strip (newest first).
    int SnapshotRow(const QListWidgetItem& item) const
    {
        const int n = m_pStrip->count();
        for (int row = 0; row < n; ++row) {
            if (*m_pStrip->item(row) < item)
                return row;
        }
        return n;
    }
    // The shown record nStep away from the one with lId, or null when lId
    // is not shown.
    Record* StepInTable(bool bMatch, COMMON_ID lId, int nStep)
    {
        QList<Record>& list = Shown(bMatch);
        const int n = list.size();
        for (int i = 0; i < n; ++i) {
            if (IdOf(list.at(i)) == lId)
                return &list[Stepped(i, n, nStep)];
        }
        return nullptr;
    }
    // The strip's current item moved by nStep; null when it has none.
    StripItem* StepInStrip(int nStep)
    {
        const int n = m_pStrip->count();
        const int row = m_pStrip->currentRow();
        if (n == 0 || row < 0)
            return nullptr;
        m_pStrip->setCurrentRow(Stepped(row, n, nStep));
        return dynamic_cast<StripItem*>(m_pStrip->currentItem());
    }

    // The kind's parts: a record's id; the strip item of a record (placed
    // by its order) and its look once placed; whether a record is one the
    // whole list has already; putting a record first in the shown table;
    // the picked record shown; what the kind empties on a reset.
    virtual qint64 IdOf(const Record& record) const = 0;
    virtual StripItem* NewStripItem(const Record& record) = 0;
    virtual void FillStripItem(StripItem* pItem, const Record& record) = 0;
    virtual bool IsRepeat(const QList<Record>& /*lstAll*/, const Record& /*record*/) const { return false; }
    virtual void PrependShown(bool bMatch, const Record& record)
    {
        PrependCapped(Shown(bMatch), record);
        Model(bMatch)->Refresh();
    }
    virtual void ShowPicked(Record& record) = 0;
    virtual void ResetKind() {}

    void PrependCapped(QList<Record>& list, const Record& record) const
    {
        list.prepend(record);
        if (list.size() > m_nMaxRecords)
            list.removeLast();
    }

    void ApplyFilter() override
    {
        if (AlarmFilter() == 1) {
            const QList<qint64>& lstChn = SubscribedChannels();
            m_lstMatch = OfChannels(m_lstAllMatch, lstChn);
            m_lstNoMatch = OfChannels(m_lstAllNoMatch, lstChn);
        } else {
            m_lstMatch = m_lstAllMatch;
            m_lstNoMatch = m_lstAllNoMatch;
        }
    }
    void ShowRow(int row) override
    {
        QList<Record>& list = Shown(MatchTabShown());
        if (row < 0 || row >= list.size())
            return;
        ShowPicked(list[row]);
        Detail()->show();
    }

private:
    std::unique_ptr<HeldQueue<Record>>& Queue(bool bMatch) { return bMatch ? m_pMatchQueue : m_pNoMatchQueue; }

    void AddRecord(bool bMatch, const Record& record)
    {
        if (Queue(bMatch)->Keep(record))
            return;
        QList<Record>& lstAll = bMatch ? m_lstAllMatch : m_lstAllNoMatch;
        if (IsRepeat(lstAll, record))
            return;
        PrependCapped(lstAll, record);
        if (AlarmFilter() == 1 && !SubscribedChannels().contains(record.lChannelId))
            return;
        // The hidden table is refreshed whole when its tab is picked.
        if (MatchTabShown() != bMatch) {
            PrependCapped(Shown(bMatch), record);
            return;
        }
        PrependShown(bMatch, record);
        FollowNewest(bMatch);
    }
    void AddSnapshotItem(const Record& record)
    {
        if (m_pSnapQueue->Keep(record))
            return;
        StripItem* pItem = NewStripItem(record);
        // Newest first: the place found among the strip's, so the strip is
        // never sorted again and a snapshot older than all of a full strip
        // gets no item at all.
        const int row = SnapshotRow(*pItem);
        if (row >= m_nMaxSnapshots) {
            delete pItem;
            return;
        }
        m_pStrip->insertItem(row, pItem);
        FillStripItem(pItem, record);
        while (m_pStrip->count() > m_nMaxSnapshots)
            delete m_pStrip->takeItem(m_pStrip->count() - 1);
    }

    const int m_nMaxRecords;
    const int m_nMaxSnapshots;
    QListWidget* m_pStrip = nullptr;
    // What arrives while the pointer holds the strip or an alarm table.
    std::unique_ptr<HeldQueue<Record>> m_pSnapQueue;
    std::unique_ptr<HeldQueue<Record>> m_pMatchQueue;
    std::unique_ptr<HeldQueue<Record>> m_pNoMatchQueue;
    QList<Record> m_lstAllMatch;
    QList<Record> m_lstAllNoMatch;
    QList<Record> m_lstMatch;
    QList<Record> m_lstNoMatch;
    SmartLiveFeedOf<Record>* m_pFeed = nullptr;
};
