#include "customvehiclelistwidgetitem.h"

#include <atomic>

namespace {

std::atomic<int> s_nLive{0};

} // namespace

CustomVehicleListWidgetItem::CustomVehicleListWidgetItem(QListWidget* list, const CVehicleRecordLogInfo* record)
    : QListWidgetItem(list, QListWidgetItem::Type)
{
    if (record)
        m_oRecord = *record;
    setData(kRoleTime, QVariant::fromValue<qint64>(m_oRecord.nSnapTime));
    setData(kRoleId, QVariant::fromValue<qint64>(m_oRecord.lRecordId));
    ++s_nLive;
}

CustomVehicleListWidgetItem::~CustomVehicleListWidgetItem()
{
    --s_nLive;
}

int CustomVehicleListWidgetItem::LiveCount()
{
    return s_nLive;
}

bool CustomVehicleListWidgetItem::operator<(const QListWidgetItem& other) const
{
    const qint64 t = data(kRoleTime).toLongLong();
    const qint64 otherT = other.data(kRoleTime).toLongLong();
    if (t != otherT)
        return t < otherT;
    return data(kRoleId).toLongLong() < other.data(kRoleId).toLongLong();
}
