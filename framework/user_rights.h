#pragma once
// What the logged-in user may call, asked from the service's own table of
// changing operations (svc/session/optable.h): the pages hide or disable
// each control whose operation the service would refuse with 5070.

class QWidget;

namespace UserRights {

// Whether the service lets the logged-in user call op: true for an
// operation without a row or one that asks no right, and without a session
// (the service checks nothing then). For an operation that picks its right
// from its arguments, any of the row's rights answers true; the page asks
// Holds for the one its arguments pick.
bool MayCall(const char* op);
// Whether the logged-in user holds the right (true without a session).
bool Holds(int right);
// Keeps the control disabled while the user may not call op (a string
// literal): whenever the page enables it and each time it is shown; one the
// page disabled itself stays so. A control refused while enabled comes back
// when it is shown after the rights allow it (a page that disables it in
// between sets it again on its next update).
void Guard(QWidget* pControl, const char* op);

} // namespace UserRights
