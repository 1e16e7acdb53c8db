/*
 * Asks where to file one channel and leaves the filing to the embedded favourites panel. The
 * dialog holds just the channel's id; the choice of folder lives in the panel. OK emits the id,
 * which the panel takes in OnAddOneChn, and then closes with 1. Cancel closes with 0 and emits
 * nothing.
 */
#include "favourites/channelcollect_dialog.h"

#include "favourites/collect_panel.h"
#include "favourites/favdialog_layout.h"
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
    QFrame* pFrame = FavDialogLayout::AddPanelFrame(this);
    m_pCollect = new CollectPanel(pFrame);
    m_pCollect->setObjectName(QStringLiteral("oCollect"));
    // The helper must already have given the frame a layout, as the pointer is used unchecked.
    pFrame->layout()->addWidget(m_pCollect);

    QFrame* pBar = FavDialogLayout::AddButtonBar(this);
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

    SetTitle(tr("Select Favorites"));
    m_pCollect->SetModuleType(nModule);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pCollect->HideButtonBar();
    pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    TxtRc::SetDefaultButton(m_pBtnOk);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &ChannelCollectDialog::OnCancel);
    connect(m_pBtnOk, &QPushButton::clicked, this, &ChannelCollectDialog::OnAddItem);
    // Direct, so the panel's slot has run to its end when the emit returns, before the dialog
    // closes.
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
    // 1 tells the caller that OK was pressed; the signal brings no answer back from the panel.
    done(1);
}
