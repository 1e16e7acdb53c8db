#include "alarmrecord_linkaction.h"

#include "alarmrecord_linkpicture.h"

#include <QTabWidget>
#include <QVBoxLayout>

AlarmRecordLinkAction::AlarmRecordLinkAction(QWidget* parent) : QWidget(parent)
{
    resize(350, 572);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabWidget);
    m_pPicture = new AlarmRecordLinkPicture(m_pTabWidget);
    m_pTabWidget->addTab(m_pPicture, tr("Image"));
    connect(this, &AlarmRecordLinkAction::open_picture, m_pPicture, &AlarmRecordLinkPicture::OnOpenPicture);
    connect(m_pPicture, &AlarmRecordLinkPicture::open_link_picture, this, &AlarmRecordLinkAction::open_link_action);
    connect(this, &AlarmRecordLinkAction::ResetCtrlSignal, m_pPicture, &AlarmRecordLinkPicture::ResetCtrl);
}

AlarmRecordLinkAction::~AlarmRecordLinkAction() = default;
