#pragma once
// Notices of the alarm center: a service failure as its result text (an
// alarm-icon notice) and remarks on the operator's choice (information).

#include <QString>

namespace AlarmNotice {

void ShowError(int nResult);
void ShowWarning(const QString& strText);
void ShowInfo(const QString& strText);

} // namespace AlarmNotice
