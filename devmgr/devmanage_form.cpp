#include "devmanage_form.h"

#include "devdecoder.h"
#include "devmanage_tk_form.h"
#include "devmgr/cloud/devcloud.h"
#include "dev_formdlg.h"
#include "devmgr/encode/devencodecfg.h"
#include "groups/groupchn_manage.h"
#include "groups/groupshow_dev.h"
#include "svc/servicemanager.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>

DevManageForm::DevManageForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("DevManageForm"));
    auto* pMain = new QHBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);
    m_pKinds = new QListWidget(this);
    m_pKinds->setObjectName(QStringLiteral("oDevKindList"));
    m_pKinds->setFixedWidth(200);
    m_pKinds->addItem(tr("IPC/NVR"));
    m_pKinds->addItem(tr("Output Node"));
    m_pKinds->addItem(tr("Channel Group"));
    m_pKinds->addItem(tr("Cloud Device"));
    pMain->addWidget(m_pKinds);
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("oPageStack"));
    m_pTKPage = new DevManageTKForm(nullptr);
    m_pTKPage->setObjectName(QStringLiteral("oPageIPCNVR"));
    m_pStack->addWidget(m_pTKPage);
    m_pDecoder = new DevDecoder(m_pStack);
    m_pDecoder->setObjectName(QStringLiteral("oPageDecode"));
    m_pStack->addWidget(m_pDecoder);
    m_pGroupPage = new GroupChnManage(m_pStack);
    m_pGroupPage->setObjectName(QStringLiteral("oPageGroup"));
    m_pStack->addWidget(m_pGroupPage);
    connect(m_pGroupPage->ChannelTable(), &GroupShowDev::config_channel, this, &DevManageForm::OnConfigChannel);
    // The cloud page is made when its entry is first chosen (it may log in).
    m_pCloudHolder = new QWidget(m_pStack);
    m_pCloudHolder->setObjectName(QStringLiteral("oPageCloud"));
    auto* pCloudLayout = new QHBoxLayout(m_pCloudHolder);
    pCloudLayout->setContentsMargins(0, 0, 0, 0);
    m_pStack->addWidget(m_pCloudHolder);
    pMain->addWidget(m_pStack, 1);
    connect(m_pKinds, &QListWidget::currentRowChanged, this, &DevManageForm::ShowKind);
    m_pKinds->setCurrentRow(0);
}

void DevManageForm::ShowKind(int nRow)
{
    if (nRow < 0 || nRow >= m_pStack->count())
        return;
    if (nRow == 3 && !m_pCloudPage) {
        m_pCloudPage = new DevCloud(m_pCloudHolder);
        m_pCloudHolder->layout()->addWidget(m_pCloudPage);
    }
    m_pStack->setCurrentIndex(nRow);
    if (m_pKinds->currentRow() != nRow)
        m_pKinds->setCurrentRow(nRow);
}

void DevManageForm::InitPage()
{
    m_pTKPage->UpdateRights();
    m_pDecoder->UpdateRights();
    m_pGroupPage->ResetPage();
}

void DevManageForm::OnConfigChannel(CHN_ID lChnId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean chn;
    int nRet = pSvc->GetChnInfo(lChnId, chn);
    CDeviceBean dev;
    if (nRet == 0)
        nRet = pSvc->DevGetElement(chn.nDevId, dev);
    if (nRet == 0)
        nRet = CDevEncodeCfg::CheckOperate(chn);
    if (nRet != 0) {
        DevFormDialog::NoticeCode(nRet);
        return;
    }
    // Over the page's window, centred on it.
    CDevEncodeCfg oDlg(this);
    oDlg.SetDevice(dev);
    oDlg.exec();
}
