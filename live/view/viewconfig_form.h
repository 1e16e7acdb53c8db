#pragma once
// The view management page (page 9): the operators' views with check marks,
// a keyword filter, and Add, Edit and Delete. Adding and changing happen in
// the view editor; the list reloads only on the service's views notice
// (group 10, code 63).

#include "framework/pageform.h"
#include "svc/view/beans_view.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>

class CustomIconBtn;
class SearchEdit;
class TableViewEx;
class ViewConfigModel;

class ViewConfigForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit ViewConfigForm(QWidget* parent = nullptr);
    ~ViewConfigForm() override;

    void InitPage() override {}
    void Update(CEventBean* pEvent) override;
    void RefreshList();

    // For tests.
    ViewConfigModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return oTableView; }
    SearchEdit* Search() const { return oSearchEdit; }
    const QList<CViewBean>& Views() const { return m_lstView; }

signals:
    void report_event(const CEventBean& oEvent);

public slots:
    void onTableViewHeaderClicked(int nColumn);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void OnReportEvent(const CEventBean& oEvent);

private:
    QList<CViewBean> m_lstView;
    ViewConfigModel* m_pModel = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnEdit = nullptr;
    CustomIconBtn* btnDel = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TableViewEx* oTableView = nullptr;
};
