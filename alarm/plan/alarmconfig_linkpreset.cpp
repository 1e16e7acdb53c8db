/*
 * Edits the preset action as a table with a channel and a preset box in each row. SetLinkActions
 * rebuilds the rows from the beans and GetLinkActions reads them back, with 0 as the number behind
 * the blank entry in both directions.
 */
#include "alarmconfig_linkpreset.h"

#include "alarmlink_panels.h"

#include "widgets/inputs/presetcombobox.h"

#include <QComboBox>
#include <QTableWidget>

AlarmConfigLinkPreset::AlarmConfigLinkPreset(QWidget* parent)
    : AlarmLinkTab(new LinkPresetPanel, {QStringLiteral("√"), tr("Channel"), tr("Preset")}, parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkPreset"));
    resize(556, 300);
}

qint32 AlarmConfigLinkPreset::OtherCount()
{
    qint32 n = 0;
    emit link_preset_changed(n);
    return n;
}

void AlarmConfigLinkPreset::AddChnRow(int nRow, qint64 lChnId)
{
    // Rows that come without a preset number start on the blank entry.
    AddChnRow(nRow, lChnId, 0);
}

void AlarmConfigLinkPreset::AddChnRow(int nRow, qint64 lChnId, int nPresetNo)
{
    FillChannelCells(nRow, lChnId);
    auto* pBox = new PresetComboBox(lChnId, m_pTable);
    // The number is stored as item data as well as text, since reading back uses the data: a
    // stored 7 shows "7" and returns 7.
    if (nPresetNo != 0)
        pBox->addItem(QString::number(nPresetNo), nPresetNo);
    else
        pBox->addItem(QStringLiteral(" "), 0);
    pBox->setCurrentIndex(0);
    m_pTable->setCellWidget(nRow, 2, pBox);
}

void AlarmConfigLinkPreset::SetLinkActions(const std::list<CLinkPresetBean>& lstPreset)
{
    ClearTable();
    for (const CLinkPresetBean& oPreset : lstPreset) {
        const int nRow = m_pTable->rowCount();
        m_pTable->insertRow(nRow);
        AddChnRow(nRow, oPreset.m_lChnId, oPreset.m_nPresetNo);
    }
}

void AlarmConfigLinkPreset::GetLinkActions(std::list<CLinkPresetBean>& lstPreset)
{
    lstPreset.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (!m_pTable->item(row, 1))
            continue;
        CLinkPresetBean oPreset;
        oPreset.m_lChnId = RowId(row);
        // With no current entry the index is -1 and the preset is saved as 0.
        if (auto* pBox = qobject_cast<QComboBox*>(m_pTable->cellWidget(row, 2)))
            oPreset.m_nPresetNo = pBox->currentIndex() >= 0 ? pBox->currentData(Qt::UserRole).toInt() : 0;
        lstPreset.push_back(oPreset);
    }
}
