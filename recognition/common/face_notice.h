#pragma once
// The notices and questions of the face library pages.

#include <QString>

namespace FaceNotice {

// Library 1 is the root library: it holds every member.
constexpr qint64 kRootLibId = 1;

// A warning notice with the text.
void Warn(const QString& strText);
// A warning notice with the text of a service result code.
void Error(int nCode);
// The Yes/No question; true on "Yes".
bool Ask(const QString& strText);
// The message box with "OK" alone.
void Refuse(const QString& strText);
// The in-use question, asked only when the library is used by a task;
// true when the operation may go on.
bool ConfirmInUse(qint64 lLibId);

} // namespace FaceNotice
