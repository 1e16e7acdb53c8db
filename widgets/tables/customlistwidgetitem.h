#pragma once
// A list item that keeps its own copy of one face record; the owner reads
// it back by a dynamic cast of the picked item.

#include "svc/recognition/beans_recognition.h"

#include <QListWidgetItem>

class CustomListWidgetItem : public QListWidgetItem
{
public:
    CustomListWidgetItem(QListWidget* list, const CFaceRecordLogInfo* record);
    ~CustomListWidgetItem() override;

    // Roles of the record's id and time, both 64-bit.
    enum { kRoleId = Qt::UserRole, kRoleTime = Qt::UserRole + 1 };

    // Item order: time, then id.
    bool operator<(const QListWidgetItem& other) const override;

    CFaceRecordLogInfo m_oRecord;
    // Live copies, for tests of the owners' clean-up.
    static int LiveCount();
};
