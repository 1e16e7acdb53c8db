#pragma once
// The picker of the plan dialog: the scenes of one wall (scene plans) or
// all views (view plans) as a flat checkable tree under a keyword box.

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <list>

class SearchEdit;
class TreeModel;
class TreeViewEx;

// A scene or view picked for a plan.
struct CPlanCheckItem
{
    int nId = -1;
    QString strName;
};

class PatrolPlanCheckPanel : public QWidget
{
    Q_OBJECT
public:
    PatrolPlanCheckPanel(QWidget* parent = nullptr, int nPlanType = 0);
    ~PatrolPlanCheckPanel() override;

    void SetWallId(qint64 lWallId);
    void SetPlanType(int nPlanType);
    void ReloadTree();
    void GetCheckedItems(std::list<CPlanCheckItem>& lstOut);

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return treeView; }

signals:
    void dbclick_item(int nId, QString& strName);

public slots:
    void on_Filter(QString str);
    void on_DbClickTreeItemButton(QModelIndex& index);

private:
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    qint64 m_lWallId = -1;
    int m_nPlanType = 0;
};
