#pragma once
// Local video files opened for reading, by the probe and by the pane's
// decoder alike: only regular files are opened (svc/core/regularfile.h),
// and FFmpeg reads the file so opened, never its path again; the container
// may hold few streams; only its first video stream and first audio stream
// are read (the others are discarded before the streams are analysed); a
// picture larger than the program shows is refused from the stream's
// parameters, before analysis and before any decode; every decoder refuses
// such a picture too.

#include <QFile>
#include <QString>

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVIOContext;

class CMediaInput
{
public:
    // The largest picture shown: 8K, either way round.
    static constexpr int kMaxLongSide = 7680;
    static constexpr int kMaxShortSide = 4320;
    // The most streams a container may hold.
    static constexpr int kMaxStreams = 16;

    CMediaInput() = default;
    ~CMediaInput();
    CMediaInput(const CMediaInput&) = delete;
    CMediaInput& operator=(const CMediaInput&) = delete;

    // 0; 5009 when the path is no regular file (missing, a folder, a fifo, a
    // device, a socket); 8011 when the libraries are missing, the container
    // cannot be read, it holds no video stream or too many streams, or the
    // picture is too large.
    int Open(const QString& path);
    // Why the last Open refused the file, for the log; empty after success.
    const QString& Refusal() const { return m_refusal; }

    static bool SizeFits(int width, int height);
    // Opens a decoder for the video stream that refuses too large pictures;
    // null when it cannot be opened.
    AVCodecContext* OpenDecoder() const;

    AVFormatContext* Format() const { return m_fmt; }
    int VideoIndex() const { return m_video; }
    const AVCodec* Codec() const { return m_codec; }

private:
    // The container read from the file's start.
    int OpenContainer(const QByteArray& name);
    void Close();
    int Refuse(int rc, const QString& why);
    static QString TooLarge(int width, int height);
    // The video stream's size told by its parameters, else by parsing its
    // first packets (parameter sets, no decode).
    bool DeclaredSize(int& width, int& height);

    QFile m_file;
    AVIOContext* m_io = nullptr;        // reads m_file for m_fmt
    AVFormatContext* m_fmt = nullptr;
    int m_video = -1;
    int m_audio = -1;
    const AVCodec* m_codec = nullptr;
    QString m_refusal;
};
