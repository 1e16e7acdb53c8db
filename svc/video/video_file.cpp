#include "video_file.h"

#include "frame_painter.h"
#include "play_session.h"
#include "../resultcode.h"
#include "svc/device/beans_device.h"

#include <QByteArray>
#include <QFileInfo>
#include <QRegion>
#include <QSaveFile>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <system_error>
#include <vector>
#include <memory>
#include <mutex>

#include "av_api.h"
#include "media_input.h"

namespace {

std::atomic<bool> g_quick{false};
const qint64 kQuickFrames = 600;
// Key-frame intervals in a part that one encoder writes.
const int kPartGops = 5;

const char kTagPrefix[] = "wallclient ";

// The libraries, once Get() answered them (every entry point checks first).
const CAvApi& avApi()
{
    return *CAvApi::Get();
}

// The writer's output: a temporary file that becomes the file on commit.
struct CSaveIo
{
    QSaveFile file;
    explicit CSaveIo(const QString& path) : file(path) {}

    static int Write(void* opaque, uint8_t* buf, int size)
    {
        auto* io = static_cast<CSaveIo*>(opaque);
        return io->file.write(reinterpret_cast<const char*>(buf), size) == size ? size : AVERROR(EIO);
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence)
    {
        auto* io = static_cast<CSaveIo*>(opaque);
        whence &= ~AVSEEK_FORCE;
        if (whence == AVSEEK_SIZE)
            return io->file.size();
        qint64 to = offset;
        if (whence == SEEK_CUR)
            to += io->file.pos();
        else if (whence == SEEK_END)
            to += io->file.size();
        return io->file.seek(to) ? to : AVERROR(EIO);
    }
};

// The file being written: its container and output.
struct CWriter
{
    AVFormatContext* fmt = nullptr;
    AVStream* stream = nullptr;
    AVIOContext* io = nullptr;
    std::unique_ptr<CSaveIo> out;

    ~CWriter()
    {
        if (fmt)
            avApi().avformat_free_context(fmt);
        if (io)
            avApi().av_freep(&io->buffer);
        avApi().avio_context_free(&io);
    }
};

// What every part's encoder of one file is opened with: parts encoded apart
// give one stream, their headers are the same.
struct CEncoding
{
    const AVCodec* codec = nullptr;
    QSize size;
    AVRational timeBase{1, 25};
    AVRational frameRate{25, 1};
    int gop = 50;
    bool globalHeader = false;
    // The frames and where each begins, in the time base (ms when quick).
    qint64 frames = 0;
    qint64 lengthMs = 0;
    int fps = 25;
    bool quick = false;

