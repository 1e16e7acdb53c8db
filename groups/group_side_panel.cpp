/*
 * Builds the frames of the group import dialogs and sorts device kinds for their trees.
 * MakeGroupDialogRow installs the dialog's layout and returns the row into which callers put the
 * frames from MakeGroupSidePanel. The widgets belong to their Qt parents, so the returned struct
 * holds plain pointers and can be copied freely.
 */
#include "group_side_panel.h"

#include "framework/dialogex.h"
#include "trees/searchedit.h"
#include "trees/treeviewex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

QHBoxLayout* MakeGroupDialogRow(QWidget* pDialog, const QString& strLayoutName)
{
    auto* pTop = new QVBoxLayout(pDialog);
    pTop->setObjectName(strLayoutName);
    // Keeps the title strip's height free at the top, because this layout covers the dialog from
    // its upper edge; the row below takes the remaining height.
    pTop->addSpacerItem(new QSpacerItem(735, DialogEx::kTitleHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    pTop->addLayout(pRow, 1);
    return pRow;
}

GroupSidePanel MakeGroupSidePanel(QWidget* pParent, const QString& strLabelName, const QString& strLabel,
                                  const QString& strFilterName, const QString& strTreeName, int nHeaderSpacing)
{
    GroupSidePanel o;
    o.pFrame = new QFrame(pParent);
    o.pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pBox = new QVBoxLayout(o.pFrame);
    pBox->setSpacing(2);
    pBox->setContentsMargins(0, 0, 0, 0);
    auto* pTopFrame = new QFrame(o.pFrame);
    pTopFrame->setObjectName(QStringLiteral("PanelCtrl"));
    pTopFrame->setFixedHeight(25);
    o.pHeader = new QHBoxLayout(pTopFrame);
    o.pHeader->setSpacing(nHeaderSpacing);
    o.pHeader->setContentsMargins(6, 0, 8, 0);
    auto* pLabel = new QLabel(strLabel, pTopFrame);
    pLabel->setObjectName(strLabelName);
    o.pHeader->addWidget(pLabel);
    pBox->addWidget(pTopFrame);
    o.pFilter = new SearchEdit(o.pFrame);
    o.pFilter->setObjectName(strFilterName);
    o.pFilter->setMinimumHeight(25);
    pBox->addWidget(o.pFilter);
    o.pTree = new TreeViewEx(o.pFrame);
    o.pTree->setObjectName(strTreeName);
    o.pTree->setFrameShape(QFrame::NoFrame);
    pBox->addWidget(o.pTree, 1);
    return o;
}

bool IsGroupIpcKind(int nDevType)
{
    return nDevType == 2 || nDevType == 36868;
}

// Both ends of the range count, so 36868 is an IPC kind for IsGroupIpcKind and gets the overlay
// too.
QStringList GroupDevOverlay(int nDevType)
{
    if (nDevType >= 36867 && nDevType <= 36871)
        return {QStringLiteral(":/pic/status/cloud_sign.png")};
    return {};
}
