#include "framework/progressbardialog.h"

#include "framework/txt_rc.h"

#include "ui_progressbardialog.h"

#include <QHideEvent>
#include <QShowEvent>

ProgressBarDialog::ProgressBarDialog(QWidget* parent, int maximum)
    : DialogEx(parent)
    , m_pUi(new Ui::ProgressBarDialog)
{
    m_pUi->setupUi(this); // binds on_btnStopSearch_clicked
    m_pUi->progressBar->setMaximum(maximum);
    m_pUi->progressBar->setValue(0);
    setWindowTitle(tr("Progress"));
    m_pUi->progressBar->setObjectName(QStringLiteral("ProgressBarUpdate"));
    m_pUi->btnStopSearch->setObjectName(QStringLiteral("btnPublicNomal"));
    m_pUi->labelTitle->hide();
    TxtRc::SetDefaultButton(m_pUi->btnStopSearch);
}

ProgressBarDialog::~ProgressBarDialog()
{
    delete m_pUi;
}

void ProgressBarDialog::ResetProgress(int maximum, bool showStop)
{
    m_pUi->progressBar->setValue(0);
    m_pUi->progressBar->setMaximum(maximum);
    m_pUi->btnStopSearch->setVisible(showStop);
}

void ProgressBarDialog::HideStopBtn()
{
    m_pUi->btnStopSearch->hide();
}

void ProgressBarDialog::SetTaskInfo(QString /*taskName*/, qint64 taskId)
{
    m_lTaskId = taskId;
}

qint64 ProgressBarDialog::GetTaskId() const
{
    return m_lTaskId;
}

int ProgressBarDialog::GetValue() const
{
    return m_pUi->progressBar->value();
}

int ProgressBarDialog::GetMaximum() const
{
    return m_pUi->progressBar->maximum();
}

void ProgressBarDialog::SetBarValue(int lValue)
{
    // The bar ignores values outside its range: keep them inside.
    QProgressBar* pBar = m_pUi->progressBar;
    pBar->setValue(qBound(pBar->minimum(), lValue, pBar->maximum()));
}

void ProgressBarDialog::OnChangeProgress(int step)
{
    if (step == 100) {
        SetBarValue(GetMaximum());
        reject();
        return;
    }
    SetBarValue(GetValue() + step);
}

void ProgressBarDialog::OnChangeProgressByCurrentPos(int position)
{
    if (position < GetMaximum()) {
        SetBarValue(position);
        return;
    }
    SetBarValue(GetMaximum());
    reject();
}

void ProgressBarDialog::OnChangeProgressByCurrentPosV1(int position)
{
    SetBarValue(qMin(position, GetMaximum()));
}

void ProgressBarDialog::on_btnStopSearch_clicked()
{
    ReportStop();
    reject();
}

void ProgressBarDialog::ReportStop()
{
    if (m_bStopReported)
        return;
    m_bStopReported = true;
    emit sig_stop();
}

void ProgressBarDialog::showEvent(QShowEvent* event)
{
    m_bStopReported = false;
    if (QWidget* pParent = parentWidget()) {
        const QPoint ptParent = pParent->mapToGlobal(QPoint(0, 0));
        const QRect rc = geometry();
        move(ptParent.x() + pParent->width() / 2 - rc.width() / 2,
             ptParent.y() + pParent->height() / 2 - rc.height() / 2);
    }
    DialogEx::showEvent(event);
}

void ProgressBarDialog::hideEvent(QHideEvent* event)
{
    if (GetValue() != GetMaximum())
        ReportStop();
    DialogEx::hideEvent(event);
}
