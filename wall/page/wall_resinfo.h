#pragma once
// The "Video Wall" tab of the resource-number page: every wall with its
// number ("ID") and name, a keyword filter, check marks and, per row, an
// edit icon that opens the number editor (ChnlResEdit). Reloads on the wall
// notices (45) and the wall-number notices (82); a reload keeps the keyword
// and the sort but drops the check marks.

#include "svc/wall/beans_wall.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <list>

class SearchEdit;
class WallResModelEx;
class WallResViewEx;

class WallResInfo : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallResInfo(QWidget* parent = nullptr);
    ~WallResInfo() override;

    // Called by the page when it is set up; nothing to do.
    void ResetPage() {}

    // Library thread: passes wall and wall-number notices on as copies.
    void Update(CEventBean* pData) override;

    // For tests.
    WallResModelEx* Model() const { return m_pModel; }
    WallResViewEx* View() const { return latestTableView; }
    SearchEdit* Search() const { return oSearchEdit; }
    const QList<CVideoWallInfo>& Walls() const { return m_lstWall; }

signals:
    void report_event(const CEventBean& oEvent);

public slots:
    void OnEventReport(const CEventBean& oEvent);
    void OnEditWallInfo(int row);
    void on_Filter(QString str);
    void onViewHeaderClicked(int column);
    void mouseEnterTableView(QModelIndex index);

private:
    void LoadWalls();

    SearchEdit* oSearchEdit = nullptr;
    WallResViewEx* latestTableView = nullptr;
    WallResModelEx* m_pModel = nullptr;
    QList<CVideoWallInfo> m_lstWall;
    std::list<tagEventGroup> m_lstGroups;
};
