#pragma once
// A table of who may do what: roles (the rights each holds) against
// operations (the rights each needs). Every pair is one row of a _data()
// table; a role that holds what the operation needs expects 0, one that
// lacks it the refusal code.
//
//   rights_matrix::AddRows(Roles(), Ops());       // in foo_data()
//   const rights_matrix::Row row = rights_matrix::Fetch();   // in foo()
//   QCOMPARE(Call(row.op), row.rc);
//
// A case that runs several operations in turn for one role takes each one's
// answer from Expect(role's rights, the operation's need).

#include "svc/resultcode.h"

#include <QList>
#include <QString>
#include <QtTest>

namespace rights_matrix {

// Every right of all, and at least one of any when any is not empty.
struct Need
{
    QList<int> all;
    QList<int> any;
};

struct Role
{
    QString name;
    QList<int> rights;
};

struct Op
{
    QString name;
    Need need;
};

inline bool Holds(const QList<int>& rights, const Need& need)
{
    for (int r : need.all) {
        if (!rights.contains(r))
            return false;
    }
    if (need.any.isEmpty())
        return true;
    for (int r : need.any) {
        if (rights.contains(r))
            return true;
    }
    return false;
}

// What a call answers a role holding rights: 0, or refused.
inline int Expect(const QList<int>& rights, const Need& need, int refused = SVC_ERR_NO_PERMISSION)
{
    return Holds(rights, need) ? 0 : refused;
}

// The rights from..to.
inline QList<int> Span(int from, int to)
{
    QList<int> out;
    for (int r = from; r <= to; ++r)
        out << r;
    return out;
}

// The operations of a list of {name, change, ...}: a change needs change,
// the others read.
template <class List>
QList<Op> ChangesAndReads(const List& list, const Need& change, const Need& read)
{
    QList<Op> ops;
    for (const auto& item : list)
        ops.push_back({QString::fromLatin1(item.name), item.change ? change : read});
    return ops;
}

// One row a role and operation, named "<role>: <operation>", in the
// columns "role" and "op" (their places in the lists), "permissions" (the
// role's rights) and "rc" (what the call answers).
inline void AddRows(const QList<Role>& roles, const QList<Op>& ops, int refused = SVC_ERR_NO_PERMISSION)
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("op");
    QTest::addColumn<QList<int>>("permissions");
    QTest::addColumn<int>("rc");
    for (int r = 0; r < roles.size(); ++r) {
        for (int o = 0; o < ops.size(); ++o) {
            QTest::newRow(qPrintable(roles.at(r).name + QStringLiteral(": ") + ops.at(o).name))
                << r << o << roles.at(r).rights << Expect(roles.at(r).rights, ops.at(o).need, refused);
        }
    }
}

struct Row
{
    int role = -1;
    int op = -1;
    QList<int> permissions;
    int rc = -1;
};

// The current row of a table made by AddRows.
inline Row Fetch()
{
    Row row;
    row.role = *static_cast<int*>(QTest::qData("role", qMetaTypeId<int>()));
    row.op = *static_cast<int*>(QTest::qData("op", qMetaTypeId<int>()));
    row.permissions = *static_cast<QList<int>*>(QTest::qData("permissions", qMetaTypeId<QList<int>>()));
    row.rc = *static_cast<int*>(QTest::qData("rc", qMetaTypeId<int>()));
    return row;
}

} // namespace rights_matrix
