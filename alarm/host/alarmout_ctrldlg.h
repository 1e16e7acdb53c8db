#pragma once
// "Alarm Output Control": the alarm outputs related to one video channel,
// each online output triggered or cleared by its row buttons, or all of
// them at once. The table is read again from the service after every
// command. A video pane opens it through its alarm output hook.

#include "framework/dialogex.h"
#include "svc/alarmlink.h"
#include "svc/core/beans_core.h"

#include <QList>

class CustomIconBtn;
class QPushButton;
class QTableWidget;

class AlarmOutCtrlDlg : public DialogEx
{
    Q_OBJECT
public:
    AlarmOutCtrlDlg(CHN_ID lChnId, QWidget* parent = nullptr);
    ~AlarmOutCtrlDlg() override;

    // Installs the dialog as the video panes' alarm output dialog.
    static void InstallPaneHook();

    QTableWidget* Table() const { return m_pTable; }
    CustomIconBtn* TriggerAllButton() const { return m_pBtnTriggerAll; }
    CustomIconBtn* ClearAllButton() const { return m_pBtnClearAll; }
    QPushButton* CloseButton() const { return m_pBtnClose; }
    const QList<qint64>& OnlineOutputs() const { return m_lstOutChnId; }

private slots:
    void OnTrigger();
    void OnClear();
    void on_btnTriggerAll_clicked();
    void on_btnClearAll_clicked();
    void on_btnClose_clicked();

private:
    void RefreshTable();
    void SendCommand(tagAlarmOutAction eAction, const QList<qint64>& lstIds);
    void OnRowCommand(tagAlarmOutAction eAction);
    // Disables both "all" buttons while no output is online to act on.
    void UpdateAllButtons();

    CustomIconBtn* m_pBtnTriggerAll = nullptr;
    CustomIconBtn* m_pBtnClearAll = nullptr;
    QTableWidget* m_pTable = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QList<qint64> m_lstOutChnId;
    CHN_ID m_lChnId = 0;
};
