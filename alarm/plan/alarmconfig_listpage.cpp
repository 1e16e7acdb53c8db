/*
 * Carries the common behaviour of a list page with a checked table. A subclass calls Setup first,
 * which creates the table, then builds its model on that table and hands it to ShowModel. After
 * that its Refresh goes through Reload, and editors run through RunEditor.
 */
#include "alarmconfig_listpage.h"

#include "checkedlist_model.h"
#include "plan_notice.h"

#include "framework/dialogex.h"
#include "framework/tableviewex.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QHeaderView>
#include <QScrollBar>

AlarmConfigListPage::~AlarmConfigListPage()
{
    // The table is a child widget and outlives this body, so it lets go of the model before the
    // model is deleted.
    if (m_pTable)
        m_pTable->setModel(nullptr);
    delete m_pListModel;
}

void AlarmConfigListPage::Setup(const char* context, const AlarmConfigList::ButtonSpec* buttons,
                                std::size_t count)
{
    const AlarmConfigList::Parts parts = AlarmConfigList::Build(this, context, buttons, count);
    m_pSearch = parts.pSearch;
    m_pTable = parts.pTable;
    // Matches slots to children by object name, so the buttons must exist by now. Setup belongs in
    // the subclass constructor's body, where metaObject() already knows the subclass's slots.
    QMetaObject::connectSlotsByName(this);
}

void AlarmConfigListPage::ShowModel(CheckedListModel* pModel)
{
    m_pListModel = pModel;
    m_pTable->setModel(m_pListModel);
    // The header has sections to size only once the model is set.
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 150);
    m_pTable->setColumnWidth(2, 150);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    connect(m_pTable, &QAbstractItemView::entered, this, &AlarmConfigListPage::mouseEnterEncView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigListPage::onAlarmTableViewHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AlarmConfigListPage::onFilter);
}

CustomIconBtn* AlarmConfigListPage::Button(const char* name) const
{
    return findChild<CustomIconBtn*>(QLatin1String(name));
}

void AlarmConfigListPage::Reload(const std::function<int()>& fnRead)
{
    // Taken before the read changes the rows. setValue limits it to the new range: 40 in a list
    // that now scrolls to 25 ends at 25.
    const int nScroll = m_pTable->verticalScrollBar()->value();
    const int nRet = fnRead();
    if (nRet != 0) {
        // Nothing is shown, so nothing stays checked either.
        m_pListModel->Checked().clear();
        m_pListModel->Refresh();
        PlanNotice::WarnCode(nRet);
        return;
    }
    m_pListModel->Refresh();
    m_pListModel->Checked().clear();
    m_pTable->verticalScrollBar()->setValue(nScroll);
}

void AlarmConfigListPage::RunEditor(DialogEx& oDlg, int nLoadResult)
{
    if (nLoadResult != 0) {
        PlanNotice::WarnCode(nLoadResult);
        return;
    }
    if (oDlg.exec() == QDialog::Accepted)
        Refresh();
}

std::list<CBatchTaskResult> AlarmConfigListPage::CheckedItems() const
{
    std::list<CBatchTaskResult> lstItem;
    for (qint64 lId : m_pListModel->Checked()) {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        lstItem.push_back(oItem);
    }
    return lstItem;
}

void AlarmConfigListPage::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pListModel->CheckAll();
}

void AlarmConfigListPage::mouseEnterEncView(QModelIndex index)
{
    m_pListModel->SetHoverRow(index.row());
}

void AlarmConfigListPage::onFilter(QString str)
{
    m_pListModel->Filter(str);
}