    qint64 FrameMs(qint64 i) const { return quick ? i * lengthMs / frames : i * 1000 / fps; }
    qint64 Pts(qint64 i) const { return quick ? FrameMs(i) : i; }
};

// The settings of libx264 either way it is called: a constant quantiser (the
// flat, mostly still pictures come to a few hundred kbit/s, and no
// look-ahead costs are estimated: a rate control would take a third more
// time), a key frame only at each interval.
const char kX264Preset[] = "ultrafast";
const char kX264Params[] = "qp=27:scenecut=0";

// Macroblocks of libx264: 16 x 16 pixels of the luma plane.
const int kMbSize = 16;

AVCodecContext* openEncoder(const CEncoding& e)
{
    AVCodecContext* enc = avApi().avcodec_alloc_context3(e.codec);
    if (!enc)
        return nullptr;
    enc->width = e.size.width();
    enc->height = e.size.height();
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->time_base = e.timeBase;
    enc->framerate = e.frameRate;
    enc->sample_aspect_ratio = AVRational{1, 1};
    enc->gop_size = e.gop;
    enc->max_b_frames = 0;
    // One thread an encoder: the parts of a file are encoded side by side.
    enc->thread_count = 1;
    if (e.globalHeader)
        enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (QLatin1String(e.codec->name) == QLatin1String("libx264")) {
        avApi().av_dict_set(&options, "preset", kX264Preset, 0);
        avApi().av_dict_set(&options, "x264-params", kX264Params, 0);
    } else {
        // About 0.04 bit a pixel.
        enc->bit_rate = qMax<qint64>(100000, qint64(e.size.width()) * e.size.height() * e.fps / 25);
    }
    const int opened = avApi().avcodec_open2(enc, e.codec, &options);
    avApi().av_dict_free(&options);
    if (opened < 0)
        avApi().avcodec_free_context(&enc);
    return enc;
}

// libx264 itself with the settings libavcodec's wrapper gives it from
// openEncoder's, and told which macroblocks stayed as they were.
x264_t* openX264(const CEncoding& e)
{
    const CX264Api& x = *CX264Api::Get();
    x264_param_t p;
    if (x.x264_param_default_preset(&p, kX264Preset, nullptr) < 0)
        return nullptr;
    p.i_log_level = X264_LOG_NONE;
    p.i_threads = 1;
    p.i_csp = X264_CSP_I420;
    p.i_width = e.size.width();
    p.i_height = e.size.height();
    p.i_fps_num = uint32_t(e.frameRate.num);
    p.i_fps_den = uint32_t(e.frameRate.den);
    p.i_timebase_num = uint32_t(e.timeBase.num);
    p.i_timebase_den = uint32_t(e.timeBase.den);
    p.vui.i_sar_width = p.vui.i_sar_height = 1;
    p.i_keyint_max = e.gop;
    p.i_bframe = 0;
    // Annex B either way; the parameter sets in the header when the
    // container keeps them there, else before each key frame.
    p.b_annexb = 1;
    p.b_repeat_headers = e.globalHeader ? 0 : 1;
    p.analyse.b_mb_info = 1;
    for (const QByteArray& option : QByteArray(kX264Params).split(':')) {
        const QList<QByteArray> nameValue = option.split('=');
        if (nameValue.size() != 2 || x.x264_param_parse(&p, nameValue[0].constData(), nameValue[1].constData()) != 0)
            return nullptr;
    }
    return x.x264_encoder_open(&p);
}

// The packets of frames [first, end) of a file, encoded on their own: the
// part begins with a key frame, as a part of one encoder would.
struct CPart
{
    qint64 first = 0;
    qint64 end = 0;
    std::vector<AVPacket*> packets;
    int rc = SVC_OK;

    CPart() = default;
    CPart(const CPart&) = delete;
    CPart& operator=(const CPart&) = delete;
    ~CPart()
    {
        for (AVPacket*& packet : packets)
            avApi().av_packet_free(&packet);
    }
};

// One part's encoder: libx264 itself where it loads, else libavcodec's
// encoder. Each packet is as long as its frame (the packets come in the
// frames' order).
class CPartEncoder
{
public:
    explicit CPartEncoder(const CEncoding& e) : m_x264(CX264Api::Get())
    {
        if (m_x264)
            m_encoder = openX264(e);
        else
            m_enc = openEncoder(e);
        m_frame = avApi().av_frame_alloc();
        if (!m_frame || (!m_encoder && !m_enc))
            return;
        m_frame->format = AV_PIX_FMT_YUV420P;
        m_frame->width = e.size.width();
        m_frame->height = e.size.height();
        if (avApi().av_frame_get_buffer(m_frame, 0) < 0)
            avApi().av_frame_free(&m_frame);
        m_mbColumns = (e.size.width() + kMbSize - 1) / kMbSize;
        m_mbRows = (e.size.height() + kMbSize - 1) / kMbSize;
    }
    ~CPartEncoder()
    {
        if (m_encoder)
            m_x264->x264_encoder_close(m_encoder);
        avApi().av_frame_free(&m_frame);
        avApi().avcodec_free_context(&m_enc);
    }
    CPartEncoder(const CPartEncoder&) = delete;
    CPartEncoder& operator=(const CPartEncoder&) = delete;

    // The picture to write the next frame into (planar YUV 4:2:0); null when
    // the encoder could not be opened.
    AVFrame* Picture()
    {
        if (!m_frame)
            return nullptr;
        // libavcodec's encoders may keep a reference to the frame sent.
        return avApi().av_frame_make_writable(m_frame) < 0 ? nullptr : m_frame;
    }

