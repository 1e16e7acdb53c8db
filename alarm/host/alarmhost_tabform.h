#pragma once
// One tab of the alarm control panel page: the panels' tree on the left and
// the alarm points of the selected panel on the right, one row each with
// its state and the command that changes it, and two batch buttons over the
// checked rows. The partition and zone tabs differ only in their spec: the
// points shown, texts, icons and commands. After each command the table is
// read again, so that it shows the states the command left.

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include <QList>
#include <QWidget>

class AlarmHostCtrlPanel;
class CustomIconBtn;
class QPushButton;
class QTableWidget;

class AlarmHostTabForm : public QWidget
{
    Q_OBJECT
public:
    struct Spec
    {
        const char* szContext;          // translation context and log source
        const char* szLogSource;
        bool bPartitions;               // rows: partitions, else zones
        tagAlarmPointAction eFirst;     // the first command (arm / bypass)
        tagAlarmPointAction eSecond;    // the second (disarm / unbypass)
        const char* szFirstBtn;         // object names of the batch buttons
        const char* szSecondBtn;
        const char* szFirstText;        // texts of the commands
        const char* szSecondText;
        const char* szFirstIcon;        // ":/pic/button/<icon>_normal.png" and "_active.png"
        const char* szSecondIcon;
        const char* szFirstRowBtn;      // object names of the row buttons
        const char* szSecondRowBtn;
        const char* szFirstState;       // state texts of the two commands' states
        const char* szSecondState;
    };

    enum
    {
        ColCheck = 0,
        ColName,
        ColDevice,
        ColStatus,
        ColAlarmStatus,
        ColOperation,
        ColCount
    };

    AlarmHostTabForm(const Spec& spec, QTableWidget* pTable, QWidget* parent);

    QTableWidget* Table() const { return m_pTable; }
    AlarmHostCtrlPanel* DevicePanel() const { return m_pDevicePanel; }
    CustomIconBtn* FirstButton() const { return m_pBtnFirst; }
    CustomIconBtn* SecondButton() const { return m_pBtnSecond; }
    // The row's check box, state button and row buttons (null when absent).
    bool IsRowChecked(int nRow) const;
    void SetRowChecked(int nRow, bool bChecked);
    QPushButton* StateButton(int nRow) const;
    QPushButton* RowButton(int nRow, bool bFirst) const;

public slots:
    void OnSelChanged();
    // Loads the points of a device (-1: none), as a tree selection does.
    void ShowDevice(qint64 lDevId);

protected:
    void RefreshTable(const CDeviceBean& oDev, const std::list<CChannelBean>& lstChn);
    void AddTableRow(int nRow, const CDeviceBean& oDev, const CChannelBean& oChn);
    void SendCommand(tagAlarmPointAction eAction, const QList<qint64>& lstId);
    void OnRowCommand(QObject* pSender, tagAlarmPointAction eAction);
    void OnBatchCommand(tagAlarmPointAction eAction);
    QString Tr(const char* szText) const;

    const Spec& m_spec;
    QTableWidget* m_pTable = nullptr;
    AlarmHostCtrlPanel* m_pDevicePanel = nullptr;
    CustomIconBtn* m_pBtnFirst = nullptr;
    CustomIconBtn* m_pBtnSecond = nullptr;
    qint64 m_lDevId = -1;
};
