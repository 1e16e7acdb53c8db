#pragma once
// The device management page (page 20): a list of device kinds beside a
// page stack that holds the camera and recorder list ("IPC/NVR",
// "oPageIPCNVR"), the decoder list ("Output Node", "oPageDecode") and the
// channel groups ("Channel Group", "oPageGroup").

#include "framework/pageform.h"
#include "svc/core/beans_core.h"

class DevCloud;
class DevDecoder;
class DevManageTKForm;
class GroupChnManage;
class QListWidget;
class QStackedWidget;

class DevManageForm : public PageForm
{
    Q_OBJECT
public:
    explicit DevManageForm(QWidget* parent = nullptr);

    // The rights of the user logged in now.
    void InitPage() override;

    DevManageTKForm* TKPage() const { return m_pTKPage; }
    DevDecoder* DecoderPage() const { return m_pDecoder; }
    GroupChnManage* GroupPage() const { return m_pGroupPage; }
    QListWidget* KindList() const { return m_pKinds; }
    QStackedWidget* Stack() const { return m_pStack; }
    // The cloud device page, null until "Cloud Device" was first chosen.
    DevCloud* CloudPage() const { return m_pCloudPage; }
    // Shows the page of entry nRow (0 "IPC/NVR", 1 "Output Node", 2
    // "Channel Group", 3 "Cloud Device").
    void ShowKind(int nRow);

private slots:
    // The encoder channel dialog of a channel of the group page.
    void OnConfigChannel(CHN_ID lChnId);

private:
    QListWidget* m_pKinds;
    QStackedWidget* m_pStack;
    QWidget* m_pCloudHolder = nullptr;
    DevCloud* m_pCloudPage = nullptr;
    DevManageTKForm* m_pTKPage;
    DevDecoder* m_pDecoder;
    GroupChnManage* m_pGroupPage;
};
