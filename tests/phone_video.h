#pragma once
// A video as a phone records it, written with libavformat apart from the
// program's own writer: 1280x720 at 30 frames a second, H.264 (MPEG-4 Part 2
// where libavcodec has no H.264 encoder) with a stereo AAC sound track. Each
// frame shows a white bar on a dark picture whose left edge is at
// PhoneBarX(frame), so that a grab tells which frame is shown.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

constexpr int kPhoneWidth = 1280;
constexpr int kPhoneHeight = 720;
constexpr int kPhoneFps = 30;
constexpr int kPhoneBarWidth = 40;

inline int PhoneBarX(int nFrame)
{
    return (nFrame * 12) % (kPhoneWidth - kPhoneBarWidth);
}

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

// Writes nSeconds of such a video to strPath; false when it could not.
inline bool WritePhoneVideo(const QString& strPath, int nSeconds)
{
    using namespace phone_video;
    const QByteArray name = QFile::encodeName(strPath);
    AVFormatContext* pFmt = nullptr;
    if (avformat_alloc_output_context2(&pFmt, nullptr, "mp4", name.constData()) < 0)
        return false;
    Stream video, audio;
    const AVCodec* pVideoCodec = avcodec_find_encoder_by_name("libx264");
    if (!pVideoCodec)
        pVideoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    const AVCodec* pAudioCodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    bool bOk = pVideoCodec && pAudioCodec;
    if (bOk) {
        video.pEnc = avcodec_alloc_context3(pVideoCodec);
        video.pEnc->width = kPhoneWidth;
        video.pEnc->height = kPhoneHeight;
        video.pEnc->pix_fmt = AV_PIX_FMT_YUV420P;
        video.pEnc->time_base = AVRational{1, kPhoneFps};
        video.pEnc->framerate = AVRational{kPhoneFps, 1};
        video.pEnc->gop_size = kPhoneFps;
        video.pEnc->bit_rate = 2000000;
        audio.pEnc = avcodec_alloc_context3(pAudioCodec);
        audio.pEnc->sample_rate = 48000;
        audio.pEnc->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&audio.pEnc->ch_layout, 2);
        audio.pEnc->bit_rate = 128000;
        audio.pEnc->time_base = AVRational{1, 48000};
        for (Stream* s : {&video, &audio}) {
            if (pFmt->oformat->flags & AVFMT_GLOBALHEADER)
                s->pEnc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            AVDictionary* pOptions = nullptr;
            if (s == &video && pVideoCodec->id == AV_CODEC_ID_H264)
                av_dict_set(&pOptions, "preset", "ultrafast", 0);
            s->pStream = avformat_new_stream(pFmt, nullptr);
            bOk = bOk && s->pStream && avcodec_open2(s->pEnc, s->pEnc->codec, &pOptions) >= 0
                  && avcodec_parameters_from_context(s->pStream->codecpar, s->pEnc) >= 0;
            av_dict_free(&pOptions);
            if (bOk)
                s->pStream->time_base = s->pEnc->time_base;
        }
    }
    bOk = bOk && avio_open(&pFmt->pb, name.constData(), AVIO_FLAG_WRITE) >= 0
          && avformat_write_header(pFmt, nullptr) >= 0;
    AVFrame* pPicture = av_frame_alloc();
    AVFrame* pSound = av_frame_alloc();
    if (bOk) {
        pPicture->format = AV_PIX_FMT_YUV420P;
        pPicture->width = kPhoneWidth;
        pPicture->height = kPhoneHeight;
        pSound->format = audio.pEnc->sample_fmt;
        pSound->nb_samples = audio.pEnc->frame_size;
        pSound->sample_rate = audio.pEnc->sample_rate;
        bOk = av_frame_get_buffer(pPicture, 0) >= 0 && av_channel_layout_copy(&pSound->ch_layout, &audio.pEnc->ch_layout) >= 0
              && av_frame_get_buffer(pSound, 0) >= 0;
    }
    // Pictures and sound interleaved by time.
    const int nFrames = nSeconds * kPhoneFps;
    int nFrame = 0;
    qint64 nSample = 0;
    while (bOk && (nFrame < nFrames || nSample < qint64(nSeconds) * 48000)) {
        if (nFrame < nFrames && nFrame * 48000LL / kPhoneFps <= nSample) {
            bOk = av_frame_make_writable(pPicture) >= 0;
            for (int y = 0; bOk && y < kPhoneHeight; ++y) {
                uint8_t* pLine = pPicture->data[0] + y * pPicture->linesize[0];
                std::memset(pLine, 40, kPhoneWidth);
                std::memset(pLine + PhoneBarX(nFrame), 235, kPhoneBarWidth);
            }
            for (int p = 1; bOk && p < 3; ++p) {
                for (int y = 0; y < kPhoneHeight / 2; ++y)
                    std::memset(pPicture->data[p] + y * pPicture->linesize[p], p == 1 ? 150 : 120, kPhoneWidth / 2);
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
    bOk = bOk && Encode(pFmt, video, nullptr, 1) && Encode(pFmt, audio, nullptr, audio.pEnc->frame_size) && av_write_trailer(pFmt) >= 0;
    av_frame_free(&pPicture);
    av_frame_free(&pSound);
    if (pFmt->pb)
        avio_closep(&pFmt->pb);
    avformat_free_context(pFmt);
    return bOk;
}
