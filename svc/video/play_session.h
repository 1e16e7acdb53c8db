#pragma once
// The state of one window's play session and the media time it has reached.

#include "svc/video/beans_video.h"

#include <QRectF>
#include <QSize>
#include <QString>

struct CPlaySession
{
    enum Kind { Live, Record, Transfer, File };

    quint32 nId = 0;                // session number
    Kind eKind = Live;
    CHN_ID lChnId = 0;
    QString strChnName;
    bool bPtz = false;              // a PTZ camera: the picture shows where it points (pointed, recorded)
    int nStream = 0;                // 0 main, 1 sub, 2 third
    bool bAutoStream = false;
    int nPlayType = PLAYTYPE_NONE;
    bool bPaused = false;
    int nSpeed = PBSPEED_F_1;
    bool bConnecting = false;       // live: until the connection delay has passed
    qint64 nConnectAtMs = 0;
    bool bEnded = false;            // the end of the span was reported

    // Recorded and file sessions: the span in seconds (files: 0..length) and
    // the media time at the anchor, in milliseconds.
    N_TIME_T nSpanBegin = 0;
    N_TIME_T nSpanEnd = 0;
    qint64 nAnchorMediaMs = 0;
    qint64 nAnchorClockMs = 0;
    int nRecordSrc = RECSRC_NONE;
    int nRecordType = RECTYPE_ALL;
    int nRunKey = 0;
    bool bSmart = false;
    QString strFilePath;
    N_TIME_T nFileOrigin = 0;       // absolute time of a file's media time 0
    bool bVideoFile = false;        // a file of a video format (else a generated recording)
    QSize fileSize;                 // its picture size
    int nFrameMs = 40;              // one frame's time
    double dFileFps = 0;            // a video file's frame rate: its steps go from frame to frame

    bool bLocalRecord = false;
    qint64 nLocalRecStartMs = 0;    // media time where the local recording began
    QString strLocalRecDir;         // folder of that recording, ending with "/"
    QString strLocalRecExt;         // its file extension ("ts" or "mp4")
    bool bManualRecord = false;
    bool bSound = false;
    bool bIntercom = false;
    bool bIvaShow = false;
    int nDisplayRatio = 1;
    int nVideoAreaStatus = VIDEOAREA_NORMAL;
    QRectF rcZoom;                  // shown part of the picture (fractions); empty = all
    QRect rcArea;                   // drawing rectangle in the window; empty = all
    int nFishPtzMode = 0;
    int nFishFixMode = 0;
    qint64 nLossResetMs = 0;        // clock at the last packet-loss reset

    bool IsRecorded() const { return eKind != Live; }
    bool IsForward() const;
    double Factor() const;

    // Media time at clock time nowMs (live: the wall time wallMs), clamped to
    // the span for recorded sessions.
    qint64 MediaMs(qint64 nowMs, qint64 wallMs) const;
    // The absolute time the picture shows (files: origin + media time).
    qint64 PictureMs(qint64 nowMs, qint64 wallMs) const;
    // Re-anchors at nowMs so that later changes of speed or pause start there.
    void Anchor(qint64 nowMs, qint64 wallMs);

    CPlayStatusBean Status() const;
};
