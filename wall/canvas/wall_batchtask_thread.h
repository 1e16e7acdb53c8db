#pragma once
// Base of the wall workers that send one service request per item and go on
// after a refusal: keeps the code of the last refused item and how many were
// refused, read on the GUI thread once the task has finished.

#include "framework/taskthread.h"

class WallBatchTaskThread : public TaskThread
{
    Q_OBJECT
public:
    int GetLastError() const { return m_nLastError; }
    int GetFailCount() const { return m_nFailCount; }
    virtual int GetItemCount() const = 0;
    // What the items are, for the log ("plays", "stops", ...).
    virtual const char* ItemKind() const = 0;

protected:
    // Worker thread: counts a refused item and keeps its code.
    void NoteFailure(int nRet);

private:
    int m_nLastError = 0;
    int m_nFailCount = 0;
};
