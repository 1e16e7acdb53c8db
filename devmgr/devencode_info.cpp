#include "devencode_info.h"

#include "widgets/customedit.h"

DevEncodeInfo::DevEncodeInfo(QWidget* parent)
    : DevDecoderInfo(parent, true)
{
    setObjectName(QStringLiteral("DevEncodeInfo"));
    setWindowTitle(tr("Add Encoder"));
    Fields().pUser->clear();
    Fields().pPassword->clear();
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