    // Sends the picture as the frame at pts, lasting duration; changed: where
    // it differs from the frame before (all of it for a part's first frame).
    bool Send(qint64 pts, qint64 duration, const QRegion& changed, CPart& part)
    {
        m_durations.push_back(duration);
        m_frame->pts = pts;
        if (!m_encoder)
            return receive(m_frame, part);
        x264_picture_t in;
        m_x264->x264_picture_init(&in);
        in.i_pts = pts;
        in.img.i_csp = X264_CSP_I420;
        in.img.i_plane = 3;
        for (int i = 0; i < 3; ++i) {
            in.img.plane[i] = m_frame->data[i];
            in.img.i_stride[i] = m_frame->linesize[i];
        }
        // Freed by libx264 when done with the frame.
        in.prop.mb_info = static_cast<uint8_t*>(std::malloc(size_t(m_mbColumns) * m_mbRows));
        if (!in.prop.mb_info)
            return false;
        in.prop.mb_info_free = &std::free;
        ConstantMacroblocks(changed, m_mbColumns, m_mbRows, in.prop.mb_info);
        return encodeX264(&in, part);
    }

    // The frames held back.
    bool Flush(CPart& part)
    {
        if (!m_encoder)
            return receive(nullptr, part);
        while (m_x264->x264_encoder_delayed_frames(m_encoder) > 0) {
            if (!encodeX264(nullptr, part))
                return false;
        }
        return true;
    }

    // Marks with X264_MBINFO_CONSTANT each macroblock of a picture of
    // columns x rows macroblocks that no rectangle of changed touches.
    static void ConstantMacroblocks(const QRegion& changed, int columns, int rows, uint8_t* info)
    {
        std::fill(info, info + size_t(columns) * rows, uint8_t(X264_MBINFO_CONSTANT));
        const QRect all(0, 0, columns * kMbSize, rows * kMbSize);
        for (const QRect& r : changed) {
            const QRect c = r.intersected(all);
            if (c.isEmpty())
                continue;
            for (int row = c.top() / kMbSize; row <= c.bottom() / kMbSize; ++row)
                std::fill(info + row * columns + c.left() / kMbSize, info + row * columns + c.right() / kMbSize + 1,
                          uint8_t(0));
        }
    }

private:
    bool keep(AVPacket* packet, CPart& part)
    {
        if (!m_durations.empty()) {
            packet->duration = m_durations.front();
            m_durations.pop_front();
        }
        part.packets.push_back(packet);
        return true;
    }

    bool receive(AVFrame* f, CPart& part)
    {
        if (avApi().avcodec_send_frame(m_enc, f) < 0)
            return false;
        for (;;) {
            AVPacket* packet = avApi().av_packet_alloc();
            if (!packet)
                return false;
            const int rc = avApi().avcodec_receive_packet(m_enc, packet);
            if (rc < 0) {
                avApi().av_packet_free(&packet);
                return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF;
            }
            keep(packet, part);
        }
    }

    bool encodeX264(x264_picture_t* in, CPart& part)
    {
        x264_nal_t* nals = nullptr;
        int count = 0;
        x264_picture_t out;
        const int size = m_x264->x264_encoder_encode(m_encoder, &nals, &count, in, &out);
        if (size <= 0)
            return size == 0;
        // The units of a frame lie one after the other.
        AVPacket* packet = avApi().av_packet_alloc();
        if (!packet || avApi().av_new_packet(packet, size) < 0) {
            avApi().av_packet_free(&packet);
            return false;
        }
        std::memcpy(packet->data, nals[0].p_payload, size_t(size));
        packet->pts = out.i_pts;
        packet->dts = out.i_dts;
        if (out.b_keyframe)
            packet->flags |= AV_PKT_FLAG_KEY;
        return keep(packet, part);
    }

