#pragma once
// The batch add dialog of found devices: the protocol (GB28181 only for an
// installation that is not an overseas one), user name and password that
// every found device gets.

#include "dev_fields.h"
#include "dev_formdlg.h"

#include <list>

class BatchAddInFo : public DevFormDialog
{
    Q_OBJECT
public:
    BatchAddInFo(std::list<CDeviceBean> devices, QWidget* parent = nullptr);

    // The chosen protocol, user and password into every record.
    void GetDeviceList(std::list<CDeviceBean>& lst) const;

    const DevFields& Fields() const { return m_oFields; }
    int DeviceCount() const { return int(m_lstDevices.size()); }

protected slots:
    void Confirm() override;

private:
    std::list<CDeviceBean> m_lstDevices;
    DevFields m_oFields;
};
