#pragma once
// Side panel of the wall page with the local inputs of the decoders behind
// the wall shown: one node per online decoder that drives a screen of the
// wall and has local inputs, its inputs below. Online inputs are dragged
// onto the wall (node type 18). Rebuilt on every wall switch and when the
// service reports decoder channels (40, 41) or this wall (45) changed.

#include "svc/device/beans_device.h"
#include "svc/observer.h"

#include <QString>
#include <QWidget>

#include <atomic>
#include <list>
#include <map>

class QFrame;
class QVBoxLayout;
class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class WallLocalChn : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallLocalChn(QWidget* parent = nullptr);
    ~WallLocalChn() override;

    // Shows the local inputs of the wall's decoders.
    void SetWall(qint64 lWallId);
    qint64 GetWall() const { return m_lWallId.load(); }

    // Service notices (library thread): only reads the code and the wall.
    void Update(CEventBean* pData) override;

    // For tests and hosts that look inside.
    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const;
    SearchEdit* GetSearchEdit() const;
    // The icon of a local input by interface kind and online state; empty
    // for an unknown kind.
    static QString InputIcon(int nInterfaceType, int nStatus);

signals:
    void update_signal();

public slots:
    void OnUpdate();
    void on_Filter(QString str);

private:
    struct Form
    {
        QVBoxLayout* verticalLayout_2 = nullptr;
        QFrame* frame = nullptr;
        QVBoxLayout* verticalLayout = nullptr;
        SearchEdit* oSearchEdit = nullptr;
        TreeViewEx* treeView = nullptr;
    };
    void SetupForm();
    void BuildTree();

    Form* ui = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    QString m_strFilter;
    std::map<qint64, CDeviceBean> m_mapDev;
    std::list<CChannelBean> m_lstChn;
    std::atomic<qint64> m_lWallId{-1};
};
