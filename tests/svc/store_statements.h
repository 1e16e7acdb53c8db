#pragma once
// What the store's statements did during a call (svc_test::WatchStoreStatements):
// their machine steps and the shapes of their query plans.

#include "svc/core/core_testseam.h"

#include <QRegularExpression>
#include <QStringList>

namespace store_statements {

using Statements = QList<svc_test::StoreStatement>;

// Every step the statements took.
inline qint64 Steps(const Statements& statements)
{
    qint64 steps = 0;
    for (const svc_test::StoreStatement& s : statements)
        steps += s.steps;
    return steps;
}

// The statements whose text names the table.
inline Statements Naming(const Statements& statements, const QString& table)
{
    Statements out;
    for (const svc_test::StoreStatement& s : statements) {
        if (s.sql.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(table))))
            out << s;
    }
    return out;
}

// Whether a plan line reads one of the tables (names or aliases).
inline bool Reads(const QString& line, const QStringList& tables)
{
    return QRegularExpression(QStringLiteral("^\\s*(SCAN|SEARCH) (%1)\\b").arg(tables.join(QLatin1Char('|'))))
        .match(line)
        .hasMatch();
}

// Whether a plan line walks one of the tables whole.
inline bool Scans(const QString& line, const QStringList& tables)
{
    return Reads(line, tables) && line.trimmed().startsWith(QLatin1String("SCAN "));
}

// The plan lines that read one of the tables inside a correlated subquery:
// a read once per row of the query around it.
inline QStringList ReadsPerRow(const QStringList& plan, const QStringList& tables)
{
    QStringList out;
    int correlated = -1;    // the depth of the correlated subquery we are in
    for (const QString& line : plan) {
        const int depth = int(line.size() - line.trimmed().size());
        if (correlated >= 0 && depth <= correlated)
            correlated = -1;
        if (correlated < 0 && line.trimmed().startsWith(QLatin1String("CORRELATED ")))
            correlated = depth;
        else if (correlated >= 0 && Reads(line, tables))
            out << line.trimmed();
    }
    return out;
}

// The statements with their steps and plans, for a failure message.
inline QString Describe(const Statements& statements)
{
    QStringList lines;
    for (const svc_test::StoreStatement& s : statements) {
        lines << QStringLiteral("%1 steps in %2 runs: %3").arg(s.steps).arg(s.runs).arg(s.sql);
        for (const QString& p : s.plan)
            lines << QStringLiteral("    ") + p;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace store_statements
