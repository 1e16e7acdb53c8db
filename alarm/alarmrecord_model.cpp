/*
 * Answers the view straight from the list behind m_pListShow, so a row number holds just until the
 * owner changes that list. Checks are kept by alarm id and therefore stay with their alarm when
 * rows move. The level filter removes nothing from the list: Filter hides rows in the table, and
 * ToggleCheckAll uses the same IsRowShown test to pass over them.
 */
#include "alarmrecord_model.h"

#include "alarmrecord_form.h"

#include <QAbstractItemView>
#include <QTableView>

ALarmRecordModelEx::ALarmRecordModelEx(QAbstractItemView* pView, QList<CAlarmBean>* pListShow, QObject* parent)
    : ModelEx(pView, parent), m_pListShow(pListShow)
{
    m_lstHeader << QStringLiteral("√") << tr("Alarm Time") << tr("Alarm Source") << tr("Alarm Type")
                << tr("Alarm Level") << tr("Remarks") << tr("Preview");
    // All five levels are let in at the start. SetLevels just stores a new choice; Filter has to
    // run afterwards to apply it to the table.
    m_listLevel = {0, 1, 2, 3, 4};
    connect(this, &ModelEx::changePos, this, &ALarmRecordModelEx::OnChangePos);
}

int ALarmRecordModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pListShow->size();
}

int ALarmRecordModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 7;
}

QVariant ALarmRecordModelEx::data(const QModelIndex& index, int role) const
{
    // The list can shrink while the view still holds an index, so the row is checked before at()
    // is used.
    if (!index.isValid() || index.row() >= m_pListShow->size())
        return QVariant();
    const CAlarmBean& a = m_pListShow->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_setChecked.count(a.lAlarmId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return QString();
        case 1:
            return QString::fromStdString(a.strAlarmTime);
        case 2:
            return QString::fromStdString(a.strSource);
        case 3:
            return AlarmRecordForm::GetAlarmTypeText(false, a.nAlarmType, a.nSubType);
        // Level, remarks and preview have no display text here.
        default:
            return QVariant();
        }
    }
    // The preview column reports through UserRole whether the alarm has a picture.
    if (role == Qt::UserRole && index.column() == 6)
        return a.bHasPicture;
    return ModelEx::data(index, role);
}

bool ALarmRecordModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pListShow->size())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    // The row is turned into an id here, since the row may belong to another alarm later.
    const qint64 lId = m_pListShow->at(index.row()).lAlarmId;
    if (value.toInt() == Qt::Checked)
        m_setChecked.insert(lId);
    else if (value.toInt() == Qt::Unchecked)
        m_setChecked.erase(lId);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

bool ALarmRecordModelEx::IsRowShown(int nRow) const
{
    return nRow >= 0 && nRow < m_pListShow->size() && m_listLevel.contains(m_pListShow->at(nRow).nLevel);
}

void ALarmRecordModelEx::Filter(QString strKey)
{
    m_strFilter = strKey;
    auto* pTable = qobject_cast<QTableView*>(GetView());
    if (!pTable)
        return;
    // The hidden state belongs to the row number, not to the alarm, so every row is set again, the
    // shown ones too.
    for (int nRow = 0; nRow < m_pListShow->size(); ++nRow)
        pTable->setRowHidden(nRow, !IsRowShown(nRow));
}

bool ALarmRecordModelEx::HasPicture(int nRow) const
{
    return nRow >= 0 && nRow < m_pListShow->size() && m_pListShow->at(nRow).bHasPicture;
}

void ALarmRecordModelEx::ToggleCheckAll()
{
    std::set<qint64> setVisible;
    for (int nRow = 0; nRow < m_pListShow->size(); ++nRow) {
        if (IsRowShown(nRow))
            setVisible.insert(m_pListShow->at(nRow).lAlarmId);
    }
    // With ids 5 and 7 visible, a checked set of {5} becomes {5, 7}, and {5, 7} becomes empty. A
    // checked id that is now hidden makes the sets differ, so the visible ids replace the whole
    // set.
    if (!setVisible.empty() && setVisible == m_setChecked)
        m_setChecked.clear();
    else
        m_setChecked = std::move(setVisible);
    Refresh();
}

std::list<qint64> ALarmRecordModelEx::CheckedIds() const
{
    return std::list<qint64>(m_setChecked.begin(), m_setChecked.end());
}

void ALarmRecordModelEx::OnChangePos(int nRow1, int nRow2)
{
    // Both rows must exist before the swap. It changes the order in the owner's list itself, while
    // the checks, kept by id, need no change.
    if (nRow1 >= 0 && nRow2 >= 0 && nRow1 < m_pListShow->size() && nRow2 < m_pListShow->size())
        m_pListShow->swapItemsAt(nRow1, nRow2);
}
