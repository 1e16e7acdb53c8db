#include "cloud_dev_list_item.h"

CloudDevListItem::CloudDevListItem(const CCloudDevBean& oDev, bool bChoosable, QListWidget* pList)
    : QListWidgetItem(pList, ItemType)
    , m_oDev(oDev)
    , m_bChoosable(bChoosable)
{
}
