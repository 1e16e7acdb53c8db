#pragma once
// The result of the last deployment: the devices on which members failed,
// each unfolding into those members with the text of their result code;
// "Retry" hands the failed members back to the task page.

#include "framework/dialogex.h"
#include "svc/face/beans_face.h"

#include <QList>
#include <list>

class QFrame;
class QLabel;
class QPushButton;
class TaskResultInfoModelEx;
class TaskResultInfoTableView;

class FaceConfigResult : public DialogEx
{
    Q_OBJECT
public:
    FaceConfigResult(COMMON_ID taskId, QWidget* parent = nullptr);
    ~FaceConfigResult() override;

    const QList<CFaceTaskConfigShowInfo>& Rows() const { return m_listShowInfo; }
    // The members to deploy again: one record per failed member and device.
    std::list<CFaceTaskConfigMemberInfo> FailedList() const;
    QLabel* ResultLabel() const { return m_pLabel; }
    QPushButton* RetryButton() const { return m_pBtnReMonitor; }
    TaskResultInfoTableView* Table() const { return m_pTable; }

signals:
    void sig_MonitorFaliedList(COMMON_ID taskId, std::list<CFaceTaskConfigMemberInfo>& list);

public slots:
    void on_btnOk_clicked();
    void on_btnReMonitor_clicked();
    void OnExpandRow(int nRow);

private:
    void RefreshRows();

    COMMON_ID m_lTaskId;
    std::list<CFaceTaskDevResultInfo> m_listDevResult;
    QList<CFaceTaskConfigShowInfo> m_listShowInfo;
    QLabel* m_pLabel = nullptr;
    QPushButton* m_pBtnStatus = nullptr;
    QPushButton* m_pBtnReMonitor = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QFrame* m_pFrameDown = nullptr;
    TaskResultInfoTableView* m_pTable = nullptr;
    TaskResultInfoModelEx* m_pModel = nullptr;
};
