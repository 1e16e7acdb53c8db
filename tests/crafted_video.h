#pragma once
// Crafted local video files, written with FFmpeg's libraries apart from the
// program: H.264 streams whose parameter set declares a picture size other
// than the one coded (a few small frames), a portrait 8K picture coded whole,
// files of many streams or extreme frame rates, and the things a file name
// may stand for besides a file (fifo, device link, folder, socket). A test that links it names
// `PkgConfig::FFMPEG` among its libraries.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace crafted_video {

// ---- H.264 parameter sets -------------------------------------------------

class BitReader
{
public:
    explicit BitReader(const QByteArray& d) : m_d(d) {}
    int Bit()
    {
        if (m_pos >= m_d.size() * 8)
            return 0;
        const int b = (uchar(m_d.at(m_pos / 8)) >> (7 - m_pos % 8)) & 1;
        ++m_pos;
        return b;
    }
    quint32 Bits(int n)
    {
        quint32 v = 0;
        while (n-- > 0)
            v = (v << 1) | quint32(Bit());
        return v;
    }
    quint32 Ue()
    {
        int zeros = 0;
        while (Bit() == 0 && zeros < 32)
            ++zeros;
        return (1u << zeros) - 1 + Bits(zeros);
    }
    int Pos() const { return m_pos; }

private:
    QByteArray m_d;
    int m_pos = 0;
};

class BitWriter
{
public:
    void Bit(int b)
    {
        if (m_n % 8 == 0)
            m_d.append(char(0));
        if (b)
            m_d[m_n / 8] = char(uchar(m_d.at(m_n / 8)) | (0x80 >> (m_n % 8)));
        ++m_n;
    }
    void Bits(quint32 v, int n)
    {
        while (n-- > 0)
            Bit(int((v >> n) & 1));
    }
    void Ue(quint32 v)
    {
        const quint32 x = v + 1;
        int len = 0;
        while ((x >> len) > 1)
            ++len;
        Bits(0, len);
        Bits(x, len + 1);
    }
    QByteArray Data() const { return m_d; }

private:
    QByteArray m_d;
    int m_n = 0;
};

inline QByteArray Unescape(const QByteArray& nal)
{
    QByteArray out;
    int zeros = 0;
    for (char c : nal) {
        if (zeros >= 2 && c == 3) {
            zeros = 0;
            continue;
        }
        zeros = c == 0 ? zeros + 1 : 0;
        out.append(c);
    }
    return out;
}

inline QByteArray Escape(const QByteArray& rbsp)
{
    QByteArray out;
    int zeros = 0;
    for (char c : rbsp) {
        if (zeros >= 2 && uchar(c) <= 3) {
            out.append(char(3));
            zeros = 0;
        }
        zeros = c == 0 ? zeros + 1 : 0;
        out.append(c);
    }
    return out;
}

// The sequence parameter set (escaped NAL payload after its header byte) made
// to declare width x height (even sizes; cropped from whole macroblocks).
inline QByteArray ResizedSps(const QByteArray& escaped, int width, int height)
{
    const QByteArray rbsp = Unescape(escaped);
    BitReader r(rbsp);
    BitWriter w;
    const auto ue = [&]() { const quint32 v = r.Ue(); w.Ue(v); return v; };
    const auto bits = [&](int n) { const quint32 v = r.Bits(n); w.Bits(v, n); return v; };
    const quint32 profile = bits(8);
    bits(16);
    ue();
    if (profile == 100 || profile == 110 || profile == 122 || profile == 244 || profile == 44 || profile == 83
        || profile == 86 || profile == 118 || profile == 128) {
        if (ue() == 3)
            bits(1);
        ue();
        ue();
        bits(1);
        if (bits(1))
            return QByteArray();    // scaling lists: not written by the encoder used
    }
    ue();
    const quint32 poc = ue();
    if (poc == 0) {
        ue();
    } else if (poc == 1) {
        bits(1);
        ue();
        ue();
        const quint32 n = ue();
        for (quint32 i = 0; i < n; ++i)
            ue();
    }
    ue();
    bits(1);
    r.Ue();
    r.Ue();
    const int mbW = (width + 15) / 16;
    const int mbH = (height + 15) / 16;
    w.Ue(quint32(mbW - 1));
    w.Ue(quint32(mbH - 1));
    const quint32 frameMbsOnly = bits(1);
    if (!frameMbsOnly)
        return QByteArray();
    bits(1);
    if (r.Bit()) {
        for (int i = 0; i < 4; ++i)
            r.Ue();
    }
    const int cropRight = (mbW * 16 - width) / 2;
    const int cropBottom = (mbH * 16 - height) / 2;
    w.Bit(cropRight || cropBottom ? 1 : 0);
    if (cropRight || cropBottom) {
        w.Ue(0);
        w.Ue(quint32(cropRight));
        w.Ue(0);
        w.Ue(quint32(cropBottom));
    }
    // The rest as it was, up to its stop bit.
    int stop = rbsp.size() * 8 - 1;
    while (stop > r.Pos() && !((uchar(rbsp.at(stop / 8)) >> (7 - stop % 8)) & 1))
        --stop;
    while (r.Pos() < stop)
        w.Bit(r.Bit());
    w.Bit(1);
    return Escape(w.Data());
}

