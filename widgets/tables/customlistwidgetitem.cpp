#include "customlistwidgetitem.h"

#include <atomic>

namespace {

std::atomic<int> s_nLive{0};

} // namespace

CustomListWidgetItem::CustomListWidgetItem(QListWidget* list, const CFaceRecordLogInfo* record)
    : QListWidgetItem(list, QListWidgetItem::Type)
{
    if (record)
        m_oRecord = *record;
    ++s_nLive;
}

CustomListWidgetItem::~CustomListWidgetItem()
{
    --s_nLive;
}

int CustomListWidgetItem::LiveCount()
{
    return s_nLive;
}

bool CustomListWidgetItem::operator<(const QListWidgetItem& other) const
{
    const qint64 t = data(kRoleTime).toLongLong();
    const qint64 otherT = other.data(kRoleTime).toLongLong();
    if (t != otherT)
        return t < otherT;
    return data(kRoleId).toLongLong() < other.data(kRoleId).toLongLong();
}
