#pragma once
// "Map Resources": every map as a tree, the top-level maps at the root and
// under each map its hot spots, then its hot zones, recursively. A map is
// opened by a click, an element of the shown map located ("Locate"), a
// camera spot sent to the wall, and in edit mode a map deleted. The tree is
// rebuilt from the service: at once on a mode change, 500 ms after
// RefreshLater (requests in between give one rebuild).

#include <QMap>
#include <QWidget>

#include "svc/device/beans_device.h"
#include "svc/emap/beans_emap.h"

class QFrame;
class QLabel;
class QModelIndex;
class QPushButton;
class TreeItem;
class TreeModel;
class TreeViewEx;

class MapRelation : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kBtnLocate = 0,
        kBtnWall = 1,
        kDelayMs = 500
    };

    explicit MapRelation(QWidget* parent = nullptr);
    ~MapRelation() override;

    void SetReviewMode(bool bReview);
    bool IsReviewMode() const { return m_bReviewMode; }
    void RefreshLater();
    bool IsRefreshPending() const { return m_bRefreshPending; }
    // While held, rebuilds wait; the release runs one if any was asked for.
    void HoldRebuilds(bool bHold);
    void SetGisMapId(qint64 lId) { m_lGisMapId = lId; }
    qint64 GisMapId() const { return m_lGisMapId; }
    // Rebuilds so far, for tests and the benchmark.
    int RebuildCount() const { return m_nRebuilds; }

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return treeView; }
    QPushButton* DeleteButton() const { return btnDel; }
    QPushButton* EditButton() const { return btnEdit; }

public slots:
    void InitModel();
    void OnSetCurrentMap(CEmapBean& oMap);
    void on_pushTreeItemButton(long n, QModelIndex& index);
    void OnMouseOverTreeButton(int n);
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

signals:
    void sel_map(COMMON_ID lMapId);
    void find_point(COMMON_ID lId);
    void sig_livetowall(COMMON_ID lChnId);
    void sigDeleteMap(COMMON_ID lId);

private:
    // One rebuild's reads of a spot's channel and link check, made once.
    struct SpotInfo
    {
        bool bShown = false;
        CChannelBean oChn;
    };
    TreeItem* AddElement(const CEmapPointBean& oElement, TreeItem* pParent, const SpotInfo* pSpot);
    TreeItem* AddElementNode(const CEmapPointBean& oElement, TreeItem* pParent, const SpotInfo* pSpot);
    void AddChildren(const std::list<CEmapPointBean>& lstChildren, TreeItem* pNode);
    static QString FindIconFile(const CEmapPic& oPic);

    QFrame* frame = nullptr;
    QFrame* oTitle = nullptr;
    QLabel* label = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDel = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    bool m_bReviewMode = false;
    CEmapBean m_oCurMap;
    bool m_bRefreshPending = false;
    bool m_bHeld = false;
    bool m_bHeldRebuild = false;
    qint64 m_lGisMapId = -1;
    int m_nRebuilds = 0;
};
