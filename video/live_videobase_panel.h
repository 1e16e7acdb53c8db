#pragma once
// Base of the live channel panels: a double click plays a camera (automatic
// stream) or the shown cameras below a container, a right click on a camera
// offers its streams, and two rename actions edit a camera's or a group's
// name. Keeps the registry of playing channels shared by the live view
// pages (channel -> pane windows) and repaints the registered panels when a
// channel starts or stops playing; the panes of the live screens feed it.

#include "svc/core/beans_core.h"
#include "trees/logic_device_panel.h"

#include <QList>
#include <QMap>
#include <QSet>

#include <list>

class QAction;
class QMenu;

class LiveVideoBasePanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    using Registry = QMap<CHN_ID, QSet<N_HWND>>;

    explicit LiveVideoBasePanel(QWidget* parent = nullptr);
    ~LiveVideoBasePanel() override;

    // The registry (GUI thread). A channel without windows has no entry.
    static void AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd);
    // Takes the window out of every entry; an emptied entry goes. Called
    // from another thread it is carried out on the GUI thread.
    static void RemovePlayingWnd(N_HWND hWnd);
    static const Registry& PlayingRegistry();
    // The panels repainted when the registry gains or loses a channel.
    static void RegisterPanel(QWidget* pPanel);
    static void UnregisterPanel(QWidget* pPanel);
    // Keeps the registry in step with the panes of the live screens (0, 2,
    // 3, 4); harmless when called again.
    static void FollowLivePanes();

    // For hosts and tests.
    CHN_ID GetSelChnId() const { return m_lSelChnId; }
    void SetSelChnId(CHN_ID lChnId) { m_lSelChnId = lChnId; }
    QMenu* LastStreamMenu() const { return m_pLastMenu; }
    // The menu of the camera (null when none is offered); the caller runs
    // and deletes it. Sets the selected channel.
    QMenu* BuildStreamMenu(CHN_ID lChnId);

signals:
    void play_stream(CHN_ID lChnId, int nStream);
    void play_group(std::list<CHN_ID>& lstChnId);

public slots:
    void OnMain();
    void OnSub();
    void OnThird();
    void OnModifyCamera();
    void OnModifyGroup();

    // Also reached from the favourites panel's connect_live.
    void onTreeItemDoubleClicked(QModelIndex& index) override;
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos) override;

private:
    static void RepaintPanels();

    QAction* m_pActMain = nullptr;
    QAction* m_pActSub = nullptr;
    QAction* m_pActThird = nullptr;
    QAction* m_pActRenameCamera = nullptr;
    QAction* m_pActRenameGroup = nullptr;
    CHN_ID m_lSelChnId = -1;
    QMenu* m_pLastMenu = nullptr;
};
