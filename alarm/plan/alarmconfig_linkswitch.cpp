/*
 * Edits the alarm output action as a table whose rows carry nothing but an output's id. Loading
 * replaces the whole table, and saving makes one bean per filled row, in row order.
 */
#include "alarmconfig_linkswitch.h"

#include "alarmlink_panels.h"

#include <QTableWidget>

AlarmConfigLinkSwitch::AlarmConfigLinkSwitch(QWidget* parent)
    : AlarmLinkTab(new LinkSwitchPanel, {QStringLiteral("√"), tr("Alarm Output")}, parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkSwitch"));
    resize(556, 300);
}

qint32 AlarmConfigLinkSwitch::OtherCount()
{
    // Stays 0 unless a directly connected slot writes the count through the reference.
    qint32 n = 0;
    emit link_switch_changed(n);
    return n;
}

void AlarmConfigLinkSwitch::AddChnRow(int nRow, qint64 lChnId)
{
    FillChannelCells(nRow, lChnId);
}

void AlarmConfigLinkSwitch::SetLinkActions(const std::list<CLinkSwitchBean>& lstSwitch)
{
    ClearTable();
    for (const CLinkSwitchBean& oSwitch : lstSwitch) {
        const int nRow = m_pTable->rowCount();
        m_pTable->insertRow(nRow);
        AddChnRow(nRow, oSwitch.m_lChnId);
    }
}

void AlarmConfigLinkSwitch::GetLinkActions(std::list<CLinkSwitchBean>& lstSwitch)
{
    lstSwitch.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        // A row with no item in its second column is left out of the result.
        if (!m_pTable->item(row, 1))
            continue;
        CLinkSwitchBean oSwitch;
        oSwitch.m_lChnId = RowId(row);
        lstSwitch.push_back(oSwitch);
    }
}
