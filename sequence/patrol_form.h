#pragma once
// The sequence resource page (page 12): every sequence with a keyword
// filter; add, edit and delete through the sequence dialog and the
// service. The list follows the service's sequence notices.

#include "framework/pageform.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/observer.h"

#include <QList>

class CustomIconBtn;
class PatrolModel;
class SearchEdit;
class TableViewEx;

class PatrolForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit PatrolForm(QWidget* parent = nullptr);
    ~PatrolForm() override;

    void InitPage() override {}
    void Update(CEventBean* pEvent) override;

    // For tests.
    PatrolModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return oTableView; }
    SearchEdit* Search() const { return oSearchEdit; }
    const QList<CPatrolBean>& Patrols() const { return m_lstPatrol; }

signals:
    void report_event(const CEventBean& oEvent);

public slots:
    void OnReportEvent();
    void onTableViewHeaderClicked(int nColumn);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();

private:
    void LoadList();
    void BatchEnable(int nEnable);
    // The checked sequences as the items of a batch call, in list order.
    std::list<CBatchTaskResult> CheckedItems() const;

    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnEdit = nullptr;
    CustomIconBtn* btnDel = nullptr;
    CustomIconBtn* btnEnable = nullptr;
    CustomIconBtn* btnDisable = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TableViewEx* oTableView = nullptr;
    QList<CPatrolBean> m_lstPatrol;
    PatrolModel* m_pModel = nullptr;
};
