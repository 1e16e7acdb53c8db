#pragma once
// The framed side of the group import dialogs: a title strip with a label,
// a search box and a tree below it.

#include <QString>
#include <QStringList>

class QFrame;
class QHBoxLayout;
class QWidget;
class SearchEdit;
class TreeViewEx;

struct GroupSidePanel
{
    QFrame* pFrame = nullptr;
    QHBoxLayout* pHeader = nullptr; // the title strip's row; callers add stretch and buttons
    SearchEdit* pFilter = nullptr;
    TreeViewEx* pTree = nullptr;
};

// The body of a group import dialog below its title strip: one row that
// takes the height.
QHBoxLayout* MakeGroupDialogRow(QWidget* pDialog, const QString& strLayoutName);

GroupSidePanel MakeGroupSidePanel(QWidget* pParent, const QString& strLabelName, const QString& strLabel,
                                  const QString& strFilterName, const QString& strTreeName, int nHeaderSpacing);

// IPC kinds: their cameras are listed under "IPC" by themselves.
bool IsGroupIpcKind(int nDevType);
// The overlay icons of a row of a device of the kind: the cloud sign for the
// cloud devices' kinds, else none.
QStringList GroupDevOverlay(int nDevType);
