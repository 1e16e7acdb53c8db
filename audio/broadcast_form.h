#pragma once
// The broadcast tab of the audio page: audio channels checked in the tree
// are added to the broadcast list (at most 128); one broadcast from the
// local microphone goes to every listed channel. While it runs, every change
// of the list goes to the service as the whole new list; the table shows
// what the service reports in its voice-state notices.

#include "svc/audio/beans_audio.h"
#include "svc/observer.h"
#include "voice_calls.h"

#include <QList>
#include <QWidget>

class BroadcastPanel;
class CustomIconBtn;
class IntercomPlayCtrl;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;
class SearchEdit;

class BroadcastForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit BroadcastForm(QWidget* parent = nullptr);
    ~BroadcastForm() override;

    // Stops any broadcast, reloads the tree and forgets the list.
    void InitPage();
    // Stops the broadcast.
    void OnPageClose();
    // A voice-state notice; read during the call.
    void SetVoiceStatus(const CVoiceStateInfo* pInfo);

    // Service events (library thread): codes 39 and 34 are queued on.
    void Update(CEventBean* pData) override;

    // Adds the ids the list does not hold yet, up to 128 in all: while a
    // broadcast runs through the service, otherwise to the table at once.
    void AddChannels(const QList<qint64>& lstId);

    // Tests put their own service calls in.
    void SetVoiceCalls(const VoiceCalls& calls) { m_oCalls = calls; }
    const QList<qint64>& ChannelList() const { return m_lstChn; }
    QTableWidget* Table() const { return m_pTable; }
    BroadcastPanel* Tree() const { return m_pGroup; }
    IntercomPlayCtrl* PlayCtrl() const { return m_pPlayCtrl; }
    // The voice state as the last notice told it.
    const CVoiceStateInfo& VoiceState() const { return m_oVoiceState; }

    enum Column { ColCheck, ColNo, ColName, ColType, ColStatus, ColAudio, ColDelete, ColCount };

signals:
    void report_event(CEventBean oEvent);

public slots:
    void OnCtrlBroadcast(bool bStart);

private slots:
    void onFilter(QString str);
    void checkAll(int col);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnDelChn();
    void OnSetMute(bool bMute);
    void OnSetSilent(bool bSilent);
    void OnSetMicVolTimer(int nValue);
    void OnSetMicVol();
    void OnSetSpeakerVol(int nValue);
    void OnComboxSelChanged(int nIndex);
    void OnReportEvent(CEventBean oEvent);
    void OnRefreshBroadcast();
    void OnRefreshChnList();

private:
    void RefreshList(const std::list<CBatchTaskResult>& lstItem);
    void RebuildFromIds(const QList<qint64>& lstId);
    bool InsertRow(const CBatchTaskResult& oItem);
    void RefreshStatus();
    // The row of a cell widget (or of a widget inside one) in column nCol, -1 when none.
    int RowOfCellWidget(QWidget* pWidget, int nCol) const;
    QCheckBox* RowCheck(int nRow) const;
    // A broadcast runs in the stored state.
    bool Broadcasting() const { return m_oVoiceState.oBroadcast.IsBroadcast(); }
    static std::list<qint64> ToStd(const QList<qint64>& lst);

    BroadcastPanel* m_pGroup = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    SearchEdit* m_pSearchEdit = nullptr;
    QTableWidget* m_pTable = nullptr;
    IntercomPlayCtrl* m_pPlayCtrl = nullptr;

    VoiceCalls m_oCalls;
    QString m_strFilter;
    QList<qint64> m_lstChn;
    CVoiceStateInfo m_oVoiceState;
    // One pending refresh per kind of event.
    bool m_bBroadcastRefreshPending = false;
    bool m_bChnRefreshPending = false;
    bool m_bMicVolReady = true;
    int m_nPendingMicVol = 0;
    std::list<tagEventGroup> m_lstGroup;
};
