#pragma once
// One row of the cloud device chooser: a copy of the device record and
// whether the device may be chosen. Joins the end of the given list.

#include "svc/cloud/beans_cloud.h"

#include <QListWidgetItem>

class CloudDevListItem : public QListWidgetItem
{
public:
    enum
    {
        ItemType = QListWidgetItem::UserType + 141
    };

    CloudDevListItem(const CCloudDevBean& oDev, bool bChoosable, QListWidget* pList);

    const CCloudDevBean& Device() const { return m_oDev; }
    bool IsChoosable() const { return m_bChoosable; }

private:
    CCloudDevBean m_oDev;
    bool m_bChoosable = false;
};
