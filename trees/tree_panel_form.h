#pragma once

#include <QMargins>

#include <initializer_list>

class QBoxLayout;
class QFrame;
class QPushButton;
class QVBoxLayout;
class QWidget;
class QString;
class SearchEdit;
class TreeItem;
class TreeViewEx;

// The body shared by the scene, plan and patrol side panels: a search box
// over a tree, in a "framePanel" frame.
struct SearchTreePanel {
    QFrame* pFrame = nullptr;
    QVBoxLayout* pLayout = nullptr;
    SearchEdit* pSearch = nullptr;
    TreeViewEx* pTree = nullptr;
};

// Builds the body on pOwner and appends it to pOuter. A negative margin side
// keeps the style's margin.
SearchTreePanel AddSearchTreePanel(QWidget* pOwner, QBoxLayout* pOuter, int nSpacing, QMargins margins);

// Starts pRow as a tight right-aligned row and fills it with new buttons on
// pButtonParent, in the given order.
void AddRightButtonRow(QBoxLayout* pRow, QWidget* pButtonParent, std::initializer_list<QPushButton**> buttons);

// The style sheet names of a panel's heading frame and its add / edit /
// delete buttons.
void NameSceneButtons(QFrame* pFrame, QPushButton* pAdd, QPushButton* pEdit, QPushButton* pDel);

// The look of a sequence plan row by its play state (0 running, 2 paused,
// else stopped): the sign icon ":pic/tree_node/<prefix>_playing_sign.png",
// "_pause_sign" or "_stop_sign"; the play button (the pause picture while
// running) and, while running or paused, the stop button, each with the same
// picture when hovered.
void SetPlanRowLook(TreeItem& item, int nState, const QString& strSignPrefix, int nPlayBtn, int nStopBtn);
