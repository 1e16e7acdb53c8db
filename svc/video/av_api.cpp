/*
 * Opens the FFmpeg libraries and libx264 at run time and fills one function table for each of the
 * two APIs. Each Get makes a single attempt, on its first call, and hands out its table only if
 * every library and function was found. Callers must therefore handle null, and a failed attempt
 * stays failed until the process ends.
 */
#include "av_api.h"

#include <dlfcn.h>
#include <mutex>
#include <string>

namespace {

// The libraries of the major versions built against.
void* library(const char* name)
{
    std::string file;
    const std::string n(name);
    if (n == "avutil")
        file = "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR);
    else if (n == "avcodec")
        file = "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR);
    else if (n == "avformat")
        file = "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR);
    else
        file = "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR);
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols out of global lookup, so they are reached through the handle.
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

const CAvApi* CAvApi::Get()
{
    static CAvApi api;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        // The handles are never closed, since the table's pointers lead into these libraries.
        void* avutil = library("avutil");
        void* avcodec = library("avcodec");
        void* avformat = library("avformat");
        void* swscale = library("swscale");
        bool complete = avutil && avcodec && avformat && swscale;
// The first missing symbol clears complete, which skips all later lookups.
#define WC_AV_LOAD(lib, name)                                                                  \
    if (complete) {                                                                            \
        api.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name));                     \
        complete = api.name != nullptr;                                                        \
    }
        WC_AV_FUNCTIONS(WC_AV_LOAD)
#undef WC_AV_LOAD
        loaded = complete;
        // Needs the filled table, as the call itself goes through it.
        if (loaded)
            api.av_log_set_level(AV_LOG_FATAL);
    });
    return loaded ? &api : nullptr;
}

const CX264Api* CX264Api::Get()
{
    static CX264Api api;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string file = "libx264.so." + std::to_string(X264_BUILD);
        void* lib = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        bool complete = lib != nullptr;
        // x264_encoder_open names the build's entry point (a macro).
#define WC_X264_NAME(name) #name
// The extra macro step expands name before quoting it: with X264_BUILD 164, x264_encoder_open is
// looked up as "x264_encoder_open_164". A plain #name would give the unsuffixed text.
#define WC_X264_LOAD(name)                                                                     \
    if (complete) {                                                                            \
        api.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, WC_X264_NAME(name)));        \
        complete = api.name != nullptr;                                                        \
    }
        WC_X264_FUNCTIONS(WC_X264_LOAD)
#undef WC_X264_LOAD
#undef WC_X264_NAME
        loaded = complete;
    });
    return loaded ? &api : nullptr;
}
