#pragma once
// A strip item that keeps its own copy of one vehicle record. Items order
// by the record's snapshot time, then its id (both 64-bit), never by their
// text; the owner reads the record back by a dynamic cast of the item.

#include "svc/vehicle/beans_vehicle.h"

#include <QListWidgetItem>

class CustomVehicleListWidgetItem : public QListWidgetItem
{
public:
    // Roles holding the snapshot time and the record id.
    enum { kRoleId = Qt::UserRole, kRoleTime = Qt::UserRole + 1 };

    CustomVehicleListWidgetItem(QListWidget* list, const CVehicleRecordLogInfo* record);
    ~CustomVehicleListWidgetItem() override;

    bool operator<(const QListWidgetItem& other) const override;

    CVehicleRecordLogInfo m_oRecord;
    // Live copies, for tests of the owners' clean-up.
    static int LiveCount();
};