    const CX264Api* m_x264 = nullptr;
    x264_t* m_encoder = nullptr;
    AVCodecContext* m_enc = nullptr;
    AVFrame* m_frame = nullptr;
    int m_mbColumns = 0;
    int m_mbRows = 0;
    std::deque<qint64> m_durations;
};

// The stream's parameters as each part's encoder writes it.
bool describeStream(const CEncoding& e, AVCodecParameters* par)
{
    if (!CX264Api::Get()) {
        AVCodecContext* enc = openEncoder(e);
        const bool described = enc && avApi().avcodec_parameters_from_context(par, enc) >= 0;
        avApi().avcodec_free_context(&enc);
        return described;
    }
    const CX264Api& x = *CX264Api::Get();
    x264_t* encoder = openX264(e);
    if (!encoder)
        return false;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AV_CODEC_ID_H264;
    par->format = AV_PIX_FMT_YUV420P;
    par->width = e.size.width();
    par->height = e.size.height();
    par->sample_aspect_ratio = AVRational{1, 1};
    bool described = true;
    if (e.globalHeader) {
        // The sequence and picture parameter sets, as libavcodec keeps them.
        x264_nal_t* nals = nullptr;
        int count = 0;
        QByteArray sets;
        described = x.x264_encoder_headers(encoder, &nals, &count) >= 0;
        for (int i = 0; described && i < count; ++i) {
            if (nals[i].i_type == NAL_SPS || nals[i].i_type == NAL_PPS)
                sets.append(reinterpret_cast<const char*>(nals[i].p_payload), nals[i].i_payload);
        }
        if (described) {
            par->extradata = static_cast<uint8_t*>(avApi().av_mallocz(size_t(sets.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
            described = par->extradata != nullptr;
        }
        if (described) {
            std::memcpy(par->extradata, sets.constData(), size_t(sets.size()));
            par->extradata_size = sets.size();
        }
    }
    x.x264_encoder_close(encoder);
    return described;
}

// Draws and encodes the part's frames; stops between frames when stop is set.
void encodePart(const CEncoding& e, const CFrameState& start, CPart& part, const std::atomic<bool>& stop,
                std::atomic<qint64>& done, qint64 beginMs)
{
    part.rc = SVC_ERR_WRITE_FILE;
    CPartEncoder encoder(e);
    CFrameState state = start;
    CFrameState previous;
    QImage picture(e.size, QImage::Format_RGB32);
    for (qint64 i = part.first; i < part.end; ++i) {
        if (stop.load()) {
            part.rc = SVC_ERR_STOPPED;
            return;
        }
        CFramePainter::AtTime(state, beginMs + e.FrameMs(i));
        // Only what changed since the last frame is drawn and converted.
        const QRegion changed =
            i == part.first ? QRegion(picture.rect()) : CFramePainter::Changed(previous, state, e.size);
        AVFrame* frame = encoder.Picture();
        if (!frame)
            return;
        if (!changed.isEmpty()) {
            CFramePainter::Draw(picture, state, changed);
            for (const QRect& r : changed)
                CFramePainter::ToYuv420(picture, r, frame->data, frame->linesize);
        }
        previous = state;
        if (!encoder.Send(e.Pts(i), e.Pts(i + 1) - e.Pts(i), changed, part))
            return;
        done.fetch_add(1);
    }
    if (encoder.Flush(part))
        part.rc = SVC_OK;
}

// A part and the thread that encodes into it. The destructor waits for the
// thread before the part goes, whatever the members' order; a part is
// never moved (the thread holds its address).
class CPartRun
{
public:
    // Starts encode(part) on a thread of its own; throws std::system_error
    // when no thread can be had.
    template <typename Encode>
    CPartRun(qint64 first, qint64 end, Encode encode)
    {
        m_part.first = first;
        m_part.end = end;
        m_encoded = std::async(std::launch::async, [this, encode]() { encode(m_part); });
    }
    CPartRun(const CPartRun&) = delete;
    CPartRun& operator=(const CPartRun&) = delete;
    ~CPartRun()
    {
        if (m_encoded.valid())
            m_encoded.wait();
    }

    std::future<void>& Encoded() { return m_encoded; }
    // Read only once Encoded() is ready.
    CPart& Part() { return m_part; }

private:
    CPart m_part;
    std::future<void> m_encoded;
};

// How many parts are encoded side by side: the cores this process may use,
// at most four (each holds an encoder and its pictures).
int partWorkers()
{
    return qBound(1, QThread::idealThreadCount(), 4);
}

const AVCodec* encoder()
{
    const AVCodec* codec = avApi().avcodec_find_encoder_by_name("libx264");
    return codec ? codec : avApi().avcodec_find_encoder(AV_CODEC_ID_MPEG4);
}

QString tagValue(const AVDictionary* dict, const char* key)
{
    const AVDictionaryEntry* e = avApi().av_dict_get(dict, key, nullptr, 0);
    return e ? QString::fromUtf8(e->value) : QString();
}

} // namespace

QString CVideoFile::EncoderName()
{
    if (!CAvApi::Get())
        return QString();
    if (CX264Api::Get())
        return QStringLiteral("libx264");
    const AVCodec* codec = encoder();
    return codec ? QString::fromLatin1(codec->name) : QString();
}

int CVideoFile::StreamFps(const CChannelBean& chn, int stream)
{
    for (const CVideoStreamDetailInfo& s : chn.lstStream) {
        if (s.nStreamType == stream && s.nFrameRate > 0)
            return qMin(s.nFrameRate, 60);
    }
    return 25;
}

void CVideoFile::SetQuick(bool quick)
{
    g_quick.store(quick);
}

QSize CVideoFile::FrameSize(const CVideoFileSpec& spec)
{
    CPlaySession s;
    s.eKind = CPlaySession::Record;
    s.lChnId = spec.lChnId;
    s.nStream = spec.nStream;
    QSize size = CFramePainter::StateOf(s, 0, 0).resolution;
    if (g_quick.load())
        size /= 8;
    return QSize(qMax(16, size.width() & ~1), qMax(16, size.height() & ~1));
}

int CVideoFile::FrameRate(const CVideoFileSpec& spec)
{
    const int fps = qBound(1, spec.nFps, 60);
    return g_quick.load() ? qMin(fps, 5) : fps;
}

int CVideoFile::Write(const QString& path, const CVideoFileSpec& spec, const std::function<bool(int)>& progress,
                      qint64* size)
{
    if (size)
        *size = 0;
    if (spec.nLengthMs <= 0 || spec.nLengthMs > kMaxLengthMs)
        return SVC_ERR_INVALID_PARAM;
    if (!CAvApi::Get())
        return SVC_ERR_WRITE_FILE;
    CEncoding e;
    e.codec = encoder();
    if (!e.codec && !CX264Api::Get())
        return SVC_ERR_WRITE_FILE;
    e.size = FrameSize(spec);
    e.fps = FrameRate(spec);
    e.lengthMs = spec.nLengthMs;
    e.frames = qMax<qint64>(1, (spec.nLengthMs * e.fps + 500) / 1000);
    // Quick (tests): at most kQuickFrames frames, each as long as they need
    // to fill the span, in milliseconds.
    e.quick = g_quick.load();
    if (e.quick)
        e.frames = qMin(e.frames, kQuickFrames);
    e.timeBase = e.quick ? AVRational{1, 1000} : AVRational{1, e.fps};
    e.frameRate = e.quick ? avApi().av_d2q(e.frames * 1000.0 / spec.nLengthMs, 100000) : AVRational{e.fps, 1};
    // A key frame every two seconds.
    e.gop = e.fps * 2;

    CWriter w;
    const QByteArray name = QFile::encodeName(path);
    const AVOutputFormat* of = avApi().av_guess_format(nullptr, name.constData(), nullptr);
    if (!of)
        of = avApi().av_guess_format("mp4", nullptr, nullptr);
    if (avApi().avformat_alloc_output_context2(&w.fmt, of, nullptr, name.constData()) < 0 || !w.fmt)
        return SVC_ERR_WRITE_FILE;
    w.out = std::make_unique<CSaveIo>(path);
    if (!w.out->file.open(QIODevice::WriteOnly))
        return SVC_ERR_WRITE_FILE;
    const int ioSize = 1 << 16;
    auto* buffer = static_cast<unsigned char*>(avApi().av_malloc(ioSize));
    w.io = avApi().avio_alloc_context(buffer, ioSize, 1, w.out.get(), nullptr, &CSaveIo::Write, &CSaveIo::Seek);
    if (!w.io) {
        avApi().av_free(buffer);
        return SVC_ERR_WRITE_FILE;
    }
    w.fmt->pb = w.io;
    w.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    e.globalHeader = (w.fmt->oformat->flags & AVFMT_GLOBALHEADER) != 0;

    // The stream's parameters from an encoder as each part opens it.
    w.stream = avApi().avformat_new_stream(w.fmt, nullptr);
    if (!w.stream)
        return SVC_ERR_WRITE_FILE;
    if (!describeStream(e, w.stream->codecpar))
        return SVC_ERR_WRITE_FILE;
    w.stream->time_base = e.timeBase;
    w.stream->avg_frame_rate = e.frameRate;
    // What the file tells of its recording.
    avApi().av_dict_set(&w.fmt->metadata, "title", spec.strName.toUtf8().constData(), 0);
    const QByteArray tag = QByteArray(kTagPrefix) + "channel=" + QByteArray::number(spec.lChnId) + " stream="
                           + QByteArray::number(spec.nStream) + " begin=" + QByteArray::number(spec.nBeginMs);
    avApi().av_dict_set(&w.fmt->metadata, "comment", tag.constData(), 0);
    // A transport stream keeps its program's provider and name instead.
    avApi().av_dict_set(&w.fmt->metadata, "service_provider", tag.constData(), 0);
    avApi().av_dict_set(&w.fmt->metadata, "service_name", spec.strName.toUtf8().constData(), 0);
    if (avApi().avformat_write_header(w.fmt, nullptr) < 0)
        return SVC_ERR_WRITE_FILE;

    // The channel's picture as a recording shows it: no player mode.
    CPlaySession s;
    s.eKind = CPlaySession::Record;
    s.lChnId = spec.lChnId;
    s.strChnName = spec.strName;
    s.nStream = spec.nStream;
    s.nPlayType = PLAYTYPE_RECORD;
    s.bPtz = spec.bPtz;
    CFrameState state = CFramePainter::StateOf(s, 0, 0);
    state.strMode.clear();

    // Parts of whole key-frame intervals are encoded side by side and muxed
    // in their order as each is done; at most one part a worker is held.
    const qint64 partFrames = qint64(e.gop) * kPartGops;
    std::atomic<bool> stop{false};
    std::atomic<qint64> done{0};
    // Declared after what the encoding threads read (e, state, spec, stop,
    // done), so that it goes first: each part waits for its thread as it goes.
    std::deque<CPartRun> running;
    qint64 next = 0;
    // False when no thread could be had for the part.
    const auto launch = [&]() {
        const qint64 end = qMin(e.frames, next + partFrames);
        try {
            running.emplace_back(next, end, [&e, &state, &stop, &done, &spec](CPart& part) {
                encodePart(e, state, part, stop, done, spec.nBeginMs);
            });
        } catch (const std::system_error&) {
            return false;
        }
        next = end;
        return true;
    };
    const auto finish = [&](int rc) {
        stop.store(true);
        running.clear();
        w.out->file.cancelWriting();
        return rc;
    };
    int reported = -1;
    const auto report = [&]() {
        const int percent = static_cast<int>(qMin<qint64>(99, done.load() * 100 / e.frames));
        if (percent == reported)
            return true;
        reported = percent;
        return !progress || progress(percent);
    };
    if (!report())
        return finish(SVC_ERR_STOPPED);
    const int workers = partWorkers();
    while (next < e.frames || !running.empty()) {
        while (next < e.frames && int(running.size()) < workers) {
            if (!launch())
                return finish(SVC_ERR_WRITE_FILE);
        }
        std::future<void>& front = running.front().Encoded();
        while (front.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            if (!report())
                return finish(SVC_ERR_STOPPED);
        }
        if (!report())
            return finish(SVC_ERR_STOPPED);
        CPart& part = running.front().Part();
        if (part.rc != SVC_OK)
            return finish(part.rc == SVC_ERR_STOPPED ? SVC_ERR_STOPPED : SVC_ERR_WRITE_FILE);
        for (AVPacket*& packet : part.packets) {
            avApi().av_packet_rescale_ts(packet, e.timeBase, w.stream->time_base);
            packet->stream_index = w.stream->index;
            const bool written = avApi().av_interleaved_write_frame(w.fmt, packet) >= 0;
            avApi().av_packet_free(&packet);
            if (!written)
                return finish(SVC_ERR_WRITE_FILE);
        }
        running.pop_front();
    }
    if (avApi().av_write_trailer(w.fmt) < 0)
        return finish(SVC_ERR_WRITE_FILE);
    avApi().avio_flush(w.io);
    if (w.io->error < 0 || !w.out->file.commit())
        return SVC_ERR_WRITE_FILE;
    if (size)
        *size = QFileInfo(path).size();
    return SVC_OK;
}

int CVideoFile::Probe(const QString& path, CVideoFileInfo& info, QString* refusal)
{
    info = CVideoFileInfo();
    const auto refuse = [&](const QString& why) {
        if (refusal)
            *refusal = why;
        return int(SVC_ERR_FILE_CORRUPTED);
    };
    CMediaInput input;
    if (int rc = input.Open(path)) {
        if (refusal)
            *refusal = input.Refusal();
        return rc;
    }
    AVFormatContext* fmt = input.Format();
    const AVCodec* codec = input.Codec();
    const int index = input.VideoIndex();
    const AVStream* st = fmt->streams[index];

    // A picture must decode.
    AVCodecContext* dec = input.OpenDecoder();
    std::unique_ptr<AVCodecContext*, void (*)(AVCodecContext**)> decCloser(
        &dec, [](AVCodecContext** c) { avApi().avcodec_free_context(c); });
    if (!dec)
        return refuse(QStringLiteral("its decoder cannot be opened"));
    AVPacket* packet = avApi().av_packet_alloc();
    AVFrame* frame = avApi().av_frame_alloc();
    bool decoded = false;
    for (int packets = 0; !decoded && packets < 600 && avApi().av_read_frame(fmt, packet) >= 0; ++packets) {
        if (packet->stream_index == index && avApi().avcodec_send_packet(dec, packet) >= 0)
            decoded = avApi().avcodec_receive_frame(dec, frame) >= 0;
        avApi().av_packet_unref(packet);
    }
    if (!decoded && avApi().avcodec_send_packet(dec, nullptr) >= 0)
        decoded = avApi().avcodec_receive_frame(dec, frame) >= 0;
    avApi().av_frame_free(&frame);
    avApi().av_packet_free(&packet);
    if (!decoded)
        return refuse(QStringLiteral("no picture of it decodes"));

    qint64 duration = 0;
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        duration = avApi().av_rescale_q(st->duration, st->time_base, AVRational{1, 1000});
    else if (fmt->duration != AV_NOPTS_VALUE && fmt->duration > 0)
        duration = fmt->duration / 1000;
    if (duration <= 0)
        return refuse(QStringLiteral("it tells no duration"));
    info.nDurationMs = duration;
    info.size = QSize(st->codecpar->width, st->codecpar->height);
    const AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    info.dFps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    info.strCodec = QString::fromLatin1(codec->name);
    info.strName = tagValue(fmt->metadata, "title");
    QString comment = tagValue(fmt->metadata, "comment");
    for (unsigned i = 0; i < fmt->nb_programs && !comment.startsWith(QLatin1String(kTagPrefix)); ++i) {
        comment = tagValue(fmt->programs[i]->metadata, "service_provider");
        info.strName = tagValue(fmt->programs[i]->metadata, "service_name");
    }
    if (comment.startsWith(QLatin1String(kTagPrefix))) {
        for (const QString& part : comment.mid(int(sizeof(kTagPrefix)) - 1).split(QLatin1Char(' '))) {
            const int eq = part.indexOf(QLatin1Char('='));
            const QString key = part.left(eq);
            const qint64 value = part.mid(eq + 1).toLongLong();
            if (key == QLatin1String("channel"))
                info.lChnId = value;
            else if (key == QLatin1String("begin"))
                info.nBeginMs = value;
        }
    }
    return SVC_OK;
}
