#pragma once
// The dialog that adds a device to, or edits a device of, the direct-login
// lists. Left: the online search list of the dialog's device sub type; a
// picked device fills the form. Right: name, address, user name and
// password. "Test" runs a connection test in a worker behind the waiting
// overlay; only a passed test shows the save button ("Add" or "Edit"), and
// any later change of a field withdraws it until the next test passes.
//
// The device keeps its port: the port of the record at the entered address
// when there is one, else 80. Only a complete host address is tested or
// saved. The dialog cannot be closed while a test runs.

#include "framework/dialogex.h"
#include "svc/device/beans_device.h"

#include <QList>

class CustomEdit;
class DevSearchForm;
class IpAddress;
class QLabel;
class QPushButton;
class VerifyThread;
class WaitWidget;

class FullModeDevInfo : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kDefaultPort = 80
    };

    explicit FullModeDevInfo(QWidget* parent = nullptr);
    ~FullModeDevInfo() override;

    void SetDevSubType(int nDevSubType);
    // Edit mode for an existing device.
    void SetDevice(CDeviceBean oDevice);

    // Refused while a connection test runs.
    void done(int nResult) override;

    bool IsAddMode() const { return m_bAddMode; }
    bool IsTestPassed() const { return m_bTestPassed; }
    // A test is under way until the dialog has heard its end.
    bool IsTesting() const;
    int GetDevSubType() const { return m_nDevSubType; }
    const CDeviceBean& Device() const { return m_oDevice; }

    CustomEdit* NameEdit() const { return m_pEditName; }
    IpAddress* AddressEdit() const { return m_pIpEdit; }
    CustomEdit* UserEdit() const { return m_pEditUser; }
    CustomEdit* PasswordEdit() const { return m_pEditPassword; }
    QPushButton* TestButton() const { return m_pBtnVerify; }
    QPushButton* SaveButton() const { return m_pBtnAddDev; }
    QPushButton* NewButton() const { return m_pBtnAdd; }
    QPushButton* RefreshButton() const { return m_pBtnRefresh; }
    DevSearchForm* SearchForm() const { return m_pSearch; }
    VerifyThread* Worker() const { return m_pVerifyThread; }

private slots:
    void on_btnRefresh_clicked();
    void on_btnAdd_clicked();
    void on_btnVerify_clicked();
    void on_btnAddDev_clicked();
    void SearchItemChange_slot(QList<CDeviceBean>& oDevList, bool bAdded);
    void OnTaskFinished();
    void dataChange();

private:
    void BuildForm();
    // The first failing check shows its notice; true when all pass.
    bool CheckFields();
    // The port to use for the address: the record's, when it is the
    // record's address.
    int PortFor(const std::string& strIp) const;
    // The password to send: the box as it is, an emptied box included; the
    // box still holding the mask of a stored device's password keeps that
    // password (the service's placeholder) at the device's own address.
    std::string PasswordFor(const std::string& strIp) const;
    // What the box shows of a record's password: a stored one as the mask,
    // never in the clear.
    static QString ShownPassword(const CDeviceBean& oDevice);
    void SetSaveText();

    int m_nDevSubType = DEV_SUBTYPE_DECODER;
    bool m_bAddMode = true;
    bool m_bTestPassed = false;
    // From the start of a test until its end is heard (sig_Ended).
    bool m_bTesting = false;
    CDeviceBean m_oDevice;
    VerifyThread* m_pVerifyThread = nullptr;
    WaitWidget* m_pWaitWidget = nullptr;

    DevSearchForm* m_pSearch = nullptr;
    QPushButton* m_pBtnRefresh = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    CustomEdit* m_pEditName = nullptr;
    IpAddress* m_pIpEdit = nullptr;
    CustomEdit* m_pEditUser = nullptr;
    CustomEdit* m_pEditPassword = nullptr;
    QPushButton* m_pBtnVerify = nullptr;
    QPushButton* m_pBtnAddDev = nullptr;
};