// An Annex B access unit with each SPS NAL made to declare width x height.
inline QByteArray WithDeclaredSize(const QByteArray& au, int width, int height)
{
    QList<int> starts;   // first byte of each NAL (after its start code)
    for (int i = 0; i + 2 < au.size(); ++i) {
        if (au.at(i) == 0 && au.at(i + 1) == 0 && au.at(i + 2) == 1) {
            starts << i + 3;
            i += 2;
        }
    }
    QByteArray out;
    for (int n = 0; n < starts.size(); ++n) {
        int end = n + 1 < starts.size() ? starts.at(n + 1) - 3 : au.size();
        while (n + 1 < starts.size() && end > starts.at(n) && au.at(end - 1) == 0)
            --end;
        QByteArray nal = au.mid(starts.at(n), end - starts.at(n));
        if (!nal.isEmpty() && (nal.at(0) & 0x1f) == 7) {
            const QByteArray sps = ResizedSps(nal.mid(1), width, height);
            if (sps.isEmpty())
                return QByteArray();
            nal = nal.left(1) + sps;
        }
        out += QByteArray("\0\0\0\1", 4) + nal;
    }
    return out;
}

// ---- encoding and muxing --------------------------------------------------

// nFrames H.264 access units (Annex B, parameter sets in the first) of a
// small grey picture; empty without an H.264 encoder.
inline QList<QByteArray> EncodeH264(int nFrames, int nWidth = 64, int nHeight = 64)
{
    QList<QByteArray> out;
    av_log_set_level(AV_LOG_FATAL);
    const AVCodec* pCodec = avcodec_find_encoder_by_name("libx264");
    if (!pCodec)
        return out;
    AVCodecContext* pEnc = avcodec_alloc_context3(pCodec);
    pEnc->width = nWidth;
    pEnc->height = nHeight;
    pEnc->pix_fmt = AV_PIX_FMT_YUV420P;
    pEnc->time_base = AVRational{1, 25};
    pEnc->gop_size = 1000;
    pEnc->max_b_frames = 0;
    av_opt_set(pEnc->priv_data, "preset", "ultrafast", 0);
    av_opt_set(pEnc->priv_data, "tune", "zerolatency", 0);
    AVFrame* pFrame = av_frame_alloc();
    AVPacket* pPacket = av_packet_alloc();
    bool bOk = avcodec_open2(pEnc, pCodec, nullptr) >= 0;
    pFrame->format = pEnc->pix_fmt;
    pFrame->width = nWidth;
    pFrame->height = nHeight;
    bOk = bOk && av_frame_get_buffer(pFrame, 0) >= 0;
    const auto drain = [&]() {
        while (avcodec_receive_packet(pEnc, pPacket) >= 0) {
            out << QByteArray(reinterpret_cast<const char*>(pPacket->data), pPacket->size);
            av_packet_unref(pPacket);
        }
    };
    for (int i = 0; bOk && i < nFrames; ++i) {
        bOk = av_frame_make_writable(pFrame) >= 0;
        for (int p = 0; bOk && p < 3; ++p)
            memset(pFrame->data[p], p == 0 ? 16 + (i * 7) % 200 : 128, size_t(pFrame->linesize[p]) * (p ? nHeight / 2 : nHeight));
        pFrame->pts = i;
        bOk = bOk && avcodec_send_frame(pEnc, pFrame) >= 0;
        drain();
    }
    if (bOk && avcodec_send_frame(pEnc, nullptr) >= 0)
        drain();
    av_packet_free(&pPacket);
    av_frame_free(&pFrame);
    avcodec_free_context(&pEnc);
    if (!bOk || out.size() != nFrames)
        out.clear();
    return out;
}

