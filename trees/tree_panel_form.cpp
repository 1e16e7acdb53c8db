/*
 * Holds the layout and styling steps that several side panels share. The builders create widgets
 * under the parent they are given and hand the pointers back, leaving signals, models and button
 * captions to the caller. SetPlanRowLook works on a single tree node instead and derives its icon
 * and buttons from the play state.
 */
#include "tree_panel_form.h"

#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeviewex.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>

SearchTreePanel AddSearchTreePanel(QWidget* pOwner, QBoxLayout* pOuter, int nSpacing, QMargins margins)
{
    SearchTreePanel parts;
    parts.pFrame = new QFrame(pOwner);
    parts.pFrame->setObjectName(QStringLiteral("framePanel"));
    parts.pLayout = new QVBoxLayout(parts.pFrame);
    parts.pLayout->setSpacing(nSpacing);
    // Read before the override below, while the layout still reports the style's margins. Margins
    // of (0, -1, 0, -1) thus give 0 at the left and right and the style's values at the top and
    // bottom.
    const QMargins styleMargins = parts.pLayout->contentsMargins();
    parts.pLayout->setContentsMargins(margins.left() < 0 ? styleMargins.left() : margins.left(),
                                      margins.top() < 0 ? styleMargins.top() : margins.top(),
                                      margins.right() < 0 ? styleMargins.right() : margins.right(),
                                      margins.bottom() < 0 ? styleMargins.bottom() : margins.bottom());
    parts.pSearch = new SearchEdit(parts.pFrame);
    parts.pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    parts.pTree = new TreeViewEx(parts.pFrame);
    parts.pTree->setObjectName(QStringLiteral("treeView"));
    parts.pTree->setFrameShape(QFrame::NoFrame);
    parts.pTree->setTabKeyNavigation(false);
    parts.pTree->setDropIndicatorShown(false);
    parts.pTree->setRootIsDecorated(true);
    parts.pLayout->addWidget(parts.pSearch);
    parts.pLayout->addWidget(parts.pTree);
    pOuter->addWidget(parts.pFrame);
    return parts;
}

// Each entry is the address of the caller's pointer, which is overwritten with the new button; it
// must not be null. The leading stretch takes the spare width and so pushes the buttons to the
// right.
void AddRightButtonRow(QBoxLayout* pRow, QWidget* pButtonParent, std::initializer_list<QPushButton**> buttons)
{
    pRow->setSpacing(0);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->addStretch();
    for (QPushButton** ppBtn : buttons) {
        *ppBtn = new QPushButton(pButtonParent);
        pRow->addWidget(*ppBtn);
    }
}

void NameSceneButtons(QFrame* pFrame, QPushButton* pAdd, QPushButton* pEdit, QPushButton* pDel)
{
    pFrame->setObjectName(QStringLiteral("ScenePanelFrame"));
    pAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    pEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    pDel->setObjectName(QStringLiteral("ScenebtnDel"));
}

// With state 2 and prefix "seq" the icon is ":pic/tree_node/seq_pause_sign.png", and the row gets
// the start picture under nPlayBtn, then the stop button. With state 1 the icon ends in
// "_stop_sign.png" and only the start button is there.
void SetPlanRowLook(TreeItem& item, int nState, const QString& strSignPrefix, int nPlayBtn, int nStopBtn)
{
    const bool bRunning = nState == 0;
    const bool bPaused = nState == 2;
    const char* szSign = bRunning ? "playing" : (bPaused ? "pause" : "stop");
    item.SetIcon(QStringLiteral(":pic/tree_node/%1_%2_sign.png").arg(strSignPrefix, QLatin1String(szSign)));
    QList<QPair<int, QString>> lstButtons;
    lstButtons << qMakePair(nPlayBtn, bRunning ? QStringLiteral(":pic/tree/pause_viewplan.png")
                                               : QStringLiteral(":pic/tree/start_viewplay.png"));
    if (bRunning || bPaused)
        lstButtons << qMakePair(nStopBtn, QStringLiteral(":pic/tree/stop_viewplan.png"));
    // Hover pictures are matched to buttons by position, so this list is built from the finished
    // button list.
    QStringList lstHover;
    for (const auto& btn : lstButtons)
        lstHover << btn.second;
    item.SetButtons(lstButtons);
    item.SetHoverIcons(lstHover);
}
