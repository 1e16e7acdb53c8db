#pragma once
// libjpeg's errors end a decode through a jump back to the caller's setjmp;
// its warnings (data missing, bytes out of place) are counted, not printed.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

struct JpegErrors
{
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    int warnings = 0;

    // Makes info report to this; the caller then calls setjmp(jump).
    void Install(jpeg_decompress_struct& info)
    {
        info.err = jpeg_std_error(&mgr);
        mgr.error_exit = failed;
        mgr.emit_message = message;
    }

private:
    [[noreturn]] static void failed(j_common_ptr info)
    {
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
    }
    static void message(j_common_ptr info, int level)
    {
        if (level < 0)
            ++reinterpret_cast<JpegErrors*>(info->err)->warnings;
    }
};
