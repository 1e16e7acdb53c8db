#pragma once
// Video files of recordings, clips and downloads: the generated pictures of
// a channel's stream over a span, encoded as H.264 by libx264 (called
// itself, else through libavcodec; MPEG-4 Part 2 when neither has it) and
// muxed by FFmpeg's libavformat into the container the file's extension
// names (.mp4, .ts, .avi; others MP4). Parts of whole key-frame intervals
// are drawn and encoded side by side, one encoder a core, and muxed in order
// into one stream; libx264 is told which macroblocks stayed as they were. Written through a
// temporary file: a failed or stopped write leaves nothing behind. Probe reads what any such file holds.

#include "svc/core/beans_core.h"

#include <QSize>
#include <QString>

#include <functional>

struct CChannelBean;

struct CVideoFileSpec
{
    CHN_ID lChnId = 0;
    QString strName;        // the channel's name
    int nStream = 0;        // 0 main, 1 sub, 2 third: the picture's size
    qint64 nBeginMs = 0;    // the span: ms since 1970 and its length
    qint64 nLengthMs = 0;
    int nFps = 25;
    bool bPtz = false;      // a PTZ camera: the pictures show where it pointed
};

struct CVideoFileInfo
{
    qint64 nDurationMs = 0;
    QSize size;
    double dFps = 0;
    QString strCodec;       // the decoder's name ("h264", "mpeg4", ...)
    // What a file of this program tells of its recording (0 / empty else).
    CHN_ID lChnId = 0;
    QString strName;
    qint64 nBeginMs = 0;
};

class CVideoFile
{
public:
    // The longest span one file holds: a week (the longest download).
    static constexpr qint64 kMaxLengthMs = 7 * 86400000LL;

    // The frame rate of a channel's stream (25 when it tells none).
    static int StreamFps(const CChannelBean& chn, int stream);

    // The encoder used: "libx264", else "mpeg4".
    static QString EncoderName();

    // Writes the span's pictures at the stream's size and spec.nFps.
    // progress(percent) is called as the frames go; false stops the write.
    // 0; 8010 when the file cannot be written or encoded; 2 for an empty
    // or too long span; 8018 when stopped. size: bytes written.
    static int Write(const QString& path, const CVideoFileSpec& spec,
                     const std::function<bool(int)>& progress = std::function<bool(int)>(), qint64* size = nullptr);

    // 0 and what the file holds; 5009 when it does not exist; 8011 when no
    // video can be read from it (a damaged or foreign file). refusal: why
    // the file was refused, for the log.
    static int Probe(const QString& path, CVideoFileInfo& info, QString* refusal = nullptr);

    // Tests: pictures at an eighth of the size, at most 5 frames a second
    // and 600 frames a file (longer frames then), so that long spans are
    // written quickly; the duration stays the span's.
    static void SetQuick(bool quick);
    // The picture size and frame rate that a write with these settings uses.
    static QSize FrameSize(const CVideoFileSpec& spec);
    static int FrameRate(const CVideoFileSpec& spec);
};
