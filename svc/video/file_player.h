#pragma once
// Pictures of video files playing in windows: one decoder per window, on a
// thread of its own (libavformat, libavcodec, libswscale). The drawing side
// asks for the picture at a media time and a size and gets at once the
// latest one decoded; the decoder then seeks or decodes on towards the time
// asked. A damaged stretch of a file ends its pictures there.

#include <QImage>
#include <QSize>
#include <QString>

class CFilePlayer
{
public:
    // The picture of the window's file session (number sessionId, file
    // path) nearest before mediaMs at size; false while none is decoded.
    // From the GUI thread; never waits for decoding.
    static bool Picture(void* hwnd, quint32 sessionId, const QString& path, qint64 mediaMs, const QSize& size,
                        QImage& out);
    // Ends the window's decoder (its session closed).
    static void Drop(void* hwnd);
    // Ends every decoder.
    static void DropAll();
};
