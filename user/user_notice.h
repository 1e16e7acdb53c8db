#pragma once
// Notices of the user and role pages: refused input (information, kind 1),
// refusals of the pages (kind 0) and service failures with the text of the
// result code (kind 0).

class QString;

namespace UserNotice {

void Info(const QString& strText);
void Refuse(const QString& strText);
void Error(int nCode);

} // namespace UserNotice
