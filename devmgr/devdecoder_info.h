#pragma once
// The decoder dialog: adds a decoder typed by hand (mode 0), a found decoder
// completed with the form (mode 1: name, address and port go to the first
// found decoder, the credentials to each) or a batch of found decoders
// with one user name and password (mode 2), or edits a listed decoder
// (its user and a password placeholder shown; the stored password kept
// unless a new one is typed). The service call runs on a worker; after a
// failure the dialog stays open. The user name and password of an add are
// kept as defaults in "config.ini", group "DecoderUserInfo", the password
// sealed.

#include "dev_fields.h"
#include "dev_formdlg.h"

#include <QList>
#include <list>

class DevDecoderInfo : public DevFormDialog
{
    Q_OBJECT
public:
    DevDecoderInfo(QWidget* parent = nullptr, bool bAdd = true);

    // With a record: edit it; with null: add one by hand.
    void SetDevInfo(CDeviceBean* pDevice);
    void SetAddDev(QList<CDeviceBean> devices);
    void SetBatchAddDevs(QList<CDeviceBean> devices);

    int Mode() const { return m_nMode; }
    bool IsAddState() const { return m_bAdd; }
    const DevFields& Fields() const { return m_oFields; }
    // The records the last confirmation sent.
    const std::list<CDeviceBean>& SentDevices() const { return m_lstSent; }

    static QString SettingsFile();

protected slots:
    void Confirm() override;

protected:
    // Marks a record to send as this dialog's kind of device (a decoder).
    virtual void Mark(CDeviceBean& dev) const;
    // Whether an add keeps its user name and password as the defaults.
    virtual bool KeepsDefaults() const { return true; }
    // The records to send by mode.
    std::list<CDeviceBean> Build() const;
    bool CheckAddresses(const std::list<CDeviceBean>& lstDev) const;
    // Checks the form and the addresses, then adds the records on a worker
    // (into the group when lGroupId > 0); false, with a notice, when a check
    // or the service refused. bPickGroup: asks for the group after the checks.
    bool AddChecked(bool bPickGroup);

private:
    void ReadDefaults();
    void SaveDefaults() const;

    DevFields m_oFields;
    CDeviceBean m_oEdited;
    bool m_bAdd = true;
    int m_nMode = 0;
    std::list<CDeviceBean> m_lstFound;
    std::list<CDeviceBean> m_lstSent;
};
