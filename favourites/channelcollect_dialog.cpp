#include "favourites/channelcollect_dialog.h"

#include "favourites/collect_panel.h"
#include "framework/txt_rc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

ChannelCollectDialog::ChannelCollectDialog(CHN_ID lChnId, int nModule, QWidget* parent)
    : DialogEx(parent), m_lChnId(lChnId)
{
    setObjectName(QStringLiteral("ChannelCollectDialog"));
    resize(328, 380);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* pFrame1 = new QFrame(this);
    pFrame1->setObjectName(QStringLiteral("frame_1"));
    auto* pFrame1Layout = new QVBoxLayout(pFrame1);
    pFrame1Layout->setSpacing(6);
    pFrame1Layout->setContentsMargins(14, 14, 14, 14);
    auto* pFrame = new QFrame(pFrame1);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pCollect = new CollectPanel(pFrame);
    m_pCollect->setObjectName(QStringLiteral("oCollect"));
    pFrameLayout->addWidget(m_pCollect);
    pFrame1Layout->addWidget(pFrame);
    pLayout->addWidget(pFrame1);

    auto* pBar = new QFrame(this);
    pBar->setObjectName(QStringLiteral("frame_2"));
    pBar->setStyleSheet(QStringLiteral("QFrame#frame_2{background-color: rgb(244, 245, 247);border-top: 1px solid #e8eaec;}"));
    auto* pBarLayout = new QVBoxLayout(pBar);
    pBarLayout->setSpacing(6);
    pBarLayout->setContentsMargins(10, 6, 10, 6);
    auto* pButtons = new QHBoxLayout();
    pButtons->setSpacing(6);
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("OK"), pBar);
    m_pBtnCancel = new QPushButton(tr("Cancel"), pBar);
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pBarLayout->addLayout(pButtons);
    pLayout->addWidget(pBar);

    SetTitle(tr("Select Favorites"));
    m_pCollect->SetModuleType(nModule);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pCollect->HideButtonBar();
    pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    TxtRc::SetDefaultButton(m_pBtnOk);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &ChannelCollectDialog::OnCancel);
    connect(m_pBtnOk, &QPushButton::clicked, this, &ChannelCollectDialog::OnAddItem);
    connect(this, &ChannelCollectDialog::add_one_chn, m_pCollect, &CollectPanel::OnAddOneChn, Qt::DirectConnection);
}

ChannelCollectDialog::~ChannelCollectDialog() = default;

void ChannelCollectDialog::OnCancel()
{
    done(0);
}

void ChannelCollectDialog::OnAddItem()
{
    emit add_one_chn(m_lChnId);
    done(1);
}