// Writes the access units into a container ("mp4", "mpegts"; "h264" writes
// them as they are) as nStreams video streams of the same frames, each
// lasting frameDuration (in seconds, as a fraction) and declaring nWidth x
// nHeight in the container.
inline bool WriteStreams(const QString& strPath, const char* pFormat, const QList<QByteArray>& lstAu, int nStreams,
                         AVRational frameDuration, int nWidth, int nHeight)
{
    const QByteArray name = QFile::encodeName(strPath);
    if (strcmp(pFormat, "h264") == 0) {
        QFile oFile(strPath);
        if (!oFile.open(QIODevice::WriteOnly))
            return false;
        for (const QByteArray& au : lstAu)
            oFile.write(au);
        return true;
    }
    AVFormatContext* pFmt = nullptr;
    if (avformat_alloc_output_context2(&pFmt, nullptr, pFormat, name.constData()) < 0)
        return false;
    bool bOk = true;
    for (int s = 0; bOk && s < nStreams; ++s) {
        AVStream* pStream = avformat_new_stream(pFmt, nullptr);
        bOk = pStream != nullptr;
        if (!bOk)
            break;
        pStream->time_base = frameDuration;
        pStream->avg_frame_rate = AVRational{frameDuration.den, frameDuration.num};
        pStream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        pStream->codecpar->codec_id = AV_CODEC_ID_H264;
        pStream->codecpar->width = nWidth;
        pStream->codecpar->height = nHeight;
    }
    bOk = bOk && avio_open(&pFmt->pb, name.constData(), AVIO_FLAG_WRITE) >= 0;
    bOk = bOk && avformat_write_header(pFmt, nullptr) >= 0;
    AVPacket* pPacket = av_packet_alloc();
    for (int i = 0; bOk && i < lstAu.size(); ++i) {
        for (int s = 0; bOk && s < nStreams; ++s) {
            bOk = av_new_packet(pPacket, lstAu.at(i).size()) >= 0;
            if (!bOk)
                break;
            memcpy(pPacket->data, lstAu.at(i).constData(), size_t(lstAu.at(i).size()));
            pPacket->stream_index = s;
            pPacket->pts = pPacket->dts = i;
            pPacket->duration = 1;
            if (i == 0)
                pPacket->flags |= AV_PKT_FLAG_KEY;
            av_packet_rescale_ts(pPacket, frameDuration, pFmt->streams[s]->time_base);
            bOk = av_interleaved_write_frame(pFmt, pPacket) >= 0;
        }
    }
    av_packet_free(&pPacket);
    bOk = bOk && av_write_trailer(pFmt) >= 0;
    if (pFmt->pb)
        avio_closep(&pFmt->pb);
    avformat_free_context(pFmt);
    return bOk;
}

// ---- the table ------------------------------------------------------------

struct Case
{
    const char* pName;
    int nResult;            // the answer of the probe and of playing it
    const char* pReason;    // what the log line of a refusal says of it
};

// Every crafted kind with its answer (5009: no regular file; 8011: refused).
inline QList<Case> Cases()
{
    const char* const pNoFile = "it is no regular file";
    const char* const pUnread = "its container cannot be read";
    const char* const pLarge = "is larger than 7680 x 4320 either way round";
    return {
        {"fifo", 5009, pNoFile},
        {"device link", 5009, pNoFile},
        {"folder", 5009, pNoFile},
        {"socket", 5009, pNoFile},
        {"0 bytes", 8011, pUnread},
        {"cut", 8011, pUnread},
        {"foreign bytes", 8011, pUnread},
        {"unknown video codec mp4", 8011, "there is no decoder for its video"},
        {"16000x16000 mp4", 8011, pLarge},
        {"16000x16000 ts", 8011, pLarge},
        {"16000x16000 raw", 8011, pLarge},
        {"16000x16000 as 64x64 mp4", 8011, pLarge},     // the container tells a small size
        {"8K ts", 0, nullptr},
        {"8K + 1 mp4", 8011, pLarge},
        {"8K + 1 ts", 8011, pLarge},
        {"portrait 8K ts", 0, nullptr},                 // a picture coded at 4320 x 7680
        {"portrait 8K mp4", 0, nullptr},
        {"portrait 8K + 1 ts", 8011, pLarge},
        {"3 streams", 0, nullptr},
        {"999 streams", 8011, "it holds more than 16 streams"},
        {"60,000 fps", 0, nullptr},
        {"0.001 fps", 0, nullptr},
    };
}

