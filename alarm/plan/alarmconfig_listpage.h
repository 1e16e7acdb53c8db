#pragma once
// The list page the plan list and the alarm-to-wall task list share: the
// tool row and the checked table (alarmconfig_listparts), the table's
// wiring, the refresh that keeps the scroll position and the editor run.

#include "alarmconfig_listparts.h"

#include "svc/core/beans_core.h"

#include <QWidget>

#include <functional>
#include <list>

class CheckedListModel;
class CustomIconBtn;
class DialogEx;
class QModelIndex;
class SearchEdit;
class TableViewEx;

class AlarmConfigListPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~AlarmConfigListPage() override;

    virtual void Refresh() = 0;

    TableViewEx* Table() const { return m_pTable; }
    CustomIconBtn* Button(const char* name) const;

public slots:
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);

protected:
    // Lays the page out (buttons in the context's texts) and connects the
    // subclass's on_<button>_clicked slots.
    void Setup(const char* context, const AlarmConfigList::ButtonSpec* buttons, std::size_t count);
    // Shows pModel (made on Table(), owned by the page) in the table.
    void ShowModel(CheckedListModel* pModel);
    // Refreshes through fnRead (which clears the list and reads it again,
    // returning the read's code), keeping the scroll position; on a failed
    // read nothing stays checked and the code is shown.
    void Reload(const std::function<int()>& fnRead);
    // Runs an editor whose read gave nLoadResult; refreshes when accepted.
    void RunEditor(DialogEx& oDlg, int nLoadResult);
    // The checked rows as the items of a batch call.
    std::list<CBatchTaskResult> CheckedItems() const;

private:
    CheckedListModel* m_pListModel = nullptr;
    TableViewEx* m_pTable = nullptr;
    SearchEdit* m_pSearch = nullptr;
};
