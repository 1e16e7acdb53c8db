#pragma once
// FFmpeg's libraries as the video files use them, loaded on first use
// (dlopen): a process that writes or plays no video file maps none of them
// nor what they bring along (VA-API, VDPAU, X11, the OpenCL loader). The
// writer also calls libx264 itself where it loads.

#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/display.h>
#include <libswscale/swscale.h>
#include <x264.h>
}

#define WC_AV_FUNCTIONS(X)                                                                                  \
    X(avutil, av_d2q) X(avutil, av_dict_free) X(avutil, av_display_rotation_get) X(avutil, av_dict_get) X(avutil, av_dict_set)                 \
    X(avutil, av_mallocz) X(avutil, av_frame_alloc) X(avutil, av_frame_free) X(avutil, av_frame_get_buffer)                       \
    X(avutil, av_frame_make_writable) X(avutil, av_frame_move_ref) X(avutil, av_frame_unref)                \
    X(avutil, av_free) X(avutil, av_freep) X(avutil, av_log_set_level) X(avutil, av_malloc)                 \
    X(avutil, av_rescale_q)                                                                                  \
    X(avcodec, av_new_packet) X(avcodec, av_parser_close) X(avcodec, av_parser_init) X(avcodec, av_parser_parse2) X(avcodec, av_packet_alloc) X(avcodec, av_packet_free) X(avcodec, av_packet_rescale_ts)                 \
    X(avcodec, av_packet_move_ref) X(avcodec, av_packet_unref) X(avcodec, avcodec_alloc_context3) X(avcodec, avcodec_find_decoder) \
    X(avcodec, avcodec_find_encoder) X(avcodec, avcodec_find_encoder_by_name) X(avcodec, avcodec_get_name)  \
    X(avcodec, avcodec_flush_buffers) X(avcodec, avcodec_free_context) X(avcodec, avcodec_open2)            \
    X(avcodec, avcodec_parameters_from_context) X(avcodec, avcodec_parameters_to_context)                   \
    X(avcodec, avcodec_receive_frame) X(avcodec, avcodec_receive_packet) X(avcodec, avcodec_send_frame)     \
    X(avcodec, avcodec_send_packet)                                                                          \
    X(avformat, av_find_best_stream) X(avformat, av_guess_format) X(avformat, av_interleaved_write_frame)   \
    X(avformat, av_read_frame) X(avformat, av_seek_frame) X(avformat, av_stream_get_side_data) X(avformat, av_write_trailer)                     \
    X(avformat, avformat_alloc_context) X(avformat, avformat_alloc_output_context2)                        \
    X(avformat, avformat_close_input)                                                                        \
    X(avformat, avformat_find_stream_info) X(avformat, avformat_free_context) X(avformat, avformat_new_stream) \
    X(avformat, avformat_open_input) X(avformat, avformat_write_header) X(avformat, avio_alloc_context)     \
    X(avformat, avio_context_free) X(avformat, avio_flush)                                                   \
    X(swscale, sws_freeContext) X(swscale, sws_getCachedContext) X(swscale, sws_scale)

struct CAvApi
{
#define WC_AV_MEMBER(lib, name) decltype(&::name) name = nullptr;
    WC_AV_FUNCTIONS(WC_AV_MEMBER)
#undef WC_AV_MEMBER

    // The loaded libraries (quiet: their own log goes nowhere); null when
    // one of them or one of the functions is missing.
    static const CAvApi* Get();
};

#define WC_X264_FUNCTIONS(X)                                                                                \
    X(x264_param_default_preset) X(x264_param_parse) X(x264_picture_init) X(x264_encoder_open)              \
    X(x264_encoder_headers) X(x264_encoder_encode) X(x264_encoder_delayed_frames) X(x264_encoder_close)

// libx264 of the build its header names (the writer tells it which
// macroblocks stayed as they were, which libavcodec's wrapper cannot).
struct CX264Api
{
#define WC_X264_MEMBER(name) decltype(&::name) name = nullptr;
    WC_X264_FUNCTIONS(WC_X264_MEMBER)
#undef WC_X264_MEMBER

    // Null when the library or one of the functions is missing.
    static const CX264Api* Get();
};
