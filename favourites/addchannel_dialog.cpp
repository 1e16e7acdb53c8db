#include "favourites/addchannel_dialog.h"

#include "favourites/collchn_panel.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The button bar of the favourites dialogs, with its own style.
QFrame* favButtonBar(QWidget* parent)
{
    auto* pBar = new QFrame(parent);
    pBar->setObjectName(QStringLiteral("frame_2"));
    pBar->setStyleSheet(QStringLiteral("QFrame#frame_2{background-color: rgb(244, 245, 247);border-top: 1px solid #e8eaec;}"));
    pBar->setFrameShape(QFrame::NoFrame);
    return pBar;
}

} // namespace

AddChannelDialog::AddChannelDialog(ORG_ID lOrgId, int nModule, QWidget* parent) : DialogEx(parent), m_lOrgId(lOrgId)
{
    setObjectName(QStringLiteral("AddChannelDialog"));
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
    pFrame->setObjectName(QStringLiteral("frame"));
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pChannel = new CollChnPanel(pFrame);
    m_pChannel->setObjectName(QStringLiteral("oChannel"));
    pFrameLayout->addWidget(m_pChannel);
    pFrame1Layout->addWidget(pFrame);
    pLayout->addWidget(pFrame1);

    QFrame* pBar = favButtonBar(this);
    auto* pBarLayout = new QHBoxLayout(pBar);
    pBarLayout->setSpacing(6);
    pBarLayout->setContentsMargins(11, 11, 11, 11);
    pBarLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("OK"), pBar);
    m_pBtnCancel = new QPushButton(tr("Cancel"), pBar);
    pBarLayout->addWidget(m_pBtnOk);
    pBarLayout->addWidget(m_pBtnCancel);
    pLayout->addWidget(pBar);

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
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    if (lstChn.size() > kMaxChannels) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Up to %1 channels are allowed.").arg(kMaxChannels)));
        return;
    }
    emit add_channels(m_lOrgId, lstChn);
    accept();
}
