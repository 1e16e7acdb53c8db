#pragma once
// Notices, diagnostics and list texts of the PTZ module.

#include <QString>

// A service result code as a failure notice (kind 0).
void PtzErrNotice(int code);
// True for a call that succeeded (code 0); a failure is shown as PtzErrNotice does.
bool PtzCheck(int code);
// A warning or failure text (kind 0), an information text (kind 1).
void PtzWarnNotice(const QString& text);
void PtzInfoNotice(const QString& text);
// A preset or patrol entry as lists show it: the number, then the name in brackets.
QString PtzItemText(int nNo, const QString& strName);

// One diagnostic line; source is the file name without extension.
void PtzLog(const char* source, int level, int line, const QString& text);
