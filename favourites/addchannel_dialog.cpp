/*
 * Lets the user tick channels in a panel and hands their ids on by signal. The constructor builds
 * a frame with the panel and a bar with the two buttons. OK collects the ticked ids and checks
 * them: a refused choice shows a message and leaves the dialog open, an accepted one is emitted
 * with the folder's id before the dialog closes. Cancel emits nothing.
 */
#include "favourites/addchannel_dialog.h"

#include "favourites/collchn_panel.h"
#include "favourites/favdialog_layout.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

AddChannelDialog::AddChannelDialog(ORG_ID lOrgId, int nModule, QWidget* parent) : DialogEx(parent), m_lOrgId(lOrgId)
{
    setObjectName(QStringLiteral("AddChannelDialog"));
    QFrame* pFrame = FavDialogLayout::AddPanelFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    m_pChannel = new CollChnPanel(pFrame);
    m_pChannel->setObjectName(QStringLiteral("oChannel"));
    pFrame->layout()->addWidget(m_pChannel);

    QFrame* pBar = FavDialogLayout::AddButtonBar(this);
    pBar->setFrameShape(QFrame::NoFrame);
    // The bar must come without a layout, as Qt refuses a second one on a widget, whereas the
    // panel frame above must already have one.
    auto* pBarLayout = new QHBoxLayout(pBar);
    pBarLayout->setSpacing(6);
    pBarLayout->setContentsMargins(11, 11, 11, 11);
    pBarLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("OK"), pBar);
    m_pBtnCancel = new QPushButton(tr("Cancel"), pBar);
    pBarLayout->addWidget(m_pBtnOk);
    pBarLayout->addWidget(m_pBtnCancel);

    SetTitle(tr("Select Channels"));
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pChannel->SetModuleType(nModule);
    TxtRc::SetDefaultButton(m_pBtnOk);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &AddChannelDialog::OnCancel);
    connect(m_pBtnOk, &QPushButton::clicked, this, &AddChannelDialog::OnAddItem);
}

AddChannelDialog::~AddChannelDialog() = default;

void AddChannelDialog::OnCancel()
{
    reject();
}

void AddChannelDialog::OnAddItem()
{
    QList<CHN_ID> lstChn;
    if (!m_pChannel->GetCheckedCameraIds(lstChn, true)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select at least one item.")));
        return;
    }
    // 1024 ids pass; 1025 are refused as a whole, not cut down to the limit.
    if (lstChn.size() > kMaxChannels) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Up to %1 channels are allowed.").arg(kMaxChannels)));
        return;
    }
    // The signal carries a reference to this local list, so a receiver has to use or copy it
    // during the emit.
    emit add_channels(m_lOrgId, lstChn);
    accept();
}
