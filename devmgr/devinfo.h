#pragma once
// The add dialog of the camera and recorder list: one address or an address
// range of one segment, device type, port, protocol, credentials and the
// PTZ switches of the channels. It checks every address against the managed
// devices before it closes.

#include "dev_fields.h"
#include "dev_formdlg.h"

#include <list>

class QCheckBox;

class DevInFo : public DevFormDialog
{
    Q_OBJECT
public:
    // device: the values the form starts with (an empty record for an add).
    explicit DevInFo(const CDeviceBean& device, QWidget* parent = nullptr);

    // Appends the records to add, one per address of the range.
    void GetDevList(std::list<CDeviceBean>& out) const;
    // The addresses of the entry in order (empty when the range is invalid).
    QStringList Addresses() const;

    // At most this many addresses in one range.
    enum { kMaxRange = 256 };

    const DevFields& Fields() const { return m_oFields; }
    IpAddress* EndIp() const { return m_pIpEnd; }
    QCheckBox* RangeCheck() const { return m_pRange; }
    QComboBox* TypeCombo() const { return m_pType; }
    QTableWidget* ChannelTable() const { return m_pChannels; }

protected slots:
    void Confirm() override;

private:
    void OnTypeChanged();

    DevFields m_oFields;
    QComboBox* m_pType;
    QCheckBox* m_pRange;
    IpAddress* m_pIpEnd;
    QTableWidget* m_pChannels;
};
