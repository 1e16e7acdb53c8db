#include "devmanage_form.h"

#include "devdecoder.h"
#include "devmanage_tk_form.h"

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
    pMain->addWidget(m_pKinds);
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("oPageStack"));
    m_pTKPage = new DevManageTKForm(nullptr);
    m_pTKPage->setObjectName(QStringLiteral("oPageIPCNVR"));
    m_pStack->addWidget(m_pTKPage);
    m_pDecoder = new DevDecoder(m_pStack);
    m_pDecoder->setObjectName(QStringLiteral("oPageDecode"));
    m_pStack->addWidget(m_pDecoder);
    pMain->addWidget(m_pStack, 1);
    connect(m_pKinds, &QListWidget::currentRowChanged, this, &DevManageForm::ShowKind);
    m_pKinds->setCurrentRow(0);
}

void DevManageForm::ShowKind(int nRow)
{
    if (nRow < 0 || nRow >= m_pStack->count())
        return;
    m_pStack->setCurrentIndex(nRow);
    if (m_pKinds->currentRow() != nRow)
        m_pKinds->setCurrentRow(nRow);
}

void DevManageForm::InitPage()
{
    m_pTKPage->UpdateRights();
    m_pDecoder->UpdateRights();
}
