#pragma once
// The entry fields the device dialogs share: name, address, port, protocol,
// user and password, with their limits and checks, and the per-channel PTZ
// table.

#include "svc/device/beans_device.h"

#include <QObject>
#include <QString>

#include <list>

class CustomEdit;
class DevFormDialog;
class IpAddress;
class QComboBox;
class QTableWidget;

// Text shown in a password field instead of a stored password; kept as
// "unchanged" when confirmed.
extern const char* const kDevPasswordPlaceholder;

struct DevFields
{
    CustomEdit* pName = nullptr;
    IpAddress* pIp = nullptr;
    CustomEdit* pPort = nullptr;
    QComboBox* pProtocol = nullptr;
    CustomEdit* pUser = nullptr;
    CustomEdit* pPassword = nullptr;

    // Rows for name, address, port, protocol, user and password at the end
    // of the dialog's form, with their limits.
    void AddRows(DevFormDialog* pDlg);
    // Protocol choices with their codes (ONVIF 0, GB28181 2 unless
    // bNoGb28181, RTSP 3, NORVA 4).
    static void FillProtocols(QComboBox* pCombo, bool bNoGb28181 = false);
    static void SetLimits(CustomEdit* pName, CustomEdit* pPort, CustomEdit* pUser, CustomEdit* pPassword);

    // The first failing check as a notice (0 error, 1 hint); false then.
    // Address and port are checked only when bAddress.
    bool Check(bool bAddress) const;
    // Fills the fields from a record; a stored password shows as the
    // placeholder.
    void Show(const CDeviceBean& dev) const;
    // Name, address, port, protocol, user, password (empty when the
    // placeholder stayed) into the record; only those that exist.
    void Apply(CDeviceBean& dev) const;
    // Protocol, user and password only.
    void ApplyCredentials(CDeviceBean& dev) const;
};

// The PTZ switch table of a device's channels: one row per channel (id in
// the row's user data, name, PTZ check box).
namespace DevPtzTable {
QTableWidget* Create(QWidget* parent);
void Fill(QTableWidget* pTable, const std::list<CChannelBean>& lstChn);
// Channels numbered 1..nCount named "Channel N", ids MakeChnId(N, 0).
void FillNumbers(QTableWidget* pTable, int nCount);
// Every listed channel with its switch.
std::list<CDeviceChannel> Channels(const QTableWidget* pTable);
} // namespace DevPtzTable
