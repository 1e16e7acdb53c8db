/*
 * Creates the widgets of one route row and reloads its preset list from the service each time the
 * list is about to open.
 */
#include "tablerowdata.h"

#include "presetcmb_intabwgt.h"
#include "ptz_notice.h"

#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QCheckBox>
#include <QWidget>

TableRowData::TableRowData()
{
    m_pCheck = new QCheckBox;
    m_pPresetCmb = new PresetCmbInTabWgt;
    m_pPresetCmb->setObjectName(QStringLiteral("QComboBox"));
    m_pPauseEdit = new CustomEdit(nullptr);
    m_pPauseEdit->SetNumRange(1800, 5, nullptr);
    m_pPauseEdit->setText(QStringLiteral("10"));
    m_pOperateWgt = new QWidget;
    // The direct call finishes inside the emit, so the new entries are there when the popup is
    // drawn.
    connect(m_pPresetCmb, &PresetCmbInTabWgt::showPresetList, this, &TableRowData::getPresetList, Qt::DirectConnection);
}

bool TableRowData::FillPresets(std::list<CResourceBean> lstPreset)
{
    for (const CResourceBean& p : lstPreset) {
        const int nNo = static_cast<int>(p.lId);
        m_pPresetCmb->addItem(PtzItemText(nNo, QString::fromStdString(p.strName)), nNo);
    }
    // Adding to an empty combo box selects its first entry; -1 leaves the choice open.
    m_pPresetCmb->setCurrentIndex(-1);
    return true;
}

void TableRowData::getPresetList()
{
    m_pPresetCmb->clear();
    std::list<CResourceBean> lstPreset;
    // On failure a notice appears and whatever the list holds is still filled in.
    PtzCheck(CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, lstPreset));
    FillPresets(lstPreset);
}
