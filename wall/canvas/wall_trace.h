#pragma once
// Entry and exit lines of the canvas's busiest handlers:
//   "######<what> begin time:hh:mm:ss:zzz"
//   "######<what> end time:hh:mm:ss:zzz, time span:<ms>"
// in the logging category "wallclient.wall.trace", which is off unless
// QT_LOGGING_RULES turns it on ("wallclient.wall.trace.debug=true"): a wall
// of panes pays nothing for them otherwise.

#include <QElapsedTimer>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWallTrace)

class WallTrace
{
public:
    // pszWhat: "Class::handler," as the lines show it.
    explicit WallTrace(const char* pszWhat);
    ~WallTrace();
    WallTrace(const WallTrace&) = delete;
    WallTrace& operator=(const WallTrace&) = delete;

private:
    const char* m_pszWhat;
    bool m_bOn;
    QElapsedTimer m_oTimer;
};
