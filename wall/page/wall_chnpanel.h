#pragma once
// Resource panel of the wall pages: a thin tool strip ("Group Management"
// on the left, hidden until a page asks for it; "Play on Screen" and "Play
// on Wall" on the right) above the wall channel tree. The tree's signals
// are passed on under the panel's own names, so a page connects to the
// panel alone.

#include "svc/core/beans_core.h"

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class WallChannelPanel;

class WallChnPanel : public QWidget
{
    Q_OBJECT
public:
    // bAsync: the tree is built on a worker (DevicePanel::SetAsyncBuild).
    explicit WallChnPanel(QWidget* parent = nullptr, bool bAsync = false);
    ~WallChnPanel() override;

    // Reads the decoders' capability again and returns the tree.
    WallChannelPanel* GetChannelPanel();
    void ShowGroupManage(bool bShow = true);
    void HidePlayBtn();

signals:
    void WallToSel();
    void WallToAll();
    void WallGroupManage();
    void open_collect_dialog(CHN_ID lChnId);
    void del_collect_chn(CHN_ID lChnId);
    void hide_chn_col_btn(bool bNeed);
    void sigDoublePlayToSelScreen(CHN_ID lChnId);

private:
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QFrame* frame = nullptr;
        QHBoxLayout* horizontalLayout_3 = nullptr;
        QPushButton* btnGroupManage = nullptr;
        QLabel* labGroupManage = nullptr;
        QSpacerItem* spacer = nullptr;
        QPushButton* btnToSel = nullptr;
        QPushButton* btnToAll = nullptr;
        WallChannelPanel* oGroup = nullptr;
    };
    void SetupForm(bool bAsync);

    Form* ui = nullptr;
};

// The panel with its tree built on a worker, for forms that make it without
// arguments.
class WallAsyncChnPanel : public WallChnPanel
{
public:
    explicit WallAsyncChnPanel(QWidget* parent = nullptr)
        : WallChnPanel(parent, true)
    {
    }
};
