#pragma once
// The dialog that edits one device (name, address, port, protocol, user,
// password, the channels' PTZ switches), or, from the device search, the
// common entries of found devices. It reads the device's channels from the
// service; a stored password shows as a placeholder and stays unless a new
// one is typed. It checks the entries (port 1..65535, an address no other
// device has) before it closes.

#include "dev_fields.h"
#include "dev_formdlg.h"

#include <list>

class DevAddInFo : public DevFormDialog
{
    Q_OBJECT
public:
    // nEdit 1: an existing device; the record's values fill the form.
    DevAddInFo(int nEdit, int nFromSearch, const CDeviceBean& device, QWidget* parent = nullptr);

    // The entries into the record (its id kept); every listed channel with
    // its PTZ switch goes to lstPtzChannels.
    void GetDeviceInfo(CDeviceBean& device) const;
    // The common entries (everything but the address) into every record.
    void GetDeviceList(std::list<CDeviceBean>& lst) const;

    const DevFields& Fields() const { return m_oFields; }
    QTableWidget* ChannelTable() const { return m_pChannels; }

protected slots:
    void Confirm() override;

private:
    CDeviceBean m_oDevice;
    DevFields m_oFields;
    QTableWidget* m_pChannels;
};
