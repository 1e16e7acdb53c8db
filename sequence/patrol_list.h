#pragma once
// The sequence list of the sequence resource page. For now it holds the
// stream-type names shared with the stream chooser; the list itself comes
// with the sequence page.

#include <QCoreApplication>
#include <QString>

class PatrolList
{
    Q_DECLARE_TR_FUNCTIONS(PatrolList)
public:
    // The translated name of a stream type: 0 "Main", 1 "Sub", 2 "Third",
    // 10 "AutoStream", empty for any other type.
    static QString StreamTypeName(unsigned nType);
};
