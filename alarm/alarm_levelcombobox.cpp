/*
 * A combo box whose drop-down list carries check boxes as item widgets. The level boxes hold the
 * selection; the edit line and the "Select All" box are derived from them after a click on a
 * level, while a click on "Select All" writes to the level boxes.
 */
#include "alarm_levelcombobox.h"

#include "alarm_levelcheck.h"

#include "widgets/buttons/customcheck.h"

#include <QLineEdit>
#include <QListWidget>

AlarmLevelComboBox::AlarmLevelComboBox(QWidget* parent) : QComboBox(parent)
{
    m_pListWidget = new QListWidget(this);
    m_pLineEdit = new QLineEdit(this);
    m_pLineEdit->setReadOnly(true);
    // A QListWidget works only with its own model, so the combo box takes that model first and the
    // view afterwards.
    setModel(m_pListWidget->model());
    setView(m_pListWidget);
    setLineEdit(m_pLineEdit);
    BuildItems();
    // Needs the boxes from BuildItems; they start checked, so the text starts as "1; 2; 3; 4; 5;
    // ".
    UpdateText();
}

void AlarmLevelComboBox::BuildItems()
{
    auto* pAllItem = new QListWidgetItem(m_pListWidget);
    pAllItem->setData(Qt::UserRole, -1);
    m_pCheckAll = new CustomCheck(this);
    m_pCheckAll->setText(tr("Select All"));
    m_pCheckAll->setChecked(true);
    m_pCheckAll->setContentsMargins(9, 0, 9, 0);
    connect(m_pCheckAll, QOverload<bool>::of(&CustomCheck::clicked), this, &AlarmLevelComboBox::OncheckAll);
    m_pListWidget->setItemWidget(pAllItem, m_pCheckAll);
    for (int nLevel = 0; nLevel < 5; ++nLevel) {
        auto* pItem = new QListWidgetItem(m_pListWidget);
        pItem->setData(Qt::UserRole, nLevel);
        auto* pCheck = new AlarmLevelCheck(nLevel, this);
        pCheck->setChecked(true);
        pCheck->setContentsMargins(9, 0, 9, 0);
        connect(pCheck, &AlarmLevelCheck::clicked, this, &AlarmLevelComboBox::OnCheckStateChanged);
        m_pListWidget->setItemWidget(pItem, pCheck);
    }
}

// The level rows' boxes in row order.
static QList<AlarmLevelCheck*> levelChecks(QListWidget* pList)
{
    QList<AlarmLevelCheck*> lst;
    for (int i = 0; i < pList->count(); ++i) {
        // The cast skips the "Select All" row, whose widget is a plain CustomCheck.
        if (auto* pCheck = qobject_cast<AlarmLevelCheck*>(pList->itemWidget(pList->item(i))))
            lst << pCheck;
    }
    return lst;
}

// Replaces the list's content. The levels count from 0, so the text "1; 3; " stands for 0 and 2
// here.
void AlarmLevelComboBox::GetCheckedLevels(QList<int>& lstLevels) const
{
    lstLevels.clear();
    for (AlarmLevelCheck* pCheck : levelChecks(m_pListWidget)) {
        if (pCheck->isChecked())
            lstLevels << pCheck->GetLevel();
    }
}

bool AlarmLevelComboBox::IsAllChecked() const
{
    for (AlarmLevelCheck* pCheck : levelChecks(m_pListWidget)) {
        if (!pCheck->isChecked())
            return false;
    }
    return true;
}

void AlarmLevelComboBox::UpdateText()
{
    QString strText;
    for (AlarmLevelCheck* pCheck : levelChecks(m_pListWidget)) {
        if (pCheck->isChecked())
            strText += QString::number(pCheck->GetLevel() + 1) + QStringLiteral("; ");
    }
    m_pLineEdit->setText(strText);
}

void AlarmLevelComboBox::OnCheckStateChanged()
{
    m_pCheckAll->setChecked(IsAllChecked());
    UpdateText();
}

void AlarmLevelComboBox::OncheckAll(bool bChkAll)
{
    for (AlarmLevelCheck* pCheck : levelChecks(m_pListWidget))
        pCheck->setChecked(bChkAll);
    // setChecked emits no click, so the text has to be refreshed here.
    UpdateText();
}
