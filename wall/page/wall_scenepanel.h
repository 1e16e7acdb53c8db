#pragma once
// The saved scenes of one wall as a filtered list with a start button per
// scene and Add, Edit and Delete. The panel changes nothing itself: its
// holder receives the requests as signals and calls the service. The list
// follows the wall notices 45 and 46 of its wall. In plan mode (the KVM wall
// page) its warnings speak of plans.

#include "svc/wall/beans_wall.h"
#include "svc/observer.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <atomic>
#include <list>

class QFrame;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class WallScenePanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallScenePanel(QWidget* parent = nullptr);
    ~WallScenePanel() override;

    void Update(CEventBean* pEvent) override;

    void SetWallId(WALL_ID lWallId);
    void SetButtonsVisible(bool bVisible);
    void SetPlanMode(bool bPlanMode);

    // Whether a scene may be started from this panel (start button and
    // double-click): not on an operator wall whose scene control is not 2.
    bool IsStartAllowed() const { return m_bStartAllowed; }

    // For tests.
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return treeView; }

signals:
    void switch_scene(COMMON_ID lSceneId);
    void add_scene(COMMON_ID lCount);
    void edit_scene(COMMON_ID lSceneId);
    void del_scene(COMMON_ID lSceneId);
    void report_event(const CEventBean& oEvent);

private slots:
    void On_pushTreeItemButton(long nBtn, QModelIndex& index);
    void OnMouseOverTreeButton(int nBtn);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void OnEventReport(const CEventBean& oEvent);
    void OnFilter(QString strText);
    void onTreeItemDoubleClicked(QModelIndex& index);

private:
    void UpdateButtons();
    void LoadSceneList();
    void StartScene(const QModelIndex& index);
    // The selected scene's id, or a warning and false.
    bool SelectedScene(qint64& lSceneId);

    QFrame* frame = nullptr;
    QWidget* oButtons = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDel = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;

    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    // Set on the GUI thread, read by Update on the library's.
    std::atomic<qint64> m_lWallId{-1};
    std::list<CVideoWallSceneInfo> m_lstScene;
    bool m_bPlanMode = false;
    bool m_bStartAllowed = false;
};
