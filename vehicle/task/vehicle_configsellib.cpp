#include "vehicle_configsellib.h"

#include "svc/servicemanager.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

VehicleConfigSelLib::VehicleConfigSelLib(QWidget* parent) : QWidget(parent)
{
    resize(400, 300);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(10, 0, 10, 10);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    auto* pFrame = new QVBoxLayout(frame);
    pFrame->setSpacing(0);
    pFrame->setContentsMargins(0, 0, 0, 0);
    auto* pushButton = new QPushButton(tr("Vehicle Library"), frame);
    pushButton->setObjectName(QStringLiteral("PanelCtrl"));
    listWidget = new QListWidget(frame);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setFrameShape(QFrame::NoFrame);
    pFrame->addWidget(pushButton);
    pFrame->addWidget(listWidget, 1);
    pRoot->addWidget(frame);

    listWidget->clear();
    m_lSelLibId = -1;
    m_pLibGroup = new QButtonGroup(this);
    m_pLibGroup->setExclusive(true);
    CServiceManager::GetInstance()->VehicleGetAllLib(m_lAllLibs);
    if (!m_lAllLibs.empty())
        RefreshLibList();
}

VehicleConfigSelLib::~VehicleConfigSelLib() = default;

void VehicleConfigSelLib::RefreshLibList()
{
    listWidget->clear();
    if (m_lAllLibs.empty())
        return;
    for (const CVehicleLibInfo& lib : m_lAllLibs) {
        const bool bOwn = m_lSelLibId != -1 && lib.lLibId == m_lSelLibId;
        // The remembered library stays listed when it has gone empty: the
        // task it belongs to can be saved unchanged.
        if (lib.nVehicleCount == 0 && !bOwn)
            continue;
        if (m_lSelLibId != -1 ? !bOwn : lib.lLibId == 1)
            continue;
        auto* pItem = new QListWidgetItem(listWidget, 0);
        pItem->setSizeHint(QSize(50, 38));
        pItem->setData(Qt::UserRole, QVariant::fromValue<qint64>(lib.lLibId));
        auto* pRow = new QWidget(listWidget);
        auto* pLayout = new QHBoxLayout(pRow);
        auto* pRadio = new QRadioButton(pRow);
        auto* pIcon = new QLabel(pRow);
        pIcon->setPixmap(QPixmap(QStringLiteral(":/pic/widget/folder_unexpand.png")));
        const QString strText = lib.lLibId == 1
            ? tr("Root Library(%1)").arg(lib.nVehicleCount)
            : QStringLiteral("%1(%2)").arg(QString::fromStdString(lib.strLibName)).arg(lib.nVehicleCount);
        pLayout->addWidget(pRadio);
        pLayout->addWidget(pIcon);
        pLayout->addWidget(new QLabel(strText, pRow));
        pLayout->addStretch();
        pRadio->setChecked(lib.lLibId == m_lSelLibId);
        m_pLibGroup->addButton(pRadio);
        listWidget->setItemWidget(pItem, pRow);
    }
}

void VehicleConfigSelLib::SetSelectLib(const COMMON_ID& libId)
{
    if (libId <= 0)
        return;
    m_lSelLibId = libId;
    RefreshLibList();
}

void VehicleConfigSelLib::GetSelectList(CVehicleTaskInfo& task)
{
    for (int row = 0; row < listWidget->count(); ++row) {
        QListWidgetItem* pItem = listWidget->item(row);
        QWidget* pRow = listWidget->itemWidget(pItem);
        auto* pRadio = pRow ? pRow->findChild<QRadioButton*>() : nullptr;
        if (pRadio && pRadio->isChecked()) {
            task.lLibId = pItem->data(Qt::UserRole).toLongLong();
            return;
        }
    }
}
