#pragma once
// Seams into the video side of the service library, for tests only.

#include "svc/video/beans_video.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <vector>
#include <qwindowdefs.h>

class QWindow;

namespace svc_test {

// The last picture drawn for the window, else one made now from its
// session; null when the window has no session.
QImage LastFrame(void* hwnd);
// Whether a surface is shown over the window.
bool HasSurface(void* hwnd);
// Frames drawn on surfaces since start.
qint64 FramesDrawn();

// The window's session as the status record reports it; false when none.
bool SessionState(void* hwnd, CPlayStatusBean& status);
// The media time (ms) the window's session shows; -1 when none.
qint64 SessionMediaMs(void* hwnd);

// Journal of the Av* calls: "Operation <handle>" per call.
QStringList CallJournal();
void ClearCallJournal();

// Sends a per-window notice as the library would.
void InjectPlayEvent(void* hwnd, const CEventBean& event);
// Waits until the per-window notices queued so far were delivered.
bool WaitForPlayEvents(int timeoutMs = 5000);

// Channel online override (-1 clears): a live session on a channel going
// offline turns to play type 1 with notice 67 (2020) and 66.
void SetChannelOnline(CHN_ID chnId, int online);
// A recording source (bit) failing with code (0 clears): running sessions
// of it stop with notice 67 carrying the code.
void FailSource(int src, int code);
// The figure QueryCpuUtilization answers (negative: measured).
void SetCpu(int percent);
void SetConnectDelay(int ms);
// Default folders of the snapshot and recording settings records (used
// while the records were never stored; empty: under the data folder).
void SetSnapshotDir(const QString& dir);
void SetRecordDir(const QString& dir);
// Stores "jpg" or "bmp" as the snapshot settings record's format; needs the
// service running. The answer of SetSysConfig.
int SetSnapshotFormat(const QString& format);

// Manual clock: time stands still, the wall time starts at wallSecs;
// AdvanceClock moves it and runs the engine's checks.
void UseManualClock(N_TIME_T wallSecs);
void UseRealClock();
void AdvanceClock(qint64 ms);
// The video clock in ms (manual or real).
qint64 ClockMs();

// Whether missing recording days are made; stored segments.
void SetRecordGeneration(bool on);
qint64 StoredRecordSegments();

// The 64 handles of the latest AvSetScreenWnd of the screen, in order
// (empty when none), and how many calls the screen got since ResetVideo.
QVector<void*> LastScreenWnds(int screen);
int ScreenWndCalls(int screen);

// The window lookup of the drawing side (null restores the default).
void SetWindowResolver(std::function<QWindow*(WId)> resolver);

// The smart-search area the window was last given (pane rectangle, 396
// cells row-major, drawing on); false when it never got one.
bool SmartArea(void* hwnd, QRect& rect, std::vector<int>& grid, bool& drawing);
// Ends every session and restores the video defaults.
void ResetVideo();

// Recordings, clips and downloads written at an eighth of their size, at
// most 5 frames a second and 600 frames a file, so that long spans are
// written quickly (the demo-site fixtures turn it on until Drop()).
void SetQuickVideoFiles(bool quick);
// Waits until the local recordings stopped so far are written.
bool WaitForLocalRecordings(int timeoutMs = 10000);

} // namespace svc_test
