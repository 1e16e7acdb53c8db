#pragma once

#include "framework/popmsg.h"
// The operations on organisation groups that the group management dialog
// and the device management page's group tree share: a new group under a
// group, a new name, the deletion of a group with everything below it, with
// their dialogs, checks and notices.

#include <QCoreApplication>
#include <QString>

#include <list>

class QWidget;

class GroupOrgOps
{
    Q_DECLARE_TR_FUNCTIONS(GroupTkImport)
public:
    enum
    {
        kOrgTypeChannel = 2,
        kOrgTypeKvm = 8,
        kMaxLevel = 5,          // a top-level group is level 1
        kLastDefaultOrgId = 5   // 1..5 are the service's default organisations
    };

    // The depth of a group (top level 1, 0 for id 0) counted up its parents;
    // false when a group of the chain cannot be read or the chain is longer
    // than any group may be (a parent cycle among them).
    static bool GroupDepth(qint64 orgId, int& nDepth);
    // The group and every group below it of the type, parents before
    // children; false (and a notice) when a level cannot be read or the tree
    // is deeper than groups may be: nothing may then be deleted.
    static bool CollectSubOrgIds(qint64 orgId, int orgType, std::list<qint64>& ids);
    // "IPC" and "Signal Source" (translated, any case).
    static bool IsReservedName(const QString& strName);

    // What an add refuses: the group management dialog a group under the
    // default organisations 1..5 and a channel group named "IPC" or "Signal
    // Source"; the organisation tree of device management only the name
    // "Default Group" (translated, any case).
    enum class AddRule
    {
        GroupDialog,
        OrgTree
    };
    // Asks for a name and adds a group of the type under lParentId (0 the
    // top level). Returns the service's code, or -1 when nothing was sent.
    static int AddGroup(QWidget* parent, qint64 lParentId, int orgType, AddRule eRule = AddRule::GroupDialog);
    static int RenameGroup(QWidget* parent, qint64 lOrgId);
    // Asks, then deletes the group with its whole subtree, or nothing.
    static int DeleteGroup(qint64 lOrgId, int orgType);

    // The notices of the group dialogs and pages: 1 information, 0 error.
    static void ShowNotice(PopMsg::Kind nKind, const QString& strText);
    static QString ErrText(int nRet);
};
