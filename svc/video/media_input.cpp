/*
 * Opens a video file through FFmpeg and settles whether its picture may be decoded. Open gets a
 * QFile, OpenContainer wraps it in a read context and picks the streams, and DeclaredSize looks
 * for the picture size before avformat_find_stream_info may start decoding. Where packets had to
 * be read for that, the container is closed and opened again from the start. Refuse keeps the
 * reason of a failure beside its code. What a failed step has allocated stays in the members until
 * Close, which runs at the next Open and in the destructor.
 */
#include "media_input.h"

#include "../resultcode.h"
#include "av_api.h"
#include "svc/core/regularfile.h"

#include <algorithm>
#include <vector>

namespace {

// Dereferences without a check: Open tests CAvApi::Get() before the first use, and the other paths
// get here only with a container or read context already made.
const CAvApi& avApi()
{
    return *CAvApi::Get();
}

// Packets read at most to find the size in the parameter sets.
constexpr int kParsePackets = 32;

// FFmpeg's decoders check a picture's width rounded up to their line
// alignment (at most 64) against max_pixels: 4320 counts as 4352. The limit
// leaves that room on either side, so that a portrait 8K picture decodes as
// a landscape one does; the sizes themselves are held to 8K by SizeFits.
constexpr int kLineAlign = 64;

constexpr qint64 aligned(int side)
{
    return (qint64(side) + kLineAlign - 1) / kLineAlign * kLineAlign;
}

QByteArray maxPixels()
{
    // 7680 is already a multiple of 64 and 4320 becomes 4352, so the limit is 7680 * 4352 =
    // 33423360 pixels, the same for both orientations.
    return QByteArray::number(aligned(CMediaInput::kMaxLongSide) * aligned(CMediaInput::kMaxShortSide));
}

// The codec's name; for one FFmpeg does not know, the container's code.
QString codecName(const AVCodecParameters* par)
{
    if (par->codec_id != AV_CODEC_ID_NONE || !par->codec_tag)
        return QLatin1String(avApi().avcodec_get_name(par->codec_id));
    QString tag;
    // The tag's lowest byte is its first character; blanks and unprintable bytes show as dots.
    for (int shift = 0; shift < 32; shift += 8) {
        const char c = char((par->codec_tag >> shift) & 0xff);
        tag += c > ' ' && c < 0x7f ? QLatin1Char(c) : QLatin1Char('.');
    }
    return QStringLiteral("code %1").arg(tag);
}

// FFmpeg reads the opened file through these.
int readFile(void* opaque, uint8_t* buf, int size)
{
    const qint64 n = static_cast<QFile*>(opaque)->read(reinterpret_cast<char*>(buf), size);
    // QFile::read gives 0 at the end of the file and -1 on an error; FFmpeg wants AVERROR_EOF for
    // the end, not 0.
    return n > 0 ? int(n) : n == 0 ? AVERROR_EOF : AVERROR(EIO);
}

int64_t seekFile(void* opaque, int64_t offset, int whence)
{
    auto* file = static_cast<QFile*>(opaque);
    // FFmpeg may add AVSEEK_FORCE as a flag, which would spoil the comparisons below. AVSEEK_SIZE
    // asks for the length and must not move the position.
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return file->size();
    qint64 to = offset;
    if (whence == SEEK_CUR)
        to += file->pos();
    else if (whence == SEEK_END)
        to += file->size();
    return to >= 0 && file->seek(to) ? to : AVERROR(EIO);
}

} // namespace

CMediaInput::~CMediaInput()
{
    Close();
}

int CMediaInput::Refuse(int rc, const QString& why)
{
    m_refusal = why;
    return rc;
}

QString CMediaInput::TooLarge(int width, int height)
{
    return QStringLiteral("its picture of %1 x %2 is larger than %3 x %4 either way round")
        .arg(width)
        .arg(height)
        .arg(kMaxLongSide)
        .arg(kMaxShortSide);
}

// m_file stays open, because Open may reopen the container on the same file. The format context
// goes first, as it still refers to m_io.
void CMediaInput::Close()
{
    if (m_fmt)
        avApi().avformat_close_input(&m_fmt);
    m_fmt = nullptr;
    if (m_io) {
        // FFmpeg may have replaced the buffer given to avio_alloc_context, so the current one is
        // freed, and before the context that holds it.
        avApi().av_freep(&m_io->buffer);
        avApi().avio_context_free(&m_io);
    }
    m_video = m_audio = -1;
    m_codec = nullptr;
}

