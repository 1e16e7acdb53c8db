#pragma once
// "Manual Control": the door tree on the left, the doors of the picked
// organisation or device on the right, opened and closed one by one or all
// checked rows at once.

#include "svc/access/beans_access.h"
#include "svc/device/beans_device.h"

#include <QList>
#include <QWidget>

#include <list>

class AccessCtrlPanel;
class CustomIconBtn;
class CustomTableWdt;
class QPushButton;

class AccessCtrlChnForm : public QWidget
{
    Q_OBJECT

public:
    explicit AccessCtrlChnForm(QWidget* parent = nullptr);

    CustomTableWdt* Table() const { return m_pTable; }
    AccessCtrlPanel* Panel() const { return m_pPanel; }
    // Door ids of the checked rows, top to bottom (64-bit, as stored).
    QList<qint64> CheckedDoorIds() const;
    // The devices listed for a node: an organisation's own and its direct
    // sub-organisations' devices; every access-control device for a
    // top-level organisation; empty for a device node.
    void GetOrgDevices(ORG_ID lOrgId, std::list<CDeviceBean>& lstDev);
    // Sends the command for the doors and reports the outcome; the answer of
    // the service (5070, 0, ...). Failures of single doors give the summary.
    int SendDoorCommand(tagDoorAction eAction, const QList<qint64>& lstId);
    // "Result: %1 succeeded, %2 failed." for a list with a failure, else "".
    static QString ResultSummary(const std::list<CBatchTaskResult>& lstResult);

public slots:
    void slotSelChanged(ORG_ID lOrgId);
    void slotSelChanged();

private slots:
    void OnClickOpen();
    void OnClickClose();
    void OnBtnOpenClicked();
    void OnBtnCloseClicked();

private:
    void AddDeviceRows(const CDeviceBean& oDev, const std::list<CChannelBean>& lstChn);
    void AddDoorRow(int nRow, const CDeviceBean& oDev, const CChannelBean& oChn);
    void OnRowCommand(tagDoorAction eAction);

    AccessCtrlPanel* m_pPanel = nullptr;
    CustomIconBtn* m_pBtnOpen = nullptr;
    CustomIconBtn* m_pBtnClose = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    int m_nRowCount = 0;
    ORG_ID m_lOrgId = -1;
};
