#include "widget_form.h"

#include "video_playdlg.h"

#include "framework/widget_title.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

WidgetForm::WidgetForm(bool bLive, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    resize(405, 305);
    m_pOuter = new QHBoxLayout(this);
    m_pOuter->setSpacing(0);
    m_pOuter->setContentsMargins(1, 1, 1, 1);
    m_pColumn = new QVBoxLayout;
    m_pColumn->setSpacing(0);
    m_pOuter->addLayout(m_pColumn);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pTitle->setMinimumSize(0, 0);
    m_pColumn->addWidget(m_pTitle);

    setObjectName(QStringLiteral("WidgetBK"));
    m_pPlayDlg = new VideoPlayDlg(bLive, this);
    m_pColumn->addWidget(m_pPlayDlg);

    connect(m_pTitle, &WidgetTitle::maxWdtSig, this, &WidgetForm::maxWdtSlot);
    connect(m_pTitle, &WidgetTitle::closeWdtSig, this, &WidgetForm::closeWdtSlot);
    connect(m_pPlayDlg, &VideoPlayDlg::closePlayView, this, &WidgetForm::closePlayView);
}

WidgetForm::~WidgetForm() = default;

void WidgetForm::SetTitle(const QString& strTitle)
{
    m_pTitle->SetTitle(strTitle);
}

QString WidgetForm::GetTitle() const
{
    return m_pTitle->GetTitle();
}

void WidgetForm::StopPlay()
{
    m_pPlayDlg->Stop();
}

void WidgetForm::maxWdtSlot()
{
    if (m_bMaximized)
    {
        showNormal();
        m_bMaximized = false;
    }
    else
    {
        showMaximized();
        m_bMaximized = true;
    }
    m_pTitle->GetMaxBtn()->setChecked(m_bMaximized);
}

void WidgetForm::closeWdtSlot()
{
    close();
}

void WidgetForm::showEvent(QShowEvent* event)
{
    m_bCloseReported = false;
    QWidget::showEvent(event);
}

void WidgetForm::closeEvent(QCloseEvent* event)
{
    // Qt delivers a close event also to a window closed already; the opener
    // hears of each closing once.
    if (!m_bCloseReported)
    {
        m_bCloseReported = true;
        emit wdtClosedSelf(this);
    }
    QWidget::closeEvent(event);
}