// Makes the kind's file in the folder; its path, empty when it could not.
inline QString Make(const QDir& oDir, const QString& strKind)
{
    const QString strStem = QString(strKind).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(','));
    const bool bTs = strKind.endsWith(QLatin1String(" ts"));
    const bool bRaw = strKind.endsWith(QLatin1String(" raw"));
    const QString strPath = oDir.filePath(strStem + (bTs ? QStringLiteral(".ts") : bRaw ? QStringLiteral(".264")
                                                                                        : QStringLiteral(".mp4")));
    const QByteArray name = QFile::encodeName(strPath);
    const char* pFormat = bTs ? "mpegts" : bRaw ? "h264" : "mp4";
    // The stream's parameter set declares w x h, the container cw x ch.
    const auto declared = [&](int w, int h, int cw, int ch) {
        QList<QByteArray> lstAu = EncodeH264(10);
        if (lstAu.isEmpty())
            return QString();
        lstAu[0] = WithDeclaredSize(lstAu.at(0), w, h);
        return !lstAu.at(0).isEmpty() && WriteStreams(strPath, pFormat, lstAu, 1, AVRational{1, 25}, cw, ch) ? strPath
                                                                                                              : QString();
    };
    const auto plain = [&](int nFrames, int nStreams, AVRational dur) {
        const QList<QByteArray> lstAu = EncodeH264(nFrames);
        return !lstAu.isEmpty() && WriteStreams(strPath, pFormat, lstAu, nStreams, dur, 64, 64) ? strPath : QString();
    };
    if (strKind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0 ? strPath : QString();
    if (strKind == QLatin1String("device link"))
        return QFile::link(QStringLiteral("/dev/zero"), strPath) ? strPath : QString();
    if (strKind == QLatin1String("folder"))
        return oDir.mkdir(strStem + QStringLiteral(".mp4")) ? strPath : QString();
    if (strKind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (fd < 0 || name.size() >= int(sizeof(addr.sun_path)))
            return QString();
        memcpy(addr.sun_path, name.constData(), size_t(name.size()));
        const bool bBound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
        ::close(fd);
        return bBound ? strPath : QString();
    }
    if (strKind == QLatin1String("0 bytes") || strKind == QLatin1String("foreign bytes")) {
        QFile oFile(strPath);
        if (!oFile.open(QIODevice::WriteOnly))
            return QString();
        quint32 n = 12345;
        for (int i = 0; strKind.startsWith(QLatin1String("foreign")) && i < 65536; ++i) {
            n = n * 1103515245u + 12345u;
            oFile.putChar(char(n >> 24));
        }
        return strPath;
    }
    if (strKind == QLatin1String("unknown video codec mp4")) {
        // The sample entry's code renamed: a video track of no known codec.
        if (plain(10, 1, AVRational{1, 25}).isEmpty())
            return QString();
        QFile oFile(strPath);
        if (!oFile.open(QIODevice::ReadWrite))
            return QString();
        QByteArray content = oFile.readAll();
        if (!content.contains("avc1"))
            return QString();
        content.replace("avc1", "wcv0");     // a brand of the file type too
        return oFile.seek(0) && oFile.write(content) == content.size() ? strPath : QString();
    }
    if (strKind == QLatin1String("cut")) {
        if (plain(50, 1, AVRational{1, 25}).isEmpty())
            return QString();
        QFile oFile(strPath);
        return oFile.resize(oFile.size() / 2) ? strPath : QString();
    }
    if (strKind == QLatin1String("16000x16000 as 64x64 mp4"))
        return declared(16000, 16000, 64, 64);
    if (strKind.startsWith(QLatin1String("16000x16000")))
        return declared(16000, 16000, 16000, 16000);
    if (strKind.startsWith(QLatin1String("portrait 8K + 1")))
        return declared(4320, 7682, 4320, 7682);
    if (strKind.startsWith(QLatin1String("portrait 8K"))) {
        // One frame, coded whole: the decoder's own check of its size counts.
        const QList<QByteArray> lstAu = EncodeH264(1, 4320, 7680);
        return !lstAu.isEmpty() && WriteStreams(strPath, pFormat, lstAu, 1, AVRational{1, 25}, 4320, 7680) ? strPath
                                                                                                            : QString();
    }
    if (strKind.startsWith(QLatin1String("8K + 1")))
        return declared(7682, 4320, 7682, 4320);
    if (strKind.startsWith(QLatin1String("8K")))
        return declared(7680, 4320, 7680, 4320);
    if (strKind == QLatin1String("3 streams"))
        return plain(10, 3, AVRational{1, 25});
    if (strKind == QLatin1String("999 streams"))
        return plain(10, 999, AVRational{1, 25});
    if (strKind == QLatin1String("60,000 fps"))
        return plain(600, 1, AVRational{1, 60000});
    if (strKind == QLatin1String("0.001 fps"))
        return plain(3, 1, AVRational{1000, 1});
    return QString();
}

} // namespace crafted_video
