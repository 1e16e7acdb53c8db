#pragma once
// The simulated PTZ cameras: position (pan, tilt, zoom) moved by commands at
// the channel's speed, presets recalled, patrols run over their points and
// the free-hand patrol recorded and replayed. The picture of a live session
// reads the position, so the drawn scene follows the camera; the moves are
// kept, so that pictures of an earlier time (recordings, clips, playback)
// show where it pointed then. In memory, guarded by one mutex; times from
// the play engine's clock (ms).

#include "svc/core/beans_core.h"
#include "svc/ptz/beans_ptz.h"

#include <QString>
#include <functional>
#include <vector>

struct CPtzPosition
{
    double dPan = 0;            // degrees, -180..180
    double dTilt = 0;           // degrees, -30..90
    double dZoom = 1;           // 1..20
};

struct CPtzTrackSample
{
    qint64 nMs = 0;             // since the recording began
    CPtzPosition pos;
};

// One point of a running patrol, with the preset's position.
struct CPtzCruisePoint
{
    CPtzPosition pos;
    int nPauseSec = 0;
};

class CPtzSim
{
public:
    // The engine clock (ms); replaced in tests through the engine's manual clock.
    static void SetClock(std::function<qint64()> clock);

    static CPtzPosition Position(CHN_ID chnId);
    // Where the camera pointed at a wall time (ms since 1970, the play
    // engine's); the rest position before anything moved it.
    static CPtzPosition PositionAt(CHN_ID chnId, qint64 wallMs);
    static void SetPosition(CHN_ID chnId, const CPtzPosition& pos);
    static int Speed(CHN_ID chnId);             // 5 until set
    static void SetSpeed(CHN_ID chnId, int speed);
    // Applies a move, zoom, focus or stop command; false for an unknown code.
    static bool Command(CHN_ID chnId, int cmd);
    // Moves the view centre to the fractions (cx, cy) of the picture and
    // zooms by factor (3D positioning).
    static void AreaZoom(CHN_ID chnId, double cx, double cy, double factor);

    // Patrols. Running one replaces the one that runs.
    static void StartCruise(CHN_ID chnId, int routeNo, const std::vector<CPtzCruisePoint>& points);
    static void StartTrack(CHN_ID chnId, const std::vector<CPtzTrackSample>& track);
    // The number that ran, 0 when none ran.
    static int StopCruise(CHN_ID chnId);
    static void StartRecording(CHN_ID chnId);
    // Ends the recording; the samples taken.
    static std::vector<CPtzTrackSample> StopRecording(CHN_ID chnId);
    static CCruiseStatus Status(CHN_ID chnId);

    static QString EncodeTrack(const std::vector<CPtzTrackSample>& track);
    static std::vector<CPtzTrackSample> DecodeTrack(const QString& text);

    static void Reset();
};
