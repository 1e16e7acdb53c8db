#pragma once
// The end of adding members to a library (batch add, import): how many the
// library took and how many it refused, said in one notice.

#include <QCoreApplication>
#include <QString>

class BatchOutcome
{
    Q_DECLARE_TR_FUNCTIONS(BatchOutcome)
public:
    // "10 added, 3 refused."
    static QString Text(int nAdded, int nRefused);
    // The notice of Text: information when nothing was refused, else a warning.
    static void Notify(int nAdded, int nRefused);
};
