#pragma once
// How the sequence lists open the sequence dialog: modally by default;
// tests install their own runner to see what would be opened.

#include "svc/sequence/beans_sequence.h"

class QWidget;

namespace patrol_runner {

using DialogRunner = int (*)(const CPatrolBean* pBean, QWidget* parent);

// Runs PatrolDlg (or the installed runner) and returns its result.
int RunPatrolDlg(const CPatrolBean* pBean, QWidget* parent);
// Opens the dialog for a new sequence when the wall takes one more. Returns
// the wall's limit when that many sequences exist already (nothing opened),
// else -1 (the dialog ran, or the list could not be read).
int RunNewPatrolDlg(QWidget* parent);
// Null restores the modal dialog.
void SetRunner(DialogRunner pfnRun);

} // namespace patrol_runner
