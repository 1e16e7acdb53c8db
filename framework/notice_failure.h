#pragma once
// A query that a service notice set off failed. An object that went away
// meanwhile (8, "Object not found.") is no failure of the page: the notice
// was about it being deleted, and the page leaves it out quietly (logged);
// any other code is shown in the notice window.

namespace NoticeFailure {

// Whether the code says the object asked about is gone.
bool ObjectGone(int nCode);
// Shows the code's text unless the object is gone or nCode is 0; true when
// it was shown. pSource, nLine: where, for the log line.
bool Show(int nCode, const char* pSource, int nLine);

} // namespace NoticeFailure
