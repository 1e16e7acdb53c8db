#include "file_player.h"

#include <QFile>
#include <QTransform>

#include <cmath>
#include <condition_variable>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "av_api.h"
#include "media_input.h"

namespace {

// The libraries, once Get() answered them (a decoder starts only then).
const CAvApi& avApi()
{
    return *CAvApi::Get();
}

// How far before its first time shown a file's first packet may be decoded.
constexpr qint64 kBeforeStartMs = 60000;

// One window's decoder thread.
class CDecoder
{
public:
    explicit CDecoder(const QString& path) : m_path(path), m_thread([this] { Run(); }) {}

    ~CDecoder()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void Want(qint64 ms, const QSize& size)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (ms == m_wantMs && size == m_wantSize)
                return;
            m_wantMs = ms;
            m_wantSize = size;
        }
        m_wake.notify_all();
    }

    bool Latest(QImage& out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        out = m_picture;
        return !out.isNull();
    }

private:
    struct Media
    {
        CMediaInput input;              // owns fmt
        AVFormatContext* fmt = nullptr;
        AVCodecContext* dec = nullptr;
        AVPacket* packet = nullptr;
        AVPacket* key = nullptr;        // the key frame a seek found, sent first
        bool haveKey = false;
        SwsContext* sws = nullptr;
        int index = -1;
        AVRational timeBase{1, 1};
        qint64 start = 0;
        int turn = 0;   // clockwise quarter turns the file asks for its display
        bool draining = false;

        ~Media()
        {
            avApi().sws_freeContext(sws);
            avApi().av_packet_free(&key);
            avApi().av_packet_free(&packet);
            avApi().avcodec_free_context(&dec);
        }

        bool Open(const QString& path)
        {
            if (input.Open(path) != 0)
                return false;
            fmt = input.Format();
            index = input.VideoIndex();
            const AVStream* st = fmt->streams[index];
            timeBase = st->time_base;
            start = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
            turn = QuarterTurns(st);
            dec = input.OpenDecoder();
            packet = avApi().av_packet_alloc();
            key = avApi().av_packet_alloc();
            return dec && packet && key;
        }

        qint64 MsOf(const AVFrame* f) const
        {
            const qint64 ts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
            if (ts == AV_NOPTS_VALUE)
                return 0;
            return avApi().av_rescale_q(ts - start, timeBase, AVRational{1, 1000});
        }

        // The next decoded frame into f; false at the end (or where the
        // file cannot be read on).
        bool Next(AVFrame* f)
        {
            for (;;) {
                const int rc = avApi().avcodec_receive_frame(dec, f);
                if (rc >= 0)
                    return true;
                if (rc != AVERROR(EAGAIN) || draining)
                    return false;
                if (haveKey) {
                    haveKey = false;
                    avApi().avcodec_send_packet(dec, key);
                    avApi().av_packet_unref(key);
                    continue;
                }
                if (avApi().av_read_frame(fmt, packet) < 0) {
                    draining = true;
                    avApi().avcodec_send_packet(dec, nullptr);
                    continue;
                }
                if (packet->stream_index == index)
                    avApi().avcodec_send_packet(dec, packet);
                avApi().av_packet_unref(packet);
            }
        }

        qint64 TsOf(qint64 ms) const { return start + avApi().av_rescale_q(ms, AVRational{1, 1000}, timeBase); }

        // Decoding goes on from a key frame shown at or before ms. Where the
        // container's index tells the key frames (an .mp4's) a seek lands on
        // one; a .ts is searched by decoding times, any packet taken for a
        // key frame, and B-frames are decoded ahead of their times shown: a
        // seek there lands past the file's only key frame, even one to its
        // start. So the packets after a seek are looked through for a key
        // frame, going further back while there is none; from the start of
        // the file the decoder takes the stream as it comes.
        void Seek(qint64 ms)
        {
            avApi().av_packet_unref(key);
            haveKey = false;
            avApi().avcodec_flush_buffers(dec);
            draining = false;
            for (qint64 back = 0; back < ms; back = back ? back * 2 : 1000) {
                if (SeekTo(TsOf(ms - back)) && FindKey(TsOf(ms)))
                    return;
            }
            // Before the first packet's decoding time, which B-frames put
            // before the first time shown.
            SeekTo(TsOf(-kBeforeStartMs));
        }

        bool SeekTo(qint64 ts)
        {
            return avApi().av_seek_frame(fmt, index, ts, AVSEEK_FLAG_BACKWARD) >= 0
                   || avApi().av_seek_frame(fmt, index, ts, 0) >= 0;
        }

        // Reads on to a key frame shown at or before ts, kept in key; false
        // when the packets pass ts without one.
        bool FindKey(qint64 ts)
        {
            while (avApi().av_read_frame(fmt, packet) >= 0) {
                if (packet->stream_index == index) {
                    const qint64 shownAt = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
                    const qint64 decodedAt = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
                    if ((packet->flags & AV_PKT_FLAG_KEY) && (shownAt == AV_NOPTS_VALUE || shownAt <= ts)) {
                        avApi().av_packet_move_ref(key, packet);
                        haveKey = true;
                        return true;
                    }
                    if (decodedAt != AV_NOPTS_VALUE && decodedAt > ts) {
                        avApi().av_packet_unref(packet);
                        return false;
                    }
                }
                avApi().av_packet_unref(packet);
            }
            return false;
        }

        // A phone's video is stored as the sensor saw it, with a display
        // matrix saying how to turn it upright: its rotation, to the
        // nearest quarter turn (clockwise).
        static int QuarterTurns(const AVStream* st)
        {
            size_t size = 0;
            const uint8_t* matrix = avApi().av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, &size);
            if (!matrix || size < 9 * sizeof(int32_t))
                return 0;
            const double ccw = avApi().av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
            if (std::isnan(ccw))
                return 0;
            return ((int(std::lround(-ccw / 90.0)) % 4) + 4) % 4;
        }

        QImage Scaled(const AVFrame* f, const QSize& size)
        {
            if (size.isEmpty() || f->width <= 0 || f->height <= 0)
                return QImage();
            // Turned a quarter, the frame is scaled to the size on its side.
            const QSize scaled = turn % 2 ? size.transposed() : size;
            sws = avApi().sws_getCachedContext(sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), scaled.width(),
                                       scaled.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!sws)
                return QImage();
            QImage image(scaled, QImage::Format_RGB32);
            uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
            const int lines[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
            if (avApi().sws_scale(sws, f->data, f->linesize, 0, f->height, dst, lines) <= 0)
                return QImage();
            if (turn == 0)
                return image;
            return image.transformed(QTransform().rotate(90.0 * turn));
        }
    };

    void Run()
    {
        if (!CAvApi::Get())
            return;
        Media media;
        if (!media.Open(m_path))
            return;
        AVFrame* shown = avApi().av_frame_alloc();     // the frame at or before the time asked
        AVFrame* ahead = avApi().av_frame_alloc();     // a frame decoded past it
        bool haveShown = false, haveAhead = false, atEnd = false;
        qint64 shownMs = 0, aheadMs = 0;
        qint64 doneMs = std::numeric_limits<qint64>::min();
        QSize doneSize;
        for (;;) {
            qint64 target;
            QSize size;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || (m_wantMs >= 0 && (m_wantMs != doneMs || m_wantSize != doneSize)); });
                if (m_stop)
                    break;
                target = m_wantMs;
                size = m_wantSize;
            }
            const bool moved = target != doneMs;
            if (moved && (!haveShown || target < shownMs || target > shownMs + 3000)) {
                media.Seek(target);
                haveShown = haveAhead = atEnd = false;
            }
            while (moved && !atEnd) {
                if (haveAhead) {
                    if (aheadMs > target)
                        break;
                    avApi().av_frame_unref(shown);
                    avApi().av_frame_move_ref(shown, ahead);
                    shownMs = aheadMs;
                    haveShown = true;
                    haveAhead = false;
                    continue;
                }
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (m_stop)
                        break;
                }
                if (!media.Next(ahead)) {
                    atEnd = true;
                    break;
                }
                aheadMs = media.MsOf(ahead);
                haveAhead = true;
                if (!haveShown) {
                    avApi().av_frame_unref(shown);
                    avApi().av_frame_move_ref(shown, ahead);
                    shownMs = aheadMs;
                    haveShown = true;
                    haveAhead = false;
                }
            }
            doneMs = target;
            doneSize = size;
            if (!haveShown)
                continue;
            const QImage picture = media.Scaled(shown, size);
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!picture.isNull())
                m_picture = picture;
        }
        avApi().av_frame_free(&ahead);
        avApi().av_frame_free(&shown);
    }

    const QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    qint64 m_wantMs = -1;
    QSize m_wantSize;
    QImage m_picture;
    std::thread m_thread;
};

