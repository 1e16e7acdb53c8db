#pragma once
// The cloud device chooser: lists the devices of the cloud account logged
// in, lets the operator pick an online one, logs out of the current
// session, logs in to the chosen device and closes with that login's
// result code (-1 when closed without a login). "Network Detect" finds the
// NAT type towards the cloud of the region on a worker thread.
//
// The choice is kept between showings only while the device is still
// listed and online; after every load it follows the fresh record.

#include "framework/dialogex.h"
#include "svc/cloud/beans_cloud.h"

#include <QString>
#include <list>

class GetNatTypeThread;
class QListWidgetItem;

namespace Ui {
class LoginCloudDevice;
}

class LoginCloudDevice : public DialogEx
{
    Q_OBJECT
public:
    explicit LoginCloudDevice(QWidget* parent = nullptr);
    ~LoginCloudDevice() override;

    // Stores the account name, then loads and shows its devices.
    void SetAccount(const QString& strAccount);
    void SetRegion(int nRegion);

    const CCloudDevBean& ChosenDevice() const { return m_oChosenDev; }
    const std::list<CCloudDevBean>& DeviceList() const { return m_lstDev; }
    Ui::LoginCloudDevice* Form() const { return m_pUi; }
    bool IsDetecting() const { return m_pNatThread != nullptr; }

    // The choice to keep after a load: the fresh record of the chosen device
    // when it is still listed and online, otherwise an empty record.
    static CCloudDevBean KeptChoice(const CCloudDevBean& oChosen, const std::list<CCloudDevBean>& lstDev);
    // The text shown for a detection result; empty for a value outside 0..8.
    static QString NatTypeText(int nType);

public slots:
    void onItemClicked(QListWidgetItem* item);
    void onItemDoubleClicked(QListWidgetItem* item);
    void onBtnOkClicked();
    void onRefreshDevList();
    void OnCloseWindow() override;
    void OnGetNatType();
    void OnSetNatType(int nType);
    // Escape and other rejections close the dialog as the close button does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadDeviceList();
    void FillDeviceList();
    // Chooses the item's device; false when the item cannot be chosen.
    bool Choose(QListWidgetItem* item);
    void ShowMsg(const QString& strText);

    Ui::LoginCloudDevice* m_pUi = nullptr;
    QString m_strAccount;
    std::list<CCloudDevBean> m_lstDev;
    CCloudDevBean m_oChosenDev;
    int m_nRegion = 0;
    GetNatTypeThread* m_pNatThread = nullptr;
};
