#pragma once
// Notices and diagnostics of the PTZ module.

#include <QString>

// A service result code as a failure notice (kind 0).
void PtzErrNotice(int code);
// A warning or failure text (kind 0), an information text (kind 1).
void PtzWarnNotice(const QString& text);
void PtzInfoNotice(const QString& text);
// One diagnostic line; source is the file name without extension.
void PtzLog(const char* source, int level, int line, const QString& text);
