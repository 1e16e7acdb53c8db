#include "devencode_info.h"

#include "widgets/inputs/customedit.h"

#include <QHBoxLayout>
#include <QPushButton>

DevEncodeInfo::DevEncodeInfo(QWidget* parent)
    : DevDecoderInfo(parent, true)
{
    setObjectName(QStringLiteral("DevEncodeInfo"));
    setWindowTitle(tr("Add Encoder"));
    Fields().pUser->clear();
    Fields().pPassword->clear();
    m_pBtnGroup = new QPushButton(tr("Add to Group"), this);
    m_pBtnGroup->setObjectName(QStringLiteral("btnAddToGroup"));
    Buttons()->insertWidget(1, m_pBtnGroup);
    connect(m_pBtnGroup, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToGroup);
}

void DevEncodeInfo::OnAddToGroup()
{
    if (AddChecked(true))
        accept();
}

void DevEncodeInfo::SetBatchAddDevs(std::list<CDeviceBean> lst)
{
    DevDecoderInfo::SetBatchAddDevs(QList<CDeviceBean>(lst.begin(), lst.end()));
}

void DevEncodeInfo::SetAddDev(CDeviceBean dev)
{
    DevDecoderInfo::SetAddDev(QList<CDeviceBean>{dev});
}

void DevEncodeInfo::Mark(CDeviceBean& dev) const
{
    dev.nDevType = 16;
    dev.bDecoder = 0;
}

void DevEncodeInfo::SetGroupMode(bool bGroup)
{
    m_bGroupMode = bGroup;
    m_pBtnGroup->setVisible(!bGroup);
    OkButton()->setText(bGroup ? tr("Add to Group") : tr("Add"));
}

void DevEncodeInfo::Confirm()
{
    if (m_bGroupMode)
        OnAddToGroup();
    else
        DevDecoderInfo::Confirm();
}
