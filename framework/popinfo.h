#pragma once
// The application-wide notice window. Notices queue up and are shown one per
// 3000 ms tick at the bottom-right corner of the active dialog or window (of
// the primary screen when none shows); the first tick that finds the queue
// empty hides the window.

#include "popmsg.h"
#include "svc/core/beans_core.h"

#include <QDialog>
#include <QList>

#include <list>

struct CBatchTaskResult;
class QTimer;

namespace Ui {
class PopInfo;
}

class PopInfo : public QDialog
{
    Q_OBJECT
public:
    enum
    {
        kIntervalMs = 3000,
        // Distance from the corner of the window a notice shows over.
        kAnchorMargin = 10,
        // Height of the window for a notice of up to three lines.
        kHeight = 171
    };

    static PopInfo* GetInstance();
    // Also run when the application object starts to end.
    static void ReleaseInstance();

    void ShowMsg(PopMsg msg);
    // A notice of the kind with the text, on the one notice window.
    static void Notify(PopMsg::Kind eKind, const QString& strText);
    // A notice for a written file: "<strText> (<file name>)." with an
    // "Open Folder" button.
    void ShowFileMsg(QString strFile, QString strText);
    // The outcome of a batch operation: the summary as a failure notice when
    // an item failed, else "Operation succeeded." if bShowSuccess.
    void ShowErrCode(std::list<CBatchTaskResult>& lstResult, bool bShowSuccess);
    // The outcome of a batch call that returned nRet: the call's own error
    // when it failed on at most one item, else ShowErrCode without the
    // success notice.
    void ShowBatchResult(int nRet, std::list<CBatchTaskResult>& lstResult);

    // Notices still waiting behind the one shown. The History button shows
    // only while something receives show_history().
    int GetQueueSize() const;

signals:
    // Each notice when it is displayed, and each queued one when the
    // operator closes the window.
    void already_show_msg(PopMsg& msg);
    void show_history();
    void show_task(int lTaskType);

private slots:
    void OnTimeout();
    void on_btnHistory_clicked();
    void on_btnNext_clicked();
    void on_btnClose_clicked();
    void on_btnOpen_clicked();

protected:
    // The window outlives language changes: its texts follow them.
    void changeEvent(QEvent* pEvent) override;

private:
    PopInfo();
    ~PopInfo() override;
    void FitText();
    // "Next" shows only while another notice waits.
    void UpdateNext();
    void SetOpenText();

    Ui::PopInfo* m_pUi = nullptr;
    QList<PopMsg> m_lstMsg;
    QTimer* m_pTimer = nullptr;
    QString m_strPath;
    int m_lTaskType = -1;
    QString m_strSelectPath;
    int m_nShownKind = -1;

    static PopInfo* s_pInstance;
};
