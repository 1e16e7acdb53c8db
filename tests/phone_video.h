#pragma once
// Videos written with libavformat apart from the program's own writer, each
// frame a white bar on a dark picture whose left edge tells which frame is
// shown. A phone's video: 1280x720 at 30 frames a second, H.264 (MPEG-4
// Part 2 where libavcodec has no H.264 encoder) with a stereo AAC sound
// track, its bar at PhoneBarX(frame). Others (BarVideo) in other containers,
// sizes and encoder settings.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
}

constexpr int kPhoneWidth = 1280;
constexpr int kPhoneHeight = 720;
constexpr int kPhoneFps = 30;
constexpr int kPhoneBarWidth = 40;

namespace phone_video {

struct Stream
{
    AVCodecContext* pEnc = nullptr;
    AVStream* pStream = nullptr;
    ~Stream() { avcodec_free_context(&pEnc); }
};

// Sends a frame (null: the end) and writes what the encoder gives back,
// each packet nDuration long in the encoder's time base.
inline bool Encode(AVFormatContext* pFmt, Stream& s, AVFrame* pFrame, qint64 nDuration)
{
    if (avcodec_send_frame(s.pEnc, pFrame) < 0)
        return false;
    AVPacket* pPacket = av_packet_alloc();
    bool bOk = true;
    for (;;) {
        const int nRc = avcodec_receive_packet(s.pEnc, pPacket);
        if (nRc == AVERROR(EAGAIN) || nRc == AVERROR_EOF)
            break;
        if (nRc < 0 || !pPacket) {
            bOk = false;
            break;
        }
        if (pPacket->duration <= 0)
            pPacket->duration = nDuration;
        av_packet_rescale_ts(pPacket, s.pEnc->time_base, s.pStream->time_base);
        pPacket->stream_index = s.pStream->index;
        if (av_interleaved_write_frame(pFmt, pPacket) < 0) {
            bOk = false;
            break;
        }
    }
    av_packet_free(&pPacket);
    return bOk;
}

} // namespace phone_video

// A video of a white bar on a dark picture, the bar's left edge at
// BarX(frame), written with FFmpeg's libraries apart from the program.
struct BarVideo
{
    const char* pFormat = "mp4";        // "mp4", "mpegts"
    int nWidth = kPhoneWidth;
    int nHeight = kPhoneHeight;
    int nFps = kPhoneFps;
    int nFrames = kPhoneFps;
    int nBarWidth = kPhoneBarWidth;
    int nBarStep = 12;                  // pixels the bar moves a frame
    bool bSound = true;                 // a stereo AAC track
    // libx264 as its own defaults set it (B-frames, a key frame only every
    // 250 frames, its quality), else its fastest preset with a key frame
    // every second.
    bool bEncoderDefaults = false;
    int nKeyInterval = 0;               // with those: frames from key frame to key frame (0: its own)
    int nTurnCw = 0;                    // see WritePhoneVideo
    qint64 nStartMs = 0;                // the time stamp of the first frame

    int BarX(int nFrame) const { return (nFrame * nBarStep) % (nWidth - nBarWidth); }
};

inline int PhoneBarX(int nFrame)
{
    return BarVideo().BarX(nFrame);
}

