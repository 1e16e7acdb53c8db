#pragma once
// "Channel Edit": the device's name and address and its channels, whose
// names the operator edits. Names must be 1..64 characters.

#include "dev_formdlg.h"

#include "svc/device/beans_device.h"

#include <list>

class QTableWidget;

class DevChannelEdit : public DevFormDialog
{
    Q_OBJECT
public:
    explicit DevChannelEdit(const CDeviceBean& device, QWidget* parent = nullptr);

    // Appends one entry per listed channel (64-bit id, changed or not, the
    // name) and answers the count.
    int GetChannels(std::list<CDeviceResource>& out) const;

    QTableWidget* Table() const { return m_pTable; }

protected slots:
    void Confirm() override;

private:
    QTableWidget* m_pTable;
    QStringList m_lstOldNames;
};