struct CEntry
{
    quint32 nSessionId = 0;
    QString strPath;
    std::shared_ptr<CDecoder> decoder;
};

std::mutex g_mutex;
std::map<void*, CEntry> g_entries;

} // namespace

bool CFilePlayer::Picture(void* hwnd, quint32 sessionId, const QString& path, qint64 mediaMs, const QSize& size,
                          QImage& out)
{
    out = QImage();
    std::shared_ptr<CDecoder> decoder;
    std::shared_ptr<CDecoder> old;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        CEntry& e = g_entries[hwnd];
        if (!e.decoder || e.nSessionId != sessionId || e.strPath != path) {
            old = std::move(e.decoder);
            e.nSessionId = sessionId;
            e.strPath = path;
            e.decoder = std::make_shared<CDecoder>(path);
        }
        decoder = e.decoder;
    }
    old.reset();
    decoder->Want(qMax<qint64>(0, mediaMs), size);
    return decoder->Latest(out);
}

void CFilePlayer::Drop(void* hwnd)
{
    std::shared_ptr<CDecoder> old;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        const auto it = g_entries.find(hwnd);
        if (it == g_entries.end())
            return;
        old = std::move(it->second.decoder);
        g_entries.erase(it);
    }
}

void CFilePlayer::DropAll()
{
    std::map<void*, CEntry> all;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        all.swap(g_entries);
    }
}