// Writes the video to strPath; false when it could not.
inline bool WriteBarVideo(const QString& strPath, const BarVideo& spec)
{
    using namespace phone_video;
    av_log_set_level(AV_LOG_FATAL);
    const QByteArray name = QFile::encodeName(strPath);
    AVFormatContext* pFmt = nullptr;
    if (avformat_alloc_output_context2(&pFmt, nullptr, spec.pFormat, name.constData()) < 0)
        return false;
    pFmt->output_ts_offset = spec.nStartMs * 1000;
    Stream video, audio;
    const AVCodec* pVideoCodec = avcodec_find_encoder_by_name("libx264");
    if (!pVideoCodec && !spec.bEncoderDefaults)
        pVideoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    const AVCodec* pAudioCodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    bool bOk = pVideoCodec && pAudioCodec;
    if (bOk) {
        video.pEnc = avcodec_alloc_context3(pVideoCodec);
        video.pEnc->width = spec.nWidth;
        video.pEnc->height = spec.nHeight;
        video.pEnc->pix_fmt = AV_PIX_FMT_YUV420P;
        video.pEnc->time_base = AVRational{1, spec.nFps};
        video.pEnc->framerate = AVRational{spec.nFps, 1};
        if (!spec.bEncoderDefaults) {
            video.pEnc->gop_size = spec.nFps;
            video.pEnc->bit_rate = 2000000;
        } else if (spec.nKeyInterval > 0) {
            video.pEnc->gop_size = spec.nKeyInterval;
        }
        audio.pEnc = avcodec_alloc_context3(pAudioCodec);
        audio.pEnc->sample_rate = 48000;
        audio.pEnc->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&audio.pEnc->ch_layout, 2);
        audio.pEnc->bit_rate = 128000;
        audio.pEnc->time_base = AVRational{1, 48000};
        for (Stream* s : {&video, &audio}) {
            if (s == &audio && !spec.bSound)
                continue;
            if (pFmt->oformat->flags & AVFMT_GLOBALHEADER)
                s->pEnc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            AVDictionary* pOptions = nullptr;
            if (s == &video && pVideoCodec->id == AV_CODEC_ID_H264 && !spec.bEncoderDefaults)
                av_dict_set(&pOptions, "preset", "ultrafast", 0);
            s->pStream = avformat_new_stream(pFmt, nullptr);
            bOk = bOk && s->pStream && avcodec_open2(s->pEnc, s->pEnc->codec, &pOptions) >= 0
                  && avcodec_parameters_from_context(s->pStream->codecpar, s->pEnc) >= 0;
            av_dict_free(&pOptions);
            if (bOk)
                s->pStream->time_base = s->pEnc->time_base;
        }
    }
    if (bOk && spec.nTurnCw != 0) {
        uint8_t* pMatrix = av_stream_new_side_data(video.pStream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t));
        bOk = pMatrix != nullptr;
        if (bOk)
            av_display_rotation_set(reinterpret_cast<int32_t*>(pMatrix), spec.nTurnCw);   // clockwise degrees
    }
    bOk = bOk && avio_open(&pFmt->pb, name.constData(), AVIO_FLAG_WRITE) >= 0
          && avformat_write_header(pFmt, nullptr) >= 0;
    AVFrame* pPicture = av_frame_alloc();
    AVFrame* pSound = av_frame_alloc();
    if (bOk) {
        pPicture->format = AV_PIX_FMT_YUV420P;
        pPicture->width = spec.nWidth;
        pPicture->height = spec.nHeight;
        bOk = av_frame_get_buffer(pPicture, 0) >= 0;
    }
    if (bOk && spec.bSound) {
        pSound->format = audio.pEnc->sample_fmt;
        pSound->nb_samples = audio.pEnc->frame_size;
        pSound->sample_rate = audio.pEnc->sample_rate;
        bOk = av_channel_layout_copy(&pSound->ch_layout, &audio.pEnc->ch_layout) >= 0
              && av_frame_get_buffer(pSound, 0) >= 0;
    }
    // Pictures and sound interleaved by time.
    const qint64 nSamples = spec.bSound ? spec.nFrames * 48000LL / spec.nFps : 0;
    int nFrame = 0;
    qint64 nSample = 0;
    while (bOk && (nFrame < spec.nFrames || nSample < nSamples)) {
        if (nFrame < spec.nFrames && (nSample >= nSamples || nFrame * 48000LL / spec.nFps <= nSample)) {
            bOk = av_frame_make_writable(pPicture) >= 0;
            for (int y = 0; bOk && y < spec.nHeight; ++y) {
                uint8_t* pLine = pPicture->data[0] + y * pPicture->linesize[0];
                std::memset(pLine, 40, size_t(spec.nWidth));
                std::memset(pLine + spec.BarX(nFrame), 235, size_t(spec.nBarWidth));
            }
            for (int p = 1; bOk && p < 3; ++p) {
                for (int y = 0; y < spec.nHeight / 2; ++y)
                    std::memset(pPicture->data[p] + y * pPicture->linesize[p], p == 1 ? 150 : 120,
                                size_t(spec.nWidth / 2));
            }
            pPicture->pts = nFrame++;
            bOk = bOk && Encode(pFmt, video, pPicture, 1);
        } else {
            bOk = av_frame_make_writable(pSound) >= 0;
            for (int c = 0; bOk && c < 2; ++c) {
                auto* pData = reinterpret_cast<float*>(pSound->data[c]);
                for (int i = 0; i < pSound->nb_samples; ++i)
                    pData[i] = 0.2f * float(std::sin(2 * M_PI * 440.0 * double(nSample + i) / 48000.0));
            }
            pSound->pts = nSample;
            nSample += pSound->nb_samples;
            bOk = bOk && Encode(pFmt, audio, pSound, audio.pEnc->frame_size);
        }
    }
    bOk = bOk && Encode(pFmt, video, nullptr, 1) && (!spec.bSound || Encode(pFmt, audio, nullptr, audio.pEnc->frame_size))
          && av_write_trailer(pFmt) >= 0;
    av_frame_free(&pPicture);
    av_frame_free(&pSound);
    if (pFmt->pb)
        avio_closep(&pFmt->pb);
    avformat_free_context(pFmt);
    return bOk;
}

// Writes nSeconds of such a video to strPath as a phone records it; false
// when it could not. nTurnCw: degrees clockwise that the display matrix asks
// the player to turn the picture, as a phone held upright records it (90).
inline bool WritePhoneVideo(const QString& strPath, int nSeconds, int nTurnCw = 0)
{
    BarVideo spec;
    spec.nFrames = nSeconds * kPhoneFps;
    spec.nTurnCw = nTurnCw;
    return WriteBarVideo(strPath, spec);
}