bool CMediaInput::SizeFits(int width, int height)
{
    // 4320 x 7680 fits; 5000 x 5000 does not, since its shorter side exceeds 4320.
    return width > 0 && height > 0 && std::max(width, height) <= kMaxLongSide
           && std::min(width, height) <= kMaxShortSide;
}

// Expects the members as Close leaves them: the search below takes a stream only while its index
// is still -1.
int CMediaInput::OpenContainer(const QByteArray& name)
{
    // A reading context of its own each time, from the file's start.
    const int ioSize = 1 << 15;
    auto* buffer = m_file.seek(0) ? static_cast<unsigned char*>(avApi().av_malloc(ioSize)) : nullptr;
    m_io = buffer ? avApi().avio_alloc_context(buffer, ioSize, 0, &m_file, &readFile, nullptr, &seekFile) : nullptr;
    // Without a read context nothing else owns the buffer; av_free accepts null.
    if (!m_io)
        avApi().av_free(buffer);
    m_fmt = m_io ? avApi().avformat_alloc_context() : nullptr;
    if (!m_fmt)
        return Refuse(SVC_ERR_FILE_CORRUPTED, QStringLiteral("its container cannot be read"));
    m_fmt->pb = m_io;
    // The name tells the container by its extension, as a path would.
    AVDictionary* options = nullptr;
    avApi().av_dict_set(&options, "max_streams", QByteArray::number(kMaxStreams).constData(), 0);
    const int rc = avApi().avformat_open_input(&m_fmt, name.constData(), nullptr, &options);
    avApi().av_dict_free(&options);
    if (rc < 0) {
        // avformat_open_input has freed the context on failure; m_io remains for Close.
        m_fmt = nullptr;
        // What a container whose header names too many streams answers.
        if (rc == AVERROR(ENOMEM))
            return Refuse(SVC_ERR_FILE_CORRUPTED, QStringLiteral("it holds more than %1 streams (or its header asks "
                                                                 "for more memory than there is)")
                                                      .arg(kMaxStreams));
        return Refuse(SVC_ERR_FILE_CORRUPTED, QStringLiteral("its container cannot be read"));
    }
    for (unsigned i = 0; i < m_fmt->nb_streams; ++i) {
        AVStream* st = m_fmt->streams[i];
        const AVMediaType type = st->codecpar->codec_type;
        // Cover art is a video stream marked as an attached picture, so it is passed over. With
        // cover art, video, audio and a second audio as streams 0 to 3, m_video is 1, m_audio is
        // 2, and 0 and 3 are discarded.
        if (type == AVMEDIA_TYPE_VIDEO && m_video < 0 && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            m_video = int(i);
        else if (type == AVMEDIA_TYPE_AUDIO && m_audio < 0)
            m_audio = int(i);
        else
            st->discard = AVDISCARD_ALL;
    }
    if (m_video < 0)
        return Refuse(SVC_ERR_FILE_CORRUPTED, QStringLiteral("it holds no video stream"));
    const AVCodecParameters* par = m_fmt->streams[m_video]->codecpar;
    m_codec = avApi().avcodec_find_decoder(par->codec_id);
    if (!m_codec)
        return Refuse(SVC_ERR_FILE_CORRUPTED,
                      QStringLiteral("there is no decoder for its video (%1)").arg(codecName(par)));
    return SVC_OK;
}

bool CMediaInput::DeclaredSize(int& width, int& height)
{
    const AVCodecParameters* par = m_fmt->streams[m_video]->codecpar;
    width = par->width;
    height = par->height;
    if (width > 0 && height > 0)
        return true;
    AVCodecParserContext* parser = avApi().av_parser_init(par->codec_id);
    if (!parser)
        return false;
    // The demuxer's packets are whole frames: each is parsed as it comes.
    parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
    AVCodecContext* ctx = avApi().avcodec_alloc_context3(nullptr);
    AVPacket* packet = avApi().av_packet_alloc();
    bool found = false;
    if (ctx && packet && avApi().avcodec_parameters_to_context(ctx, par) >= 0) {
        for (int n = 0; !found && n < kParsePackets && avApi().av_read_frame(m_fmt, packet) >= 0; ++n) {
            const uint8_t* data = packet->data;
            int size = packet->size;
            while (packet->stream_index == m_video && size > 0 && !found) {
                uint8_t* out = nullptr;
                int outSize = 0;
                const int used = avApi().av_parser_parse2(parser, ctx, &out, &outSize, data, size, AV_NOPTS_VALUE,
                                                          AV_NOPTS_VALUE, 0);
                // A parser that consumes nothing would keep the loop on the same bytes.
                if (used <= 0)
                    break;
                data += used;
                size -= used;
                width = parser->width > 0 ? parser->width : ctx->width;
                height = parser->height > 0 ? parser->height : ctx->height;
                found = width > 0 && height > 0;
            }
            avApi().av_packet_unref(packet);
        }
    }
    // These run after a failed allocation too: both free functions accept a pointer to null.
    avApi().av_packet_free(&packet);
    avApi().avcodec_free_context(&ctx);
    avApi().av_parser_close(parser);
    return found;
}

int CMediaInput::Open(const QString& path)
{
    Close();
    m_file.close();
    m_refusal.clear();
    // A fifo, a device or a socket is refused without waiting on it.
    switch (SvcRegularFile::Open(path, m_file)) {
    case SvcRegularFile::Opened::Yes:
        break;
    case SvcRegularFile::Opened::Missing:
        return Refuse(SVC_ERR_FILE_MISSING, QStringLiteral("it does not exist"));
    case SvcRegularFile::Opened::NotRegular:
        return Refuse(SVC_ERR_FILE_MISSING, QStringLiteral("it is no regular file"));
    case SvcRegularFile::Opened::Unreadable:
        return Refuse(SVC_ERR_FILE_CORRUPTED, QStringLiteral("its container cannot be read"));
    }
    if (!CAvApi::Get())
        return Refuse(SVC_ERR_FILE_CORRUPTED, QStringLiteral("FFmpeg's libraries cannot be loaded"));
    const QByteArray name = QFile::encodeName(path);
    if (int rc = OpenContainer(name))
        return rc;
    const AVCodecParameters* par = m_fmt->streams[m_video]->codecpar;
    // The condition under which DeclaredSize reads packets, noted before the call.
    const bool readPackets = par->width <= 0 || par->height <= 0;
    int width = 0, height = 0;
    // An unknown size is no refusal yet: the analysis may still find it, and the size is checked
    // again after that.
    if (DeclaredSize(width, height) && !SizeFits(width, height))
        return Refuse(SVC_ERR_FILE_CORRUPTED, TooLarge(width, height));
    if (readPackets) {
        // From the start again for the analysis.
        Close();
        if (int rc = OpenContainer(name))
            return rc;
    }
    // avformat_find_stream_info takes one dictionary per stream present at the call and may add
    // streams, so the count is kept.
    const unsigned opened = m_fmt->nb_streams;
    std::vector<AVDictionary*> options(opened, nullptr);
    for (AVDictionary*& o : options)
        avApi().av_dict_set(&o, "max_pixels", maxPixels().constData(), 0);
    const int rc = avApi().avformat_find_stream_info(m_fmt, options.data());
    for (AVDictionary*& o : options)
        avApi().av_dict_free(&o);
    if (rc < 0)
        return Refuse(SVC_ERR_FILE_CORRUPTED, QStringLiteral("its streams cannot be analysed"));
    for (unsigned i = opened; i < m_fmt->nb_streams; ++i)
        m_fmt->streams[i]->discard = AVDISCARD_ALL;
    // Fetched again, since after a reopening the former pointer belongs to the closed container.
    par = m_fmt->streams[m_video]->codecpar;
    if (par->width <= 0 || par->height <= 0)
        return Refuse(SVC_ERR_FILE_CORRUPTED, QStringLiteral("its picture size cannot be told"));
    if (!SizeFits(par->width, par->height))
        return Refuse(SVC_ERR_FILE_CORRUPTED, TooLarge(par->width, par->height));
    return SVC_OK;
}

// Needs an open container. Each call makes a new context that is not kept here; the caller has to
// free it.
AVCodecContext* CMediaInput::OpenDecoder() const
{
    if (!m_fmt || m_video < 0 || !m_codec)
        return nullptr;
    AVCodecContext* dec = avApi().avcodec_alloc_context3(m_codec);
    AVDictionary* options = nullptr;
    avApi().av_dict_set(&options, "max_pixels", maxPixels().constData(), 0);
    // On a failure avcodec_free_context also sets dec to null, which is then the answer.
    if (!dec || avApi().avcodec_parameters_to_context(dec, m_fmt->streams[m_video]->codecpar) < 0
        || avApi().avcodec_open2(dec, m_codec, &options) < 0)
        avApi().avcodec_free_context(&dec);
    avApi().av_dict_free(&options);
    return dec;
}
