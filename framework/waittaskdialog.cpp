/*
 * Runs a background task for a dialog: StartTask puts up the overlay and starts the thread, whose
 * sig_Ended brings control back to OnTaskFinished, which hides the overlay and passes the result
 * to the virtual OnTaskResult.
 */
#include "waittaskdialog.h"

#include "taskthread.h"
#include "waitingdlg.h"
#include "waitwidget.h"

WaitTaskDialog::WaitTaskDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    m_pWaitWidget = new WaitWidget(false);
    m_pWaitWidget->AttachTo(this);
    m_pWaitWidget->hide();
}

WaitTaskDialog::~WaitTaskDialog()
{
    waittask::Dispose(this, m_pThread);
    delete m_pWaitWidget;
    m_pWaitWidget = nullptr;
}

void WaitTaskDialog::StartTask(TaskThread* pThread)
{
    if (!waittask::Admit(pThread, m_pThread, __LINE__))
        return;

    ShowWait(m_bShowWait);
    m_pThread = pThread;
    // Connected before start(), or the end of a very quick task could be missed.
    connect(pThread, &TaskThread::sig_Ended, this, &WaitTaskDialog::OnTaskFinished);
    pThread->start(QThread::InheritPriority);
}

void WaitTaskDialog::ShowWait(bool bShow)
{
    if (bShow) {
        // The overlay does not follow resizes while hidden, so its size is set anew at each show.
        m_pWaitWidget->setGeometry(0, 0, width(), height());
        m_pWaitWidget->show();
        m_pWaitWidget->raise();
    } else {
        m_pWaitWidget->hide();
    }
}

void WaitTaskDialog::SetShowWait(bool bShow)
{
    m_bShowWait = bShow;
}

bool WaitTaskDialog::IsTaskRunning() const
{
    return m_pThread != nullptr;
}

bool WaitTaskDialog::IsWaitShown() const
{
    return !m_pWaitWidget->isHidden();
}

WaitWidget* WaitTaskDialog::GetWaitWidget() const
{
    return m_pWaitWidget;
}

void WaitTaskDialog::OnTaskResult(int /*nRet*/, TaskThread* /*pThread*/)
{
}

void WaitTaskDialog::OnTaskFinished()
{
    // Hidden before the delivery: a shown overlay swallows the dialog's Close events, so
    // OnTaskResult could not close() the dialog otherwise.
    ShowWait(false);
    waittask::Deliver(this, m_pThread, [this](int nRet, TaskThread* pThread) { OnTaskResult(nRet, pThread); });
}
