/*
 * Examines a video file with FFmpeg alone, so that tests can judge a written file independently.
 * ProbeVideo() reads the headers and counts packets without decoding; DecodeVideo() runs the
 * packets through a decoder and converts the wanted pictures. Each opens and closes the file
 * itself, and they share no state. Failure is told by the result: bOpened stays false, or the list
 * is empty.
 */
#pragma once
// A video file as libavformat reads it, apart from the program's own code:
// its video stream's codec, size, frame rate, duration and packets, and its
// decoded pictures.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

struct ProbedVideo
{
    // True once a video stream was found; a file that opens but has none leaves this false and the
    // other fields at their defaults.
    bool bOpened = false;
    QString strCodec;       // "h264", "mpeg4", ...
    QString strFormat;      // the demuxer: "mov,mp4,m4a,3gp,3g2,mj2", "mpegts", "avi"
    QSize size;
    double dFps = 0;
    qint64 nDurationMs = 0;
    int nPackets = 0;
    int nKeyPackets = 0;
    int nReordered = 0;     // packets shown before one stored ahead of them (B-frames)
};

inline ProbedVideo ProbeVideo(const QString& strPath)
{
    ProbedVideo out;
    AVFormatContext* pFmt = nullptr;
    const QByteArray name = QFile::encodeName(strPath);
    // The null context makes the library allocate one; on failure it frees that itself, so the
    // early return leaks nothing.
    if (avformat_open_input(&pFmt, name.constData(), nullptr, nullptr) < 0)
        return out;
    if (avformat_find_stream_info(pFmt, nullptr) >= 0) {
        const int nIndex = av_find_best_stream(pFmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (nIndex >= 0) {
            const AVStream* pStream = pFmt->streams[nIndex];
            out.bOpened = true;
            out.strFormat = QString::fromLatin1(pFmt->iformat->name);
            out.strCodec = QString::fromLatin1(avcodec_get_name(pStream->codecpar->codec_id));
            out.size = QSize(pStream->codecpar->width, pStream->codecpar->height);
            // An unknown average rate has a zero numerator, and then the stream's base rate is
            // taken. 30000/1001 gives about 29.97.
            out.dFps = av_q2d(pStream->avg_frame_rate.num ? pStream->avg_frame_rate : pStream->r_frame_rate);
            // The stream counts in its own time base: 180000 ticks of 1/90000 s become 2000 ms. An
            // unknown duration is negative and falls through to the container's, which is in
            // microseconds. With neither, the result stays 0.
            if (pStream->duration > 0)
                out.nDurationMs = av_rescale_q(pStream->duration, pStream->time_base, AVRational{1, 1000});
            else if (pFmt->duration > 0)
                out.nDurationMs = pFmt->duration / 1000;
            AVPacket* pPacket = av_packet_alloc();
            qint64 nLatestPts = AV_NOPTS_VALUE;     // the lowest value there is
            while (av_read_frame(pFmt, pPacket) >= 0) {
                if (pPacket->stream_index == nIndex) {
                    ++out.nPackets;
                    out.nKeyPackets += (pPacket->flags & AV_PKT_FLAG_KEY) ? 1 : 0;
                    if (pPacket->pts != AV_NOPTS_VALUE) {
                        // Packets come in stored order, so one whose time lies below the highest
                        // so far was moved. Stored times 0, 3, 1, 2 give 2.
                        out.nReordered += pPacket->pts < nLatestPts ? 1 : 0;
                        nLatestPts = qMax<qint64>(nLatestPts, pPacket->pts);
                    }
                }
                // Needed for packets of other streams too, as each read hands over a reference to
                // its data.
                av_packet_unref(pPacket);
            }
            av_packet_free(&pPacket);
        }
    }
    avformat_close_input(&pFmt);
    return out;
}

// Every picture of the file's video stream in order, as RGB32 images where
// wanted(index) (else null ones); none when the file cannot be decoded.
inline QList<QImage> DecodeVideo(const QString& strPath, const std::function<bool(int)>& wanted)
{
    QList<QImage> out;
    AVFormatContext* pFmt = nullptr;
    const QByteArray name = QFile::encodeName(strPath);
    if (avformat_open_input(&pFmt, name.constData(), nullptr, nullptr) < 0)
        return out;
    // Filled in by the stream search with a decoder for the chosen stream.
    const AVCodec* pCodec = nullptr;
    const int nIndex = avformat_find_stream_info(pFmt, nullptr) >= 0
                           ? av_find_best_stream(pFmt, AVMEDIA_TYPE_VIDEO, -1, -1, &pCodec, 0)
                           : -1;
    AVCodecContext* pDec = nIndex >= 0 && pCodec ? avcodec_alloc_context3(pCodec) : nullptr;
    // The parameters must be in the context before it is opened, since decoders may need the size
    // and extra data from them.
    bool bOk = pDec && avcodec_parameters_to_context(pDec, pFmt->streams[nIndex]->codecpar) >= 0
               && avcodec_open2(pDec, pCodec, nullptr) >= 0;
    AVPacket* pPacket = av_packet_alloc();
    AVFrame* pFrame = av_frame_alloc();
    SwsContext* pSws = nullptr;
    // Takes out every picture that is ready: one packet may yield none or several. The loop ends
    // when the decoder wants more input or is drained.
    const auto receive = [&]() {
        while (bOk && avcodec_receive_frame(pDec, pFrame) >= 0) {
            // Each picture adds one entry, wanted or not, so the list's size is the index of the
            // current one: the third asks for wanted(2).
            if (!wanted(out.size())) {
                out.append(QImage());
                continue;
            }
            QImage image(pFrame->width, pFrame->height, QImage::Format_RGB32);
            // The context is reused until size or format changes. Source and target sizes are
            // equal, so this converts the pixel format; BGRA bytes match RGB32 on little-endian
            // machines.
            pSws = sws_getCachedContext(pSws, pFrame->width, pFrame->height, AVPixelFormat(pFrame->format),
                                        pFrame->width, pFrame->height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr,
                                        nullptr);
            uint8_t* const planes[1] = {image.bits()};
            const int strides[1] = {int(image.bytesPerLine())};
            bOk = pSws && sws_scale(pSws, pFrame->data, pFrame->linesize, 0, pFrame->height, planes, strides) > 0;
            out.append(image);
        }
    };
    while (bOk && av_read_frame(pFmt, pPacket) >= 0) {
        if (pPacket->stream_index == nIndex)
            bOk = avcodec_send_packet(pDec, pPacket) >= 0;
        av_packet_unref(pPacket);
        receive();
    }
    // A null packet starts draining. Without it the pictures the decoder still holds for
    // reordering would be missing at the end.
    if (bOk && avcodec_send_packet(pDec, nullptr) >= 0)
        receive();
    // These calls accept null, so this one way out also serves a decoder or scaler that was never
    // made.
    sws_freeContext(pSws);
    av_frame_free(&pFrame);
    av_packet_free(&pPacket);
    avcodec_free_context(&pDec);
    avformat_close_input(&pFmt);
    // A failure part way drops the pictures gathered so far, so a caller never takes a partial
    // list for the whole video.
    if (!bOk)
        out.clear();
    return out;
}
