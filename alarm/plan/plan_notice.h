#pragma once
// The notices of the alarm plan forms: warnings and information in the
// notice window, a service result code's text.

#include <QString>

namespace PlanNotice {

void Warn(const QString& strText);
void Info(const QString& strText);
// The result code's text as a warning.
void WarnCode(int nCode);

} // namespace PlanNotice
